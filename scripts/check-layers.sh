#!/usr/bin/env bash
# Keeps the layering honest: SDL headers only under src/platform/, and no layer includes
# a layer above it.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
sdl=$(git grep -n -E '#\s*include\s*[<"]SDL' -- 'src/*' 'tools/*' 'tests/*' ':!src/platform/*' || true)
if [ -n "$sdl" ]; then
  echo "SDL headers outside src/platform/:"; echo "$sdl"; status=1
fi
# layer: the layers it may include besides itself
declare -A allowed=(
  [platform]=""
  [app]="platform"
  [handset]="platform app"
  [input]="platform app"
  [sound]="platform"
  [device]="platform"
  [world]="platform app handset input sound device"
  [screens]="platform app handset input sound device world"
)
for layer in "${!allowed[@]}"; do
  while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    target=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$hit")
    [ "$target" = "$layer" ] && continue
    case " ${allowed[$layer]} " in *" $target "*) continue ;; esac
    [ -d "src/$target" ] || continue
    echo "layer $layer includes $target: $hit"; status=1
  done < <(git grep -n -E '#include "[a-z_]+/' -- "src/$layer" || true)
done
exit $status
