#!/usr/bin/env bash
# Keeps the layering honest: SDL headers only under src/platform/, no layer includes a layer
# above it, no layer's library links one above it, and (given a build folder) no layer's
# library uses a symbol that only a layer above it defines.
#   scripts/check-layers.sh [--symbols BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
sdl=$(git grep -n -E '#\s*include\s*[<"]SDL' -- 'src/*' 'tools/*' 'tests/*' ':!src/platform/*' || true)
if [ -n "$sdl" ]; then
  echo "SDL headers outside src/platform/:"; echo "$sdl"; status=1
fi
# layer: the layers it may use besides itself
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
may_use() { # layer target
  [ "$1" = "$2" ] && return 0
  case " ${allowed[$1]} " in *" $2 "*) return 0 ;; esac
  return 1
}
# The library a layer's folder builds, and the layer a library belongs to.
layer_of_library() {
  case "$1" in
    vantor_achievement_list | vantor_sound_file | vantor_printable) echo platform ;;
    vantor_*) [ -n "${allowed[${1#vantor_}]+x}" ] && echo "${1#vantor_}" ;;
  esac
  return 0
}

for layer in "${!allowed[@]}"; do
  while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    target=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$hit")
    [ -d "src/$target" ] || continue
    may_use "$layer" "$target" && continue
    echo "layer $layer includes $target: $hit"; status=1
  done < <(git grep -n -E '#include "[a-z_]+/' -- "src/$layer" || true)
done

# The link graph as the build files declare it: every library a layer library links.
while read -r lib deps; do
  from=$(layer_of_library "$lib")
  [ -n "$from" ] || continue
  for dep in $deps; do
    to=$(layer_of_library "$dep")
    if [ -z "$to" ]; then
      case "$dep" in vantor*) echo "library $lib links $dep, which is no layer below it"; status=1 ;; esac
      continue
    fi
    may_use "$from" "$to" && continue
    echo "library $lib links $dep, a layer above it"; status=1
  done
done < <(cat src/*/CMakeLists.txt |
  tr '\n' ' ' | grep -oE '(vantor_layer|target_link_libraries)\([^)]*\)' |
  sed -E 's/^[a-z_]+\(//; s/\)$//; s/\b(DEPS|PRIVATE_DEPS|PUBLIC|PRIVATE|INTERFACE|EXCLUDE)\b//g')

if [ "${1:-}" = "--symbols" ]; then
  build=${2:?"--symbols needs the build folder"}
  # For each library: the symbols it defines and the ones it leaves to others.
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  for a in "$build"/src/*/libvantor_*.a; do
    lib=$(basename "$a" .a); lib=${lib#lib}
    layer=$(layer_of_library "$lib")
    [ -n "$layer" ] || continue
    nm -g --defined-only "$a" 2>/dev/null | awk 'NF >= 3 { print $3 }' >>"$tmp/defined.$layer"
    nm -g --undefined-only "$a" 2>/dev/null | awk 'NF >= 2 { print $2 }' >>"$tmp/undefined.$layer"
  done
  for f in "$tmp"/defined.*; do sort -u -o "$f" "$f"; done
  for layer in "${!allowed[@]}"; do
    [ -f "$tmp/undefined.$layer" ] || continue
    sort -u "$tmp/undefined.$layer" | comm -23 - "$tmp/defined.$layer" >"$tmp/open.$layer"
    for other in "${!allowed[@]}"; do
      may_use "$layer" "$other" || continue
      comm -23 "$tmp/open.$layer" "$tmp/defined.$other" >"$tmp/left" && mv "$tmp/left" "$tmp/open.$layer"
    done
    for other in "${!allowed[@]}"; do
      may_use "$layer" "$other" && continue
      used=$(comm -12 "$tmp/open.$layer" "$tmp/defined.$other" | head -5)
      [ -n "$used" ] || continue
      echo "library of layer $layer uses symbols of layer $other, above it:"
      c++filt <<<"$used" | sed 's/^/  /'
      status=1
    done
  done
fi
exit $status
