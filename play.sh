#!/usr/bin/env bash
# Builds the game and its data pack, then plays. Arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target vantor vantor_pack_data
exec build/bin/vantor "$@"
