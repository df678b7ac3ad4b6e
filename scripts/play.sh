#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it from the folder its data files are in.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
[ -f build/build.ninja ] || cmake --preset default >/dev/null
# Only the game and its data files (tune, sounds, pictures, help page); the tests and tools are
# built by scripts/test.sh.
[ -x build/bin/orvane ] || echo "Building the game in build/ (the first time takes a minute or two on two cores)..."
if ! log="$(cmake --build build --target orvane -j"$(nproc)" -- --quiet 2>&1)"; then
  echo "$log"
  exit 1
fi
[ -z "$log" ] || [ "$log" = "ninja: no work to do." ] || echo "$log"
cd build/bin
exec ./orvane
