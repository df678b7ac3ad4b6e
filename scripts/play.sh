#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it from the folder its data files are in.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
[ -f build/build.ninja ] || cmake --preset default >/dev/null
# Only the game and its data files (tune, sounds, pictures, help page); the tests and tools are
# built by scripts/test.sh.
if ! ninja -C build -n orvane 2>/dev/null | grep -q "no work to do"; then
  echo "Building the game in build/ (the first time takes about 10 minutes on two cores)..."
fi
cmake --build build --target orvane -j"$(nproc)" -- --quiet
cd build/bin
exec ./orvane
