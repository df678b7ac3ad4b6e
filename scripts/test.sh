#!/usr/bin/env bash
# Installs what is needed, builds and runs every test: once in the normal build with warnings as
# errors, once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
echo "== format"
scripts/check_format.sh
jobs="$(nproc)"
for preset in ci asan; do
  echo "== $preset build"
  dir="build-$preset"
  [ -f "$dir/build.ninja" ] || cmake --preset "$preset" >/dev/null
  cmake --build "$dir" -j"$jobs" -- --quiet
  echo "== $preset tests"
  ctest --preset "$preset" -j"$jobs"
done
