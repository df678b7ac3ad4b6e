#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for MINUTES minutes, one after the other (one process:
# the machine is shared), starting from the seeds in fuzz/seeds/ with the dictionaries in fuzz/.
# Prints runs, runs per second and findings per target; fails when anything was found.
#   scripts/fuzz.sh MINUTES [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:?usage: scripts/fuzz.sh MINUTES [TARGET...]}"
shift
scripts/setup.sh
[ -f build-fuzz/build.ninja ] || cmake --preset fuzz >/dev/null
cmake --build build-fuzz -j2 -- --quiet
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(ini_fuzz settings_fuzz tower_fuzz)
# The file-level targets write small files; memory is faster than a disk for that.
[ -w /dev/shm ] && export TMPDIR=/dev/shm
found=0
printf '%-14s %12s %10s %9s\n' target runs runs/s findings
for t in "${targets[@]}"; do
  kind="${t%_fuzz}"
  dict=fuzz/settings.dict
  [ "$kind" = tower ] && dict=fuzz/tower.dict
  corpus="build-fuzz/corpus/$kind"
  findings="build-fuzz/findings/$kind"
  mkdir -p "$corpus" "$findings"
  cp -n fuzz/seeds/"$kind"/* "$corpus"/ 2>/dev/null || true
  log="build-fuzz/$t.log"
  start=$(date +%s.%N)
  build-fuzz/bin/"$t" -max_total_time=$((minutes * 60)) -max_len=1024 -dict="$dict" -print_final_stats=1 \
    -artifact_prefix="$findings/" -close_fd_mask=1 "$corpus" >"$log" 2>&1 || true
  end=$(date +%s.%N)
  rm -rf "${TMPDIR:-/tmp}"/orvane-"$kind"-fuzz-*  # the file-level targets' scratch folders
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  runs=${runs:-0}
  crashes=$(find "$findings" -type f | wc -l)
  found=$((found + crashes))
  printf '%-14s %12s %10.0f %9s\n' "$t" "$runs" "$(awk -v r="$runs" -v a="$start" -v b="$end" 'BEGIN { print r / (b - a) }')" "$crashes"
done
[ "$found" -eq 0 ] || { echo "findings in build-fuzz/findings/; logs in build-fuzz/*.log"; exit 1; }
