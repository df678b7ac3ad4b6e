#!/usr/bin/env bash
# Installs what is needed, builds and runs every test: once in the normal build with warnings as
# errors, once under AddressSanitizer and UndefinedBehaviorSanitizer.
# A preset's tests run again only when something they can see changed since they last passed: its
# programs and data files, the source tree (fixtures, scripts and package templates are read from
# there), the list of tests, the installed Debian packages, and what the tests read from the
# environment (the ORVANE_* variables, LANG and LC_*, TMPDIR). ORVANE_RETEST=1 runs them anyway; a
# fresh clone (CI) always runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
echo "== format"
scripts/check_format.sh
jobs="$(nproc)"

# One line that changes whenever anything a preset's tests see changes.
test_inputs() {
  {
    find "$1/bin" -type f -print0 | sort -z | xargs -0 md5sum
    find "$1" -name CTestTestfile.cmake -print0 | sort -z | xargs -0 md5sum
    git ls-files -co --exclude-standard -z | sort -z | xargs -0 md5sum 2>&1
    md5sum /var/lib/dpkg/status
    env | grep -E '^(ORVANE_|LANG=|LANGUAGE=|LC_|TMPDIR=)' | grep -v '^ORVANE_RETEST=' | sort || true
  } | md5sum | cut -d' ' -f1
}

for preset in ci asan; do
  echo "== $preset build"
  dir="build-$preset"
  [ -f "$dir/build.ninja" ] || cmake --preset "$preset" >/dev/null
  cmake --build "$dir" -j"$jobs" -- --quiet
  passed="$dir/tests-passed"
  inputs="$(test_inputs "$dir")"
  if [ -z "${ORVANE_RETEST:-}" ] && [ "$(cat "$passed" 2>/dev/null)" = "$inputs" ]; then
    echo "== $preset tests: passed before with exactly these programs and sources (ORVANE_RETEST=1 runs them again)"
    continue
  fi
  rm -f "$passed"
  echo "== $preset tests"
  # Twice as many as there are cores: most tests spend their time waiting on timers and files.
  ctest --preset "$preset" -j"$((2 * jobs))"
  echo "$inputs" >"$passed"
done
