#!/usr/bin/env bash
# Draws every map of every stage's run (or of the stages named) into docs/stages/stageN/
# as map-M.png, from the built pack. Run it from anywhere after a default build:
#   scripts/render-stages.sh          # stages 0..15
#   scripts/render-stages.sh 4 5      # stages 4 and 5
set -euo pipefail
cd "$(dirname "$0")/.."
stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=($(seq 0 15))
for s in "${stages[@]}"; do
  rm -f docs/stages/stage"$s"/map-*.png
  build/bin/vantor-render-map --data build/data --stage "$s" docs/stages/stage"$s"
done
