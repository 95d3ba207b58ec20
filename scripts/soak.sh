#!/usr/bin/env bash
# A long headless run that must neither crash nor grow: half of the frames the title's
# attract demo with no input, half random pad input (seeded) from the start of a busy stage.
# Each half is one process, or --parts P processes side by side in all (each with a seed of
# its own) when the machine has the cores. For each process it prints the peak resident
# memory once the first MARK frames have run and at the end, and fails when the end is more
# than TOLERANCE percent above the mark.
#   scripts/soak.sh [--frames N] [--parts P] [--build DIR] [--stage S] [--seed N]
#                   [--mark F] [--tolerance PCT] [--no-memory-check]
# Defaults: 1000000 frames, 2 parts, build/, stage 4, seed 1, mark 10000 (or a tenth of a
# part when that is shorter), tolerance 3. The sanitizer build's memory says nothing about
# the game's (the address sanitizer holds freed blocks back), so the short run under it
# passes --no-memory-check.
set -euo pipefail
cd "$(dirname "$0")/.."
frames=1000000 parts=2 build=build stage=4 seed=1 mark=10000 tolerance=3 check=1
while [ $# -gt 0 ]; do
  case "$1" in
    --frames) frames=$2; shift 2 ;;
    --parts) parts=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --stage) stage=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --mark) mark=$2; shift 2 ;;
    --tolerance) tolerance=$2; shift 2 ;;
    --no-memory-check) check=0; shift ;;
    -h|--help) sed -n '2,14p' "$0"; exit 0 ;;
    *) echo "soak: unknown argument $1 (see --help)" >&2; exit 2 ;;
  esac
done
game=$build/bin/vantor
[ -x "$game" ] || { echo "soak: no $game (build it first)" >&2; exit 2; }
[ "$parts" -ge 2 ] && [ $((parts % 2)) -eq 0 ] || { echo "soak: --parts must be even" >&2; exit 2; }
half=$((frames / parts))
[ "$mark" -gt $((half / 10)) ] && mark=$((half / 10))
[ "$mark" -ge 1 ] || { echo "soak: too few frames" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/vantor-soak.XXXXXX")
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# Random pad input for FRAMES frames: every few frames a key goes down or up, mostly the
# moving, jumping and firing keys, now and then OK and back for the screens play leads to.
randomInput() {
  python3 - "$1" "$half" <<'EOF'
import random, sys
seed, frames = int(sys.argv[1]), int(sys.argv[2])
rng = random.Random(seed)
keys = ["left"] * 4 + ["right"] * 6 + ["up", "down"] * 2 + ["jump"] * 5 + ["shot"] * 5 + ["weapon", "ok", "back"]
held = set()
print("#vantor-input 1")
frame = 1
while frame < frames:
    frame += rng.randint(2, 12)
    key = rng.choice(keys)
    state = "up" if key in held else "down"
    held.symmetric_difference_update({key})
    print(f"{frame} pad {key} {state}")
EOF
}

kib() { awk -v f="$2" '$1 == f":" { print $2 }' "/proc/$1/status" 2>/dev/null || true; }

# run_part NAME SEED ARGS...: runs the game, watching its peak memory; writes NAME/result.
run_part() {
  local name=$1 partSeed=$2
  shift 2
  local dir=$work/$name
  mkdir -p "$dir"
  local start=$SECONDS
  "$game" --headless --seed "$partSeed" --frames "$half" --save-dir "$dir/save" \
    --dump-state "$dir/mark.json@$mark" --dump-state "$dir/end.json@$half" "$@" \
    >"$dir/log" 2>&1 &
  local pid=$! atMark="" last=""
  while kill -0 "$pid" 2>/dev/null; do
    local now
    now=$(kib "$pid" VmHWM)
    [ -n "$now" ] && last=$now
    [ -z "$atMark" ] && [ -e "$dir/mark.json" ] && atMark=$last
    sleep 1
  done
  local status=0
  wait "$pid" || status=$?
  local state
  state=$(grep -o '"gameState":[0-9-]*' "$dir/end.json" 2>/dev/null | head -1 | cut -d: -f2)
  echo "$name $status $((SECONDS - start)) ${atMark:-0} ${last:-0} ${state:-none}" >"$dir/result"
  [ "$status" -eq 0 ] || tail -n 30 "$dir/log" >&2
}

names=()
for ((i = 0; i < parts / 2; i++)); do
  randomInput $((seed + i)) >"$work/random$i.txt"
  run_part "demo$i" $((seed + i)) &
  run_part "random$i" $((seed + i)) --warp "$stage" --input "$work/random$i.txt" &
  names+=("demo$i" "random$i")
done
wait

failed=0
printf '%-8s %9s %7s %13s %13s %7s %6s\n' part frames seconds "peak@$mark" "peak@end" growth state
for name in "${names[@]}"; do
  read -r _ status seconds atMark atEnd state <"$work/$name/result"
  growth=$(awk -v a="$atMark" -v b="$atEnd" 'BEGIN { if (a > 0) printf "%.1f", 100 * (b - a) / a; else print "?" }')
  printf '%-8s %9d %7d %10d KiB %10d KiB %6s%% %6s\n' "$name" "$half" "$seconds" "$atMark" "$atEnd" \
    "$growth" "$state"
  if [ "$status" -ne 0 ]; then
    echo "soak: the $name part stopped with status $status" >&2
    failed=1
  elif [ "$check" -eq 1 ] && ! awk -v g="$growth" -v t="$tolerance" 'BEGIN { exit !(g != "?" && g <= t) }'; then
    echo "soak: the $name part grew by $growth% (more than $tolerance%)" >&2
    failed=1
  fi
done
exit "$failed"
