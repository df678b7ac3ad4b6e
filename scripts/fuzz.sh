#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each, one target after the other, starting from the seeds in
# fuzz/seeds/ with the dictionaries in fuzz/. Prints runs, runs per second and findings per target;
# fails when anything was found.
#   scripts/fuzz.sh [--runs N] [--jobs J] MINUTES [TARGET...]
# MINUTES caps each job; --runs N stops a target after N runs in all (split over the jobs); --jobs J
# runs J libFuzzer jobs of a target side by side. A finding is a saved crashing input or any report
# of the sanitizers or of libFuzzer in the logs (undefined behaviour is built to stop the run, so it
# leaves both). Inputs libFuzzer keeps as slow ("slow-unit-*": on a busy machine any input can be)
# are not findings; their number is printed beside.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=0
jobs=1
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    *) break ;;
  esac
done
minutes="${1:?usage: scripts/fuzz.sh [--runs N] [--jobs J] MINUTES [TARGET...]}"
shift
scripts/setup.sh
[ -f build-fuzz/build.ninja ] || cmake --preset fuzz >/dev/null
cmake --build build-fuzz -j2 -- --quiet
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(ini_fuzz settings_fuzz tower_fuzz)
# The file-level targets write small files; memory is faster than a disk for that.
[ -w /dev/shm ] && export TMPDIR=/dev/shm
root="$PWD/build-fuzz"
reportPattern='runtime error:|ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|ERROR: libFuzzer'
found=0
printf '%-14s %12s %10s %9s %6s\n' target runs runs/s findings slow
for t in "${targets[@]}"; do
  kind="${t%_fuzz}"
  dict=fuzz/settings.dict
  [ "$kind" = tower ] && dict=fuzz/tower.dict
  corpus="$root/corpus/$kind"
  findings="$root/findings/$kind"
  logs="$root/logs/$t"
  rm -rf "$logs"
  mkdir -p "$corpus" "$findings" "$logs"
  cp -n fuzz/seeds/"$kind"/* "$corpus"/ 2>/dev/null || true
  options=(-max_total_time=$((minutes * 60)) -max_len=1024 -dict="$PWD/$dict" -print_final_stats=1
    -artifact_prefix="$findings/" -close_fd_mask=1)
  [ "$runs" -gt 0 ] && options+=(-runs=$(((runs + jobs - 1) / jobs)))
  # With -jobs libFuzzer writes each job's log as fuzz-N.log in the working directory.
  [ "$jobs" -gt 1 ] && options+=(-jobs="$jobs" -workers="$jobs")
  start=$(date +%s.%N)
  (cd "$logs" && "$root/bin/$t" "${options[@]}" "$corpus" >"$logs/main.log" 2>&1) || true
  end=$(date +%s.%N)
  rm -rf "${TMPDIR:-/tmp}"/orvane-"$kind"-fuzz-*  # the file-level targets' scratch folders
  # The main log repeats each job's log once the job is done: read the jobs' own logs alone.
  job_logs=("$logs"/main.log)
  [ "$jobs" -gt 1 ] && job_logs=("$logs"/fuzz-*.log)
  done_runs=$(cat "${job_logs[@]}" | sed -n 's/^stat::number_of_executed_units: *//p' | awk '{ s += $1 } END { print s + 0 }')
  saved=$(find "$findings" -type f ! -name 'slow-unit-*' | wc -l)
  slow=$(find "$findings" -type f -name 'slow-unit-*' | wc -l)
  reports=$(cat "${job_logs[@]}" | grep -cE "$reportPattern" || true)
  findings_here=$((saved > reports ? saved : reports))
  found=$((found + findings_here))
  printf '%-14s %12s %10.0f %9s %6s\n' "$t" "$done_runs" \
    "$(awk -v r="$done_runs" -v a="$start" -v b="$end" 'BEGIN { print r / (b - a) }')" "$findings_here" "$slow"
done
[ "$found" -eq 0 ] || { echo "findings in build-fuzz/findings/; logs in build-fuzz/logs/"; exit 1; }
