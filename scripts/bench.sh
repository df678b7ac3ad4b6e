#!/usr/bin/env bash
# Builds the benchmark preset and prints the speed figures as players meet them, each beside its
# physical reference measured in the same run:
#  - frames: every frame of a 64-frame move drawn and painted into the game view's window, against
#    a plain fill of an image the view's size, the view as full screen lays it out on a 1080 and a
#    2160 pixel high screen (processor time; offscreen, so the X server's copy to the screen is left
#    out: the 4K pacing below has it); a move's frame also split into its rays (the walk and the
#    block grid) and its paint into the window, which says where a frame over its goal goes;
#  - start-up: from spawning the program to the map event of its first window on an X server
#    (Xvfb), timed inside one process (bench/programs/first_map), against a bare Qt window's;
#  - pacing: frames shown per 64-frame move in a 3840 x 2160 full-screen game window under Xvfb;
#  - maze builds: the slowest, in milliseconds (no player can feel them; kept for the record).
# Ends with "ratio NAME VALUE" lines and "ms maze_build_slowest VALUE". The machine may be shared:
# each part prints the load average it started at; a figure taken at a load above 1 means little.
#   scripts/bench.sh [RUNS]   (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"
[ -f build-bench/build.ninja ] || cmake --preset bench >/dev/null
cmake --build build-bench -j"$(nproc)" -- --quiet
bin="$PWD/build-bench/bin"
scratch="$(mktemp -d)"
xvfb=""
trap 'rm -rf "$scratch"; [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true' EXIT
declare -A ratio

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
load() { cut -d' ' -f1 /proc/loadavg; }
# Starts Xvfb with one screen of the given size and sets DISPLAY; stops the one before.
# -noreset: by default the server resets when its last client leaves (first_map's connection ends
# with every run), and a program started during the reset finds no server.
start_xvfb() {
  [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; }
  rm -f "$scratch/display"
  exec 5>"$scratch/display"
  Xvfb -displayfd 5 -screen 0 "$1" -nolisten tcp -noreset >"$scratch/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  [ -s "$scratch/display" ] || { echo "Xvfb did not start: $(cat "$scratch/xvfb.log")" >&2; exit 1; }
  export DISPLAY=":$(cat "$scratch/display")"
}
# Median of the benchmark counter $2 over the repetitions of the runs matching $1.
counter() { grep -E "^BM_$1_median " "$scratch/bench.txt" | sed -E "s/.* $2=([0-9.]+)(k?).*/\1 \2/" |
  awk '{print ($2 == "k") ? $1 * 1000 : $1}'; }

echo "== maze builds (median build time of $runs, ms; load $(load))"
"$bin/orvane_bench" --benchmark_filter='Maze|Tower' --benchmark_repetitions="$runs" \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep '_median' >"$scratch/bench.txt"
sed -E 's/^BM_([^ ]*)_median .*build_ms=([0-9.]+).*/  \1  \2 ms/' "$scratch/bench.txt"
maze_slowest=$(sed -E 's/.*build_ms=([0-9.]+).*/\1/' "$scratch/bench.txt" | sort -g | tail -1)

echo "== frames shown (processor time of a frame in plain fills of the view, median of $runs; load $(load))"
"$bin/orvane_bench" --benchmark_filter='MoveFramesShown|PolygonFrameShown' --benchmark_repetitions="$runs" \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep '_median' >"$scratch/bench.txt"
# Each with its fill; a move's frames also with their two parts (rays and block grid, paint into the
# window), the profile of where a frame's time goes.
awk '{
  name = $1; sub(/^BM_/, "", name); sub(/_median$/, "", name); delete c
  for (i = 2; i <= NF; ++i) if (split($i, kv, "=") == 2) c[kv[1]] = kv[2]
  line = sprintf("  %s  %s fills (%s us; fill %s us", name, c["x_fill"], c["frame_us"], c["fill_us"])
  if ("rays_us" in c) line = line sprintf("; rays %s us, paint %s us", c["rays_us"], c["paint_us"])
  print line ")"
}' "$scratch/bench.txt"
# The worst of the four a size (corridor and open box, step and turn): the figure must not flatter.
for px in 1080 2160; do
  ratio[anim_frame_vs_fill_$px]=$(counter "MoveFramesShown/screen:$px/.*" x_fill | sort -g | tail -1)
done

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed (scripts/setup.sh installs it): no start-up or pacing figures"
  for name in startup_vs_bare frames_shown_4k late_intervals_4k; do ratio[$name]=n/a; done
else
  start_xvfb 1280x900x24
  echo "== start-up (spawn to the first window's map event, ms, $runs runs each; load $(load))"
  for f in bare title game; do : >"$scratch/$f"; done
  for _ in $(seq "$runs"); do
    "$bin/first_map" --in "$scratch" "$bin/bare_window" | sed -n 's/^map_ms //p' >>"$scratch/bare"
    "$bin/first_map" --in "$scratch" "$bin/orvane" | sed -n 's/^map_ms //p' >>"$scratch/title"
    "$bin/first_map" --in "$scratch" "$bin/game_first_frame" | sed -n 's/^map_ms //p' >>"$scratch/game"
  done
  for f in bare title game; do
    printf '  %-5s min %6.1f  median %6.1f  (%s)\n' "$f" "$(sort -g "$scratch/$f" | head -1)" \
      "$(median <"$scratch/$f")" "$(paste -sd' ' "$scratch/$f")"
  done
  bare=$(median <"$scratch/bare")
  ratio[startup_vs_bare]=$(awk -v t="$(median <"$scratch/title")" -v b="$bare" 'BEGIN {printf "%.3f", t / b}')
  ratio[game_window_vs_bare]=$(awk -v g="$(median <"$scratch/game")" -v b="$bare" 'BEGIN {printf "%.3f", g / b}')

  start_xvfb 3840x2160x24
  echo "== pacing (20 moves of 64 frames, full screen 3840 x 2160 under Xvfb; load $(load))"
  cd "$scratch"  # the game may write its settings beside it, the tower file here
  "$bin/step_pacing" --full-screen --moves 20 2>/dev/null >"$scratch/pacing.txt" || true
  cd - >/dev/null
  sed 's/^/  /' "$scratch/pacing.txt"
  shown=$(sed -n 's/^frames_shown_min //p' "$scratch/pacing.txt")
  ratio[frames_shown_4k]=$(awk -v s="${shown:-0}" 'BEGIN {printf "%.3f", s / 64}')
  ratio[late_intervals_4k]=$(sed -n 's/^late_intervals \([0-9]*\) of \([0-9]*\)/\1 \2/p' "$scratch/pacing.txt" |
    awk '{printf "%.3f", $2 ? $1 / $2 : 1}')
  [ -n "${ratio[late_intervals_4k]}" ] || ratio[late_intervals_4k]=n/a
fi

echo "== goals: frames <= 2.0, start-up <= 1.3, frames shown 1.0 with no late intervals (load now $(load))"
for name in anim_frame_vs_fill_1080 anim_frame_vs_fill_2160 startup_vs_bare game_window_vs_bare frames_shown_4k \
  late_intervals_4k; do
  echo "ratio $name ${ratio[$name]:-n/a}"
done
echo "ms maze_build_slowest $maze_slowest"
