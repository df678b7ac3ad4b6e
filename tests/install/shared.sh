# What the installed-game and package checks share; sourced by both.

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Every file that ships beside the game, in share/orvane.
data_files=(bgm.mid dom.wav Za.wav orvane.html orvane_en.html orvane_icon.svg tower_button.svg map.png map_3d.png map_overview.png map_en.png map_overview_en.png orvane_en.qm)

# The files an install holds apart from the program and its desktop entry, relative to the prefix.
installed_files() {
  local id="$1"
  printf '%s\n' "share/icons/hicolor/scalable/apps/$id.svg" "share/metainfo/$id.metainfo.xml" \
    share/man/man6/orvane.6.gz share/doc/orvane/copyright share/doc/orvane/changelog.gz \
    "${data_files[@]/#/share/orvane/}"
}

# Starts the game unattended: PROGRAM DATA_HOME WORKDIR; prints its report.
self_check() {
  mkdir -p "$2" "$3"
  (cd "$3" && XDG_DATA_HOME="$2" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$1" --self-check 2>/dev/null)
}

# Checks that a prefix holds a game that finds its data there: PREFIX PROGRAM SCRATCH.
check_installed_layout() {
  local report
  report="$(self_check "$2" "$3/home" "$3/work")" || fail "installed self-check: $report"
  grep -qx "layout: installed" <<<"$report" || fail "not the installed layout: $report"
  grep -qx "data: $1/share/orvane" <<<"$report" || fail "data folder: $report"
  grep -q "^Animation=" "$3/home/Orvane/Orvane.ini" || fail "no settings in the player's data folder"
  [ -z "$(ls -A "$3/work")" ] || fail "the game wrote into the working directory: $(ls -A "$3/work")"
}

# The version of the newest entry of a compressed changelog.
newest_changelog_version() {
  zcat "$1" | head -n 1 | sed -n 's/^orvane (\([^)]*\)) .*/\1/p'
}
