#!/usr/bin/env bash
# The installed game, from outside: cmake --install into a scratch prefix gives exactly the expected
# files; the desktop entry and the AppStream file validate; the program answers --help and --version
# without a display and refuses an unknown option with exit code 2; started headless it finds its
# data, builds the first floor and saves its settings under XDG_DATA_HOME, writing nothing into the
# prefix or the working directory. A copied build folder (portable) keeps "Orvane.ini" beside itself.
#   check_installed.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build="$1" id="$2" version="$3"
scratch="$(realpath "$(mktemp -d)")"
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}
data_files=(bgm.mid dom.wav Za.wav orvane.html orvane_icon.svg tower_button.svg map.png map_3d.png)

prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
expected=(bin/orvane "share/applications/$id.desktop" "share/icons/hicolor/scalable/apps/$id.svg"
  "share/metainfo/$id.metainfo.xml" "${data_files[@]/#/share/orvane/}")
diff <(cd "$prefix" && find . -type f | sort) <(printf './%s\n' "${expected[@]}" | sort) ||
  fail "the installed files differ from the list"
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net --strict "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "AppStream file: $(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml")"

game="$prefix/bin/orvane"
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
[ "$("${no_display[@]}" "$game" --version)" = "Orvane $version" ] || fail "--version"
"${no_display[@]}" "$game" --help | grep -q -- "--version" || fail "--help"
rc=0
"${no_display[@]}" "$game" --no-such-option 2>"$scratch/error" || rc=$?
[ "$rc" -eq 2 ] && grep -q "no-such-option" "$scratch/error" || fail "an unknown option gave exit code $rc"

# Starts the game unattended: PROGRAM DATA_HOME WORKDIR; prints its report.
self_check() {
  mkdir -p "$2" "$3"
  (cd "$3" && XDG_DATA_HOME="$2" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$1" --self-check 2>/dev/null)
}
snapshot() { (cd "$1" && find . -exec stat -c '%n %s %Y' {} + | sort); }

before="$(snapshot "$prefix")"
report="$(self_check "$game" "$scratch/home" "$scratch/work")" || fail "installed self-check: $report"
grep -qx "layout: installed" <<<"$report" || fail "not the installed layout: $report"
grep -qx "data: $prefix/share/orvane" <<<"$report" || fail "data folder: $report"
grep -q "^Animation=" "$scratch/home/Orvane/Orvane.ini" || fail "no settings in the player's data folder"
[ "$(snapshot "$prefix")" = "$before" ] || fail "the game wrote into the install prefix"
[ -z "$(ls -A "$scratch/work")" ] || fail "the game wrote into the working directory: $(ls -A "$scratch/work")"

copy="$scratch/copy"
mkdir -p "$copy"
cp "$build/bin/orvane" "${data_files[@]/#/$build/bin/}" "$copy/"
report="$(self_check "$copy/orvane" "$scratch/home2" "$scratch/work2")" || fail "portable self-check: $report"
grep -qx "layout: portable" <<<"$report" || fail "not the portable layout: $report"
[ -f "$copy/Orvane.ini" ] || fail "no settings beside the copied game"
[ ! -e "$scratch/home2/Orvane" ] || fail "the copied game wrote into the player's data folder"
echo "installed and copied game checked"
