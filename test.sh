#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, then the sanitizer build, the
# formatting and layering checks (the libraries' symbols once they are built), and a few
# seconds of every fuzz target on its seeds.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh --tests
jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
./scripts/format.sh --check
./scripts/check-layers.sh
for preset in default sanitize; do
  echo "== $preset =="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  if [ "$preset" = default ]; then ./scripts/check-layers.sh --symbols build; fi
  if [ "$preset" = default ]; then
    ctest --preset "$preset" -j "$jobs"
  else
    # The sweeps over every map and boss of the default pack start a game per case; under
    # the sanitizers they would double the run on a small machine, and the code they reach
    # runs under the sanitizers in the other tests.
    ctest --preset "$preset" -j "$jobs" -E '(StageStarts|StageBossReplays)\.'
  fi
done
echo "== fuzz smoke =="
./scripts/fuzz.sh --smoke 3
