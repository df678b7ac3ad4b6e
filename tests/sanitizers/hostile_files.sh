#!/usr/bin/env bash
# The game started headless (--self-check: the tower, its first floor drawn, closed and saved) on
# hostile files where its settings, progress and lock files go: pipes, folders, links in loops and
# to devices, UTF-16, NULs, 17 MB, a name with an escape sequence, stale and foreign lock files. Each
# run must end by itself (no hang on a pipe), with the self-check's 0 or 1, and without a report of
# the sanitizers it was built with (run by the asan preset with leak detection on). The name with
# an escape is read whole (not set aside); bytes that are neither UTF-8 nor CP932 are.
#   hostile_files.sh PROGRAM_FOLDER
set -uo pipefail
source_bin="$1"
scratch="$(realpath "$(mktemp -d)")"
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
game="$scratch/game"
mkdir -p "$game"
cp "$source_bin"/orvane "$source_bin"/*.mid "$source_bin"/*.wav "$source_bin"/*.html "$source_bin"/*.svg \
  "$source_bin"/*.png "$source_bin"/*.qm "$game"/
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
# A sanitizer's report ends the run with this code, never used by the game itself.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}:exitcode=86" UBSAN_OPTIONS="print_stacktrace=1:exitcode=86"
failed=0

run_case() {
  local name="$1" setup="$2" check="${3:-true}"
  (cd "$game" && chmod -R u+w . && rm -rf Orvane.ini Orvane.ini.* tower tower.* elsewhere)
  (cd "$game" && eval "$setup")
  local rc=0
  (cd "$game" && timeout 120 ./orvane --self-check >"$scratch/out" 2>"$scratch/err") || rc=$?
  local why=""
  if [ "$rc" -eq 124 ]; then why="did not end (hung)"
  elif [ "$rc" -ne 0 ] && [ "$rc" -ne 1 ]; then why="exit code $rc"
  elif grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$scratch/err"; then why="sanitizer report"
  elif ! (cd "$game" && eval "$check"); then why="left the files wrong"
  fi
  if [ -n "$why" ]; then
    echo "FAILED: $name: $why"
    sed -n '1,40p' "$scratch/err"
    failed=1
  else
    echo "ok: $name (self-check $rc)"; [ "$rc" -eq 0 ] || grep FAILED "$scratch/out" | sed "s/^/    /"
  fi
}

nul=$'\x00'
run_case "settings: a named pipe" "mkfifo Orvane.ini" "[ -p Orvane.ini ]"
run_case "settings: a folder" "mkdir Orvane.ini" "[ -d Orvane.ini ]"
run_case "settings: UTF-16" "printf '\xff\xfe[\x00O\x00]\x00' >Orvane.ini" "[ -f Orvane.ini.bad ]"
run_case "settings: a NUL" "printf '[Orvane]\r\nTime10=95\x00\r\n' >Orvane.ini" "[ -f Orvane.ini.bad ]"
run_case "settings: 17 MB" "truncate -s 17M Orvane.ini" "[ -f Orvane.ini.bad ]"
run_case "settings: a link to itself" "ln -s Orvane.ini Orvane.ini" "[ -L Orvane.ini ]"
run_case "settings: a link to nowhere" "ln -s elsewhere/x Orvane.ini" "[ -L Orvane.ini ]"
run_case "settings: a link to a device" "ln -s /dev/zero Orvane.ini" "[ -L Orvane.ini ]"
run_case "settings: read-only" "printf '[Orvane]\r\nAnimation=2\r\n' >Orvane.ini && chmod 444 Orvane.ini" \
  "grep -q Animation=2 Orvane.ini"
run_case "settings: a name with an escape" "printf '[Orvane]\r\nAnimation=3\r\nName10=Bob\x1b[31m\x07\r\n' >Orvane.ini" \
  "[ ! -e Orvane.ini.bad ] && grep -q \$'Name10=Bob\x1b\\\\[31m\x07' Orvane.ini"
run_case "settings: neither UTF-8 nor CP932" "printf '[Orvane]\r\nName10=a\xffb\r\n' >Orvane.ini" "[ -f Orvane.ini.bad ]"
run_case "settings lock: a link" "mkdir elsewhere && ln -s elsewhere/lock Orvane.ini.lock" \
  "[ -L Orvane.ini.lock ] && [ ! -e elsewhere/lock ]"
run_case "settings lock: a folder" "mkdir Orvane.ini.lock" "[ -d Orvane.ini.lock ]"
run_case "settings lock: a named pipe" "mkfifo Orvane.ini.lock" "[ -p Orvane.ini.lock ]"
run_case "settings lock: left by a game that died" "touch Orvane.ini.lock" "[ ! -e Orvane.ini.lock ]"
run_case "leftover saves" "mkdir Orvane.ini.abcdef.tmp && touch tower.XyZ123.tmp" \
  "[ ! -e Orvane.ini.abcdef.tmp ] && [ ! -e tower.XyZ123.tmp ]"
run_case "progress: a named pipe" "mkfifo tower" "[ -p tower ]"
run_case "progress: a folder" "mkdir tower" "[ -d tower ]"
run_case "progress: garbage" "printf 'x\r\n%.0s' {1..30} >tower" "[ -f tower.bad ]"
run_case "progress: NULs" "head -c 70000 /dev/zero >tower" "[ -f tower.bad ]"
run_case "progress: a link to itself" "ln -s tower tower" "[ -L tower ]"
run_case "progress lock: a folder" "printf 'x' >tower && mkdir tower.lock" "[ -d tower.lock ]"
[ "$failed" -eq 0 ] || exit 1
echo "every hostile case ended cleanly"
