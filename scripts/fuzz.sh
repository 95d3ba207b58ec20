#!/usr/bin/env bash
# Runs one fuzz target of the fuzz preset for as long as asked:
#   scripts/fuzz.sh TARGET MINUTES     new corpus entries go to $VANTOR_FUZZ_DIR/TARGET
#                                      (default ~/.cache/vantor-fuzz), never into the tree
#   scripts/fuzz.sh --smoke [SECONDS]  every target for a few seconds (default 3) on the
#                                      committed seeds alone, two at a time; what it finds
#                                      is discarded
#   scripts/fuzz.sh --list             the targets
# A crash leaves its input beside the corpus (crash-*) and the run fails. The targets that
# run a game canvas keep its data and save folders under a temporary folder of the run's own.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bin=$root/build-fuzz/bin

targets() { (cd fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//'); }

build() {
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$(nproc)" >/dev/null
}

# run TARGET SECONDS CORPUS_DIR ARTIFACT_DIR
run() {
  local t=$1 seconds=$2 out=$3 artifacts=$4
  local args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
              -artifact_prefix="$artifacts/")
  [ -f "fuzz/dict/$t.dict" ] && args+=(-dict="fuzz/dict/$t.dict")
  local host status=0
  host=$(mktemp -d "${TMPDIR:-/tmp}/vantor-fuzz-$t.XXXXXX")
  TMPDIR=$host "$bin/$t" "${args[@]}" "$out" "fuzz/corpus/$t" || status=$?
  rm -rf "$host"
  return "$status"
}

case "${1:-}" in
  --list) targets ;;
  --smoke)
    seconds=${2:-3}
    build
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/vantor-fuzz-smoke.XXXXXX")
    trap 'rm -rf "$scratch"' EXIT
    failed=0
    for t in $(targets); do
      mkdir -p "$scratch/$t"
      (run "$t" "$seconds" "$scratch/$t" "$scratch/$t" >"$scratch/$t.log" 2>&1 \
        || { echo "fuzz smoke: $t failed"; tail -n 40 "$scratch/$t.log"; exit 1; }) &
      if [ "$(jobs -rp | wc -l)" -ge 2 ]; then wait -n || failed=1; fi
    done
    while [ "$(jobs -rp | wc -l)" -gt 0 ]; do wait -n || failed=1; done
    [ "$failed" -eq 0 ] && echo "fuzz smoke: $(targets | wc -l) targets, ${seconds}s each, no finding"
    exit "$failed"
    ;;
  ""|-h|--help) sed -n '2,11p' "$0"; exit 2 ;;
  *)
    t=$1
    minutes=${2:?minutes}
    [ -f "fuzz/$t.cpp" ] || { echo "no fuzz target $t (scripts/fuzz.sh --list)"; exit 2; }
    build
    out=${VANTOR_FUZZ_DIR:-$HOME/.cache/vantor-fuzz}/$t
    mkdir -p "$out"
    run "$t" "$((minutes * 60))" "$out" "$out"
    ;;
esac
