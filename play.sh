#!/usr/bin/env bash
# Builds everything (the game, the content tools, the benchmark and the data pack), then
# plays. Arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
exec build/bin/vantor "$@"
