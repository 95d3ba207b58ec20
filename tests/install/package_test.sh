#!/usr/bin/env bash
# Makes the Debian package of the build and checks it with Debian's own tools where they
# are installed: lintian must report no error and no warning, and the menu entry and the
# store listing inside the package must pass desktop-file-validate and appstreamcli.
# Exits 77 (skipped) when the package cannot be made here.
set -euo pipefail
build=$1
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  exit 1
}
deb=$(ls "$work"/*.deb)
checked=0
if command -v lintian >/dev/null; then
  found=0
  report=$(lintian --fail-on error,warning "$deb" 2>&1) || found=1
  # Root is how the test machines run; lintian's note about it is no finding.
  grep -v '^running with root privileges' <<<"$report" || true
  [ "$found" -eq 0 ] || { echo "lintian finds errors or warnings in $(basename "$deb")"; exit 1; }
  checked=$((checked + 1))
fi
dpkg-deb -x "$deb" "$work/root"
[ -x "$work/root/usr/games/vantor" ] || { echo "the package has no usr/games/vantor"; exit 1; }
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$work/root/usr/share/applications/io.vantor.Vantor.desktop"
  checked=$((checked + 1))
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic \
    "$work/root/usr/share/metainfo/io.vantor.Vantor.metainfo.xml"
  checked=$((checked + 1))
fi
echo "$(basename "$deb"): $checked of 3 checkers ran, none found a fault"
