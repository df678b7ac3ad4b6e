#!/usr/bin/env bash
# Builds the benchmark preset and prints the speed figures: maze builds against drawing their
# random values, a ray-cast frame drawn and painted against a plain fill, the first frame against
# a bare Qt window, one paced step against 64/60 s. Ends with one "ratio NAME VALUE" line each.
# The machine may be shared: every figure is the median of several runs measured side by side.
#   scripts/bench.sh [RUNS]   (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"
[ -f build-bench/build.ninja ] || cmake --preset bench >/dev/null
cmake --build build-bench -j"$(nproc)" -- --quiet
bin="$PWD/build-bench/bin"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT
declare -A ratio

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
least() { sort -g | head -1; }

echo "== maze builds (build time / time to draw the same random values; median of $runs)"
"$bin/orvane_bench" --benchmark_filter='Maze|Tower' --benchmark_repetitions="$runs" \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep '_median' | tee "$scratch/maze.txt" |
  sed -E 's/^BM_([^ ]*)_median .*ratio=([0-9.]+).*/  \1  \2/'
ratio[maze_vs_draws_worst]=$(sed -E 's/.*ratio=([0-9.]+).*/\1/' "$scratch/maze.txt" | sort -g | tail -1)

echo "== view frames (processor time / a plain fill of the same image; median of $runs)"
"$bin/orvane_bench" --benchmark_filter='ViewSmoothFrame|ViewPolygonFrame|ViewSmoothRays' --benchmark_repetitions="$runs" \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep '_median' | tee "$scratch/view.txt" |
  sed -E 's/^BM_([^ ]*)_median .*frame_us=([0-9.k]+).*x_fill=([0-9.]+).*/  \1  \3 fills (\2 us)/; s/^BM_(ViewSmoothRaysOnly[^ ]*)_median +([0-9.]+) us.*/  \1  \2 us (wall)/'
x_fill() { grep "BM_ViewSmoothFramePresented/px:780/box:$1_median" "$scratch/view.txt" | sed -E 's/.*x_fill=([0-9.]+).*/\1/'; }
ratio[frame_vs_fill_780_corridor]=$(x_fill 0)
ratio[frame_vs_fill_780_box]=$(x_fill 1)

echo "== start-up (process start to first frame, whole command timed; offscreen; $runs runs each)"
time_ms() {
  local t0 t1
  t0=$(date +%s%N)
  (cd "$scratch" && QT_QPA_PLATFORM=offscreen "$@" >/dev/null 2>&1)
  t1=$(date +%s%N)
  echo $(((t1 - t0) / 1000))
}
: >"$scratch/bare" && : >"$scratch/game"
for _ in $(seq "$runs"); do
  time_ms "$bin/bare_window" >>"$scratch/bare"
  time_ms "$bin/game_first_frame" >>"$scratch/game"
done
for f in bare game; do
  printf '  %-5s min %6.1f ms  median %6.1f ms\n' "$f" "$(least <"$scratch/$f" | awk '{print $1 / 1000}')" \
    "$(median <"$scratch/$f" | awk '{print $1 / 1000}')"
done
ratio[startup_vs_bare]=$(awk -v g="$(median <"$scratch/game")" -v b="$(median <"$scratch/bare")" 'BEGIN {printf "%.3f", g / b}')

echo "== pacing (one 64-frame step in the game window under Xvfb)"
if command -v Xvfb >/dev/null; then
  exec 5>"$scratch/display"
  Xvfb -displayfd 5 -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  : >"$scratch/steps"
  for _ in $(seq "$runs"); do
    (cd "$scratch" && DISPLAY=":$(cat "$scratch/display")" "$bin/step_pacing" 2>/dev/null) >"$scratch/step.txt" || true
    grep -q step_duration_vs_ideal "$scratch/step.txt" || continue
    sed -n '/frame interval/,/step_duration_s/p' "$scratch/step.txt" | sed 's/^/  /'
    sed -nE 's/^step_duration_vs_ideal ([0-9.]+)/\1/p' "$scratch/step.txt" >>"$scratch/steps"
  done
  ratio[step_duration_vs_ideal]=$( [ -s "$scratch/steps" ] && median <"$scratch/steps" || echo n/a)
else
  echo "  Xvfb not installed"
  ratio[step_duration_vs_ideal]=n/a
fi

echo "== goals: maze <= 2.0, frames <= 2.0, start-up <= 1.3, step within one refresh (1 +- 0.0156)"
for name in maze_vs_draws_worst frame_vs_fill_780_corridor frame_vs_fill_780_box startup_vs_bare \
  step_duration_vs_ideal; do
  echo "ratio $name ${ratio[$name]}"
done
