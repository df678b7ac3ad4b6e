#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it from the folder its data files are in.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
[ -f build/build.ninja ] || cmake --preset default >/dev/null
cmake --build build -j"$(nproc)" -- --quiet
cd build/bin
exec ./orvane
