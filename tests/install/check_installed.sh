#!/usr/bin/env bash
# The installed game, from outside: cmake --install into a scratch prefix gives exactly the expected
# files; the desktop entry and the AppStream file validate; the manual page lists exactly the
# options --help lists; the changelog's newest entry is this version; the program answers --help
# and --version without a display and refuses an unknown option with exit code 2; started headless
# it finds its data, builds the first floor and saves its settings under XDG_DATA_HOME (under HOME when that is relative), writing
# nothing into the prefix or the working directory. A copied build folder (portable) keeps
# "Orvane.ini" beside itself.
#   check_installed.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build="$1" id="$2" version="$3"
scratch="$(realpath "$(mktemp -d)")"
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/shared.sh"

prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
diff <(cd "$prefix" && find . -type f | sort) \
  <({ echo bin/orvane && echo "share/applications/$id.desktop" && installed_files "$id"; } | sed 's|^|./|' | sort) ||
  fail "the installed files differ from the list"
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
grep -qx "Exec=orvane" "$prefix/share/applications/$id.desktop" || fail "the desktop entry does not start orvane"
appstreamcli validate --no-net --strict "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "AppStream file: $(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml")"
[ "$(newest_changelog_version "$prefix/share/doc/orvane/changelog.gz")" = "$version" ] ||
  fail "the changelog's newest entry is not $version"

game="$prefix/bin/orvane"
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
[ "$("${no_display[@]}" "$game" --version)" = "Orvane $version" ] || fail "--version"
"${no_display[@]}" "$game" --help | grep -q -- "--version" || fail "--help"
rc=0
"${no_display[@]}" "$game" --no-such-option 2>"$scratch/error" || rc=$?
[ "$rc" -eq 2 ] && grep -q "no-such-option" "$scratch/error" || fail "an unknown option gave exit code $rc"

# The options, one "OPTION|WHAT IT DOES" a line: from --help ("  -h, --help     Show ...") and from
# the manual page as man lays it out (the option indented once, its text beside it or below it,
# indented twice).
"${no_display[@]}" "$game" --help | sed -nE 's/^  (-[^ ]([^ ]| [^ ])*) {2,}(.*)$/\1|\3/p' >"$scratch/help_options"
MANWIDTH=200 man -l -E UTF-8 "$prefix/share/man/man6/orvane.6.gz" 2>"$scratch/man_errors" |
  awk '/^[A-Z]/ { section = $0; next }
       section != "OPTIONS" { next }
       /^       -/ { sub(/^ +/, ""); n = split($0, parts, /  +/); if (n > 1) print parts[1] "|" parts[2]; else option = $0; next }
       option != "" && /^              [^ ]/ { sub(/^ +/, ""); print option "|" $0; option = "" }' >"$scratch/manual_options"
[ ! -s "$scratch/man_errors" ] || fail "man: $(cat "$scratch/man_errors")"
[ -s "$scratch/help_options" ] || fail "no options in --help"
diff "$scratch/help_options" "$scratch/manual_options" || fail "the manual page's options differ from --help"

before="$(cd "$prefix" && find . -exec stat -c '%n %s %Y' {} + | sort)"
check_installed_layout "$prefix" "$game" "$scratch"
[ "$(cd "$prefix" && find . -exec stat -c '%n %s %Y' {} + | sort)" = "$before" ] ||
  fail "the game wrote into the install prefix"

# A relative XDG_DATA_HOME is ignored, as the XDG rules say: the data go under HOME, never into the
# working directory.
mkdir -p "$scratch/work3" "$scratch/home3"
report="$(cd "$scratch/work3" && HOME="$scratch/home3" XDG_DATA_HOME=data QT_QPA_PLATFORM=offscreen \
  SDL_AUDIODRIVER=dummy "$game" --self-check 2>/dev/null)" || fail "self-check with a relative XDG_DATA_HOME: $report"
[ -f "$scratch/home3/.local/share/Orvane/Orvane.ini" ] || fail "a relative XDG_DATA_HOME: no settings under HOME"
[ -z "$(ls -A "$scratch/work3")" ] || fail "a relative XDG_DATA_HOME: wrote into the working directory"

copy="$scratch/copy"
mkdir -p "$copy"
cp "$build/bin/orvane" "${data_files[@]/#/$build/bin/}" "$copy/"
report="$(self_check "$copy/orvane" "$scratch/home2" "$scratch/work2")" || fail "portable self-check: $report"
grep -qx "layout: portable" <<<"$report" || fail "not the portable layout: $report"
[ -f "$copy/Orvane.ini" ] || fail "no settings beside the copied game"
[ ! -e "$scratch/home2/Orvane" ] || fail "the copied game wrote into the player's data folder"
echo "installed and copied game checked"
