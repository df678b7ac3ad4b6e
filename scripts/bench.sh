#!/usr/bin/env bash
# Builds the benchmark preset and prints the speed figures as players meet them, each beside its
# physical reference measured in the same run:
#  - frames: every frame of a 64-frame move drawn and painted into the game view's window, against
#    a plain fill of an image the view's size, the view as full screen lays it out on a 1080 and a
#    2160 pixel high screen (processor time; offscreen, so the X server's copy to the screen is left
#    out: the 4K pacing below has it); a move's frame also split into its rays (the walk and the
#    block grid) and its paint into the window (only the blocks the frame changed), which says
#    where a frame over its goal goes;
#  - start-up: from spawning the program to the map event of its first window on an X server
#    (Xvfb), timed inside one process (bench/programs/first_map), against a bare Qt window's;
#  - pacing: frames of each 64-frame turn that reached the X server (its DAMAGE reports, by its
#    clock) in a 3840 x 2160 full-screen game window under Xvfb with a window manager;
#  - keys: the real game (title, Return for the tower) on a 1920 x 1080 Xvfb with a window manager,
#    driven by real key events (XTEST, bench/programs/key_at_screen): the processor time of a key
#    (a turn) with the map window open at its largest zoom against without, the time from the key
#    to the game window's first new pixels at the X server with and without the map, and the main
#    thread's wake-ups a second while standing still;
#  - maze builds: the slowest, in milliseconds (no player can feel them; kept for the record);
#  - the first build of the game (the `orvane` target) from an empty build folder, -j2: wall time
#    and processor seconds, with the load average before and after (ORVANE_BENCH_NO_BUILD=1 skips it).
# Ends with "ratio NAME VALUE", "count NAME VALUE", "ms NAME VALUE" and "s NAME VALUE" lines. The
# machine may be shared: each part prints the load average it started at; a figure taken at a
# load above 1 means little.
#   scripts/bench.sh [RUNS]   (default 5, at least 2)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"
[ "$runs" -ge 2 ] 2>/dev/null || runs=2  # one repetition gives Google Benchmark no median to print
[ -f build-bench/build.ninja ] || cmake --preset bench >/dev/null
cmake --build build-bench -j"$(nproc)" -- --quiet
bin="$PWD/build-bench/bin"
scratch="$(mktemp -d)"
xvfb="" wm=""
trap 'rm -rf "$scratch"; [ -z "$wm" ] || kill "$wm" 2>/dev/null || true; [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true' EXIT
declare -A ratio count seconds

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
load() { cut -d' ' -f1 /proc/loadavg; }
# Starts Xvfb with one screen of the given size and sets DISPLAY; stops the one before.
# -noreset: by default the server resets when its last client leaves (first_map's connection ends
# with every run), and a program started during the reset finds no server.
start_xvfb() {
  stop_wm
  [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; }
  rm -f "$scratch/display"
  exec 5>"$scratch/display"
  Xvfb -displayfd 5 -screen 0 "$1" -nolisten tcp -noreset >"$scratch/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  [ -s "$scratch/display" ] || { echo "Xvfb did not start: $(cat "$scratch/xvfb.log")" >&2; exit 1; }
  export DISPLAY=":$(cat "$scratch/display")"
}
# A window manager on the server: without one a window is never made active, and Qt's shortcuts
# (the map's Ctrl+M) do not fire.
start_wm() {
  openbox >"$scratch/wm.log" 2>&1 &
  wm=$!
  sleep 1
  kill -0 "$wm" 2>/dev/null || { echo "openbox did not start: $(cat "$scratch/wm.log")" >&2; exit 1; }
}
stop_wm() {
  [ -z "$wm" ] || { kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true; }
  wm=""
}
# The game and its data files in a folder of their own: it keeps its settings beside itself, here
# with the music off (a synthesizer's steady cost is not a key's), and its tower file there too.
game_folder() {
  rm -rf "$scratch/game"
  mkdir -p "$scratch/game"
  cp "$bin/orvane" "$bin"/*.mid "$bin"/*.wav "$bin"/*.html "$bin"/*.svg "$bin"/*.qm "$scratch/game/"
  printf '[Orvane]\nMusic=0\n' >"$scratch/game/Orvane.ini"
}
# Google Benchmark writes counters with SI suffixes (1.2k, 472u): an awk function that reads them.
suffixed='function num(v,  u, f) {
  u = substr(v, length(v)); f = u == "k" ? 1e3 : u == "M" ? 1e6 : u == "m" ? 1e-3 : u == "u" ? 1e-6 : u == "n" ? 1e-9 : 1
  return (f == 1 ? v : substr(v, 1, length(v) - 1)) * f
}'
# Median of the benchmark counter $2 over the repetitions of the runs matching $1.
counter() { grep -E "^BM_$1_median " "$scratch/bench.txt" |
  awk -v name="$2" "$suffixed"'{for (i = 2; i <= NF; ++i) if (split($i, kv, "=") == 2 && kv[1] == name) print num(kv[2])}'; }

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
awk "$suffixed"'{
  name = $1; sub(/^BM_/, "", name); sub(/_median$/, "", name); delete c
  for (i = 2; i <= NF; ++i) if (split($i, kv, "=") == 2) c[kv[1]] = num(kv[2])
  line = sprintf("  %s  %.2f fills (%.0f us; fill %.0f us", name, c["x_fill"], c["frame_us"], c["fill_us"])
  if ("rays_us" in c)
    line = line sprintf("; rays %.0f us, paint %.0f us of %.1f %% of the view", c["rays_us"], c["paint_us"],
                        100 * c["painted_share"])
  print line ")"
}' "$scratch/bench.txt"
# The worst of the four a size (corridor and open box, step and turn): the figure must not flatter.
for px in 1080 2160; do
  ratio[anim_frame_vs_fill_$px]=$(counter "MoveFramesShown/screen:$px/.*" x_fill | sort -g | tail -1)
done

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed (scripts/setup.sh installs it): no start-up or pacing figures"
  for name in startup_vs_bare frames_shown_4k late_intervals_4k map_key_vs_no_map map_latency_vs_no_map; do
    ratio[$name]=n/a
  done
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
  start_wm
  echo "== pacing (20 turns of 64 frames, full screen 3840 x 2160 under Xvfb, frames counted at the X server; load $(load))"
  cd "$scratch"  # the game may write its settings beside it, the tower file here
  "$bin/step_pacing" --full-screen --moves 20 2>/dev/null >"$scratch/pacing.txt" || true
  cd - >/dev/null
  sed 's/^/  /' "$scratch/pacing.txt"
  shown=$(sed -n 's/^frames_shown_min //p' "$scratch/pacing.txt")
  ratio[frames_shown_4k]=$(awk -v s="${shown:-0}" 'BEGIN {printf "%.3f", s / 64}')
  ratio[late_intervals_4k]=$(sed -n 's/^late_intervals \([0-9]*\) of \([0-9]*\)/\1 \2/p' "$scratch/pacing.txt" |
    awk '{printf "%.3f", $2 ? $1 / $2 : 1}')
  [ -n "${ratio[late_intervals_4k]}" ] || ratio[late_intervals_4k]=n/a

  start_xvfb 1920x1080x24
  start_wm
  game_folder
  echo "== keys (tower floor 1, 1920 x 1080 under Xvfb with a window manager, real key events; load $(load))"
  keys=$((runs * 6))
  for mode in plain map; do
    flag=""
    [ "$mode" = map ] && flag=--map
    "$bin/key_at_screen" --in "$scratch/game" --keys "$keys" $flag "$scratch/game/orvane" >"$scratch/keys_$mode.txt" 2>&1 || true
    printf '  %-5s %s processor ms a key, %s ms to the first pixels (median of %s keys)\n' "$mode" \
      "$(sed -n 's/^key_cpu_ms //p' "$scratch/keys_$mode.txt")" "$(sed -n 's/^key_to_pixels_ms //p' "$scratch/keys_$mode.txt")" "$keys"
    grep -q '^key_cpu_ms' "$scratch/keys_$mode.txt" || sed 's/^/    /' "$scratch/keys_$mode.txt"
  done
  ratio[map_key_vs_no_map]=$(awk -v m="$(sed -n 's/^key_cpu_ms //p' "$scratch/keys_map.txt")" \
    -v p="$(sed -n 's/^key_cpu_ms //p' "$scratch/keys_plain.txt")" 'BEGIN {if (m && p) printf "%.3f", m / p; else print "n/a"}')
  ratio[map_latency_vs_no_map]=$(awk -v m="$(sed -n 's/^key_to_pixels_ms //p' "$scratch/keys_map.txt")" \
    -v p="$(sed -n 's/^key_to_pixels_ms //p' "$scratch/keys_plain.txt")" 'BEGIN {if (m && p) printf "%.3f", m / p; else print "n/a"}')
  "$bin/key_at_screen" --in "$scratch/game" --idle 10 "$scratch/game/orvane" >"$scratch/idle.txt" 2>&1 || true
  sed 's/^/  /' "$scratch/idle.txt"
  count[idle_wakeups_per_s]=$(sed -n 's/^idle_wakeups_per_s //p' "$scratch/idle.txt")
  stop_wm
fi

if [ "${ORVANE_BENCH_NO_BUILD:-0}" != 1 ]; then
  echo "== first build of the game (the orvane target from an empty folder, -j2; load $(load) before)"
  cmake -S . -B "$scratch/first-build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  /usr/bin/time -f '%e %U %S' -o "$scratch/build-time" cmake --build "$scratch/first-build" --target orvane -j2 >/dev/null
  read -r wall user system <"$scratch/build-time"
  seconds[first_build_wall]=$wall
  seconds[first_build_cpu]=$(awk -v u="$user" -v s="$system" 'BEGIN {printf "%.1f", u + s}')
  echo "  wall ${wall} s, processor ${seconds[first_build_cpu]} s (user $user, system $system); load $(load) after"
fi

echo "== goals: frames <= 2.0 (1080) and <= 1.5 (2160), start-up <= 1.3, frames shown 1.0 with no late intervals,"
echo "   a key with the map <= 1.5 of one without and its first pixels <= 1.2, <= 2 wake-ups a second (load now $(load))"
for name in anim_frame_vs_fill_1080 anim_frame_vs_fill_2160 startup_vs_bare game_window_vs_bare frames_shown_4k \
  late_intervals_4k map_key_vs_no_map map_latency_vs_no_map; do
  echo "ratio $name ${ratio[$name]:-n/a}"
done
echo "count idle_wakeups_per_s ${count[idle_wakeups_per_s]:-n/a}"
echo "ms maze_build_slowest $maze_slowest"
for name in first_build_wall first_build_cpu; do
  [ -z "${seconds[$name]:-}" ] || echo "s $name ${seconds[$name]}"
done
