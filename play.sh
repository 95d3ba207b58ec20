#!/usr/bin/env bash
# Builds what playing needs (the game, the content tools and the data pack; no tests), then
# plays. Arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake --preset default -DVANTOR_TESTS=OFF >/dev/null
cmake --build --preset default -j "$(nproc)"
exec build/bin/vantor "$@"
