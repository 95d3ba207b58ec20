#!/usr/bin/env bash
# A long headless run that must neither crash nor grow. Every process first tours every
# screen once (the attract demo, the options and the pad-layout chooser from the title,
# the stage select, a boss intro, play, the weapon menu and the options from play, back to
# the title): what a screen keeps from its first visit (its pictures, the chooser's pad
# sheets) is there from then on. Then half of the processes leave the title to its attract
# demo, half play random pad input (seeded) from the start of a busy stage. For each
# process it prints the peak resident memory at the mark (after the tour, once every
# screen was seen) and at the end, and fails when the end is more than TOLERANCE percent
# above the mark. --parts P runs P processes side by side (each with a seed of its own).
#   scripts/soak.sh [--frames N] [--parts P] [--build DIR] [--stage S] [--seed N]
#                   [--mark F] [--tolerance PCT] [--no-memory-check]
# Defaults: 1000000 frames in all, 2 parts, build/, stage 4 (0 to 7, as the stage select
# places them), seed 1, mark 3000, tolerance 3. The sanitizer build's memory says nothing
# about the game's (the address sanitizer holds freed blocks back), so the short run under
# it passes --no-memory-check.
set -euo pipefail
cd "$(dirname "$0")/.."
frames=1000000 parts=2 build=build stage=4 seed=1 mark=3000 tolerance=3 check=1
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
    -h|--help) sed -n '2,18p' "$0"; exit 0 ;;
    *) echo "soak: unknown argument $1 (see --help)" >&2; exit 2 ;;
  esac
done
game=$build/bin/vantor
[ -x "$game" ] || { echo "soak: no $game (build it first)" >&2; exit 2; }
[ "$parts" -ge 2 ] && [ $((parts % 2)) -eq 0 ] || { echo "soak: --parts must be even" >&2; exit 2; }
half=$((frames / parts))
# Where the stage select's cursor goes from its start (stage 8, the middle) to each stage.
moves=("up left" "up" "up right" "left" "right" "down left" "down" "down right")
[ "$stage" -ge 0 ] 2>/dev/null && [ "$stage" -le 7 ] || { echo "soak: --stage is 0 to 7" >&2; exit 2; }
# The tour ends by frame 1000; the mark must come after it, and the end well after the mark.
[ "$mark" -ge 1000 ] || { echo "soak: --mark must be 1000 or more (after the tour)" >&2; exit 2; }
[ "$half" -ge $((2 * mark)) ] || { echo "soak: too few frames for the mark ($half a part)" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/vantor-soak.XXXXXX")
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# The tour every part starts with, then for a random part (its seed given) the start of the
# chosen stage again and random pad input: every few frames a key goes down or up, mostly
# the moving, jumping and firing keys, now and then OK and back for the screens play leads
# to. A demo part's script ends with the tour, and the title's attract demo runs from there.
partInput() {
  python3 - "$half" "${moves[$stage]}" "$@" <<'EOF'
import random, sys
frames, moves = int(sys.argv[1]), sys.argv[2].split()
print("#vantor-input 1")
def tap(frame, key):
    print(f"{frame} pad {key} down")
    print(f"{frame + 1} pad {key} up")
# From the title: GAME START, file A, a new game, then the stage and OK in the stage select.
def startStage(frame):
    for key in ["ok", "ok", "ok"]:
        tap(frame, key)
        frame += 10
    frame += 30
    for key in moves:
        tap(frame, key)
        frame += 10
    tap(frame, "ok")
    return frame
# The demo, the title's options and the pad-layout chooser, back to the title, then play
# with its weapon menu and options, and from those back to the title.
for frame, key in [(130, "ok"), (150, "down"), (160, "ok"), (190, "up"), (200, "ok"),
                   (240, "right"), (250, "back"), (280, "back")]:
    tap(frame, key)
started = startStage(310)
for offset, key in [(140, "menu"), (160, "right"), (170, "back"), (190, "option"),
                    (210, "down"), (220, "back"), (240, "option"), (260, "up"), (270, "ok")]:
    tap(started + offset, key)
if len(sys.argv) < 4:
    sys.exit()
rng = random.Random(int(sys.argv[3]))
frame = startStage(started + 340) + 150
keys = ["left"] * 4 + ["right"] * 6 + ["up", "down"] * 2 + ["jump"] * 5 + ["shot"] * 5 + ["weapon", "ok", "back"]
held = set()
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
  partInput >"$work/demo$i.txt"
  partInput $((seed + i)) >"$work/random$i.txt"
  run_part "demo$i" $((seed + i)) --input "$work/demo$i.txt" &
  run_part "random$i" $((seed + i)) --input "$work/random$i.txt" &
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
