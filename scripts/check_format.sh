#!/usr/bin/env bash
# Fails when a C++ file is not laid out as .clang-format says; run clang-format -i on it to mend.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.cpp' '*.h' | xargs -P"$(nproc)" -n 25 clang-format --dry-run --Werror
