#!/usr/bin/env bash
# Installs the Debian packages that are missing (with sudo when not root): with no argument
# those that building and playing the game need (play.sh), with --tests also those the
# tests, the formatting check, the fuzzing and the package checks need (test.sh). A name
# this Debian release does not have is left out with one line saying so.
set -euo pipefail
play=(build-essential cmake pkg-config libsdl2-dev libsdl2-mixer-dev libpng-dev)
tests=(libgtest-dev clang clang-format lintian desktop-file-utils appstream)
wanted=("${play[@]}")
case "${1:-}" in
  "") ;;
  --tests) wanted+=("${tests[@]}") ;;
  *) echo "usage: scripts/setup.sh [--tests]" >&2; exit 2 ;;
esac

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
known() { [ -n "$(apt-cache policy "$1" 2>/dev/null | awk '/Candidate:/ && $2 != "(none)"')" ]; }

missing=()
for p in "${wanted[@]}"; do installed "$p" || missing+=("$p"); done
# The fuzzer's run-time library is named after the release's clang.
if [ "${1:-}" = --tests ] && ! compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a" \
  >/dev/null; then
  missing+=(libclang-rt-dev)
fi
[ ${#missing[@]} -gt 0 ] || exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
chosen=()
for p in "${missing[@]}"; do
  if [ "$p" = libclang-rt-dev ]; then
    version=$(apt-cache depends clang 2>/dev/null | grep -o 'clang-[0-9]*' | head -1 | cut -d- -f2)
    p=libclang-rt-${version:-none}-dev
  fi
  if known "$p"; then
    chosen+=("$p")
  else
    echo "setup: this Debian release has no package $p; going on without it"
  fi
done
[ ${#chosen[@]} -gt 0 ] || exit 0
echo "installing: ${chosen[*]}"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${chosen[@]}"
