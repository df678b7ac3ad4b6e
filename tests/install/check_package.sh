#!/usr/bin/env bash
# The Debian package: cpack builds it into a scratch folder; it holds exactly the installed files
# under /usr with the program in /usr/games, whose desktop entry starts it by that path; unpacked,
# the program answers --version and finds its data from /usr/games; the changelog's newest entry
# and the AppStream release carry this version and the same date; it declares the libraries found
# by dpkg-shlibdeps and the packages named by hand; and lintian finds no error and no warning, and
# not even a pedantic or informational tag about hardening.
#   check_package.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build="$1" id="$2" version="$3"
scratch="$(realpath "$(mktemp -d)")"
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/shared.sh"

cpack --config "$build/CPackConfig.cmake" -B "$scratch" >/dev/null || fail "cpack"
debs=("$scratch"/orvane_"$version"_*.deb)
[ -f "${debs[0]}" ] || fail "no package orvane_${version}_*.deb"
deb="${debs[0]}"

diff <(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sort) \
  <({ echo games/orvane && echo "share/applications/$id.desktop" && installed_files "$id"; } | sed 's|^|./usr/|' | sort) ||
  fail "the package's files differ from the list"

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
desktop="$root/usr/share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "desktop entry"
grep -qx "Exec=/usr/games/orvane" "$desktop" || fail "the desktop entry does not start /usr/games/orvane"
game="$root/usr/games/orvane"
[ -x "$game" ] || fail "/usr/games/orvane is not a program"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" --version)" = "Orvane $version" ] || fail "--version"
check_installed_layout "$root/usr" "$game" "$scratch/run"

[ "$(newest_changelog_version "$root/usr/share/doc/orvane/changelog.gz")" = "$version" ] ||
  fail "the changelog's newest entry is not $version"
zcat "$root/usr/share/doc/orvane/changelog.gz" >"$scratch/changelog"
released="$(date -u -d "$(dpkg-parsechangelog -l "$scratch/changelog" -S Date)" +%F)"
grep -q "<release version=\"$version\" date=\"$released\"/>" "$root/usr/share/metainfo/$id.metainfo.xml" ||
  fail "the AppStream release is not $version of $released"

depends="$(dpkg-deb --field "$deb" Depends)"
for package in libqt6widgets6 libqt6svg6 libsdl2-mixer-2.0-0 libsdl2-2.0-0 timgm6mb-soundfont fonts-ipafont-gothic \
  qt6-translations-l10n; do
  grep -q "\b$package\b" <<<"$depends" || fail "Depends lacks $package: $depends"
done

lintian --fail-on error,warning "$deb" >"$scratch/lintian" 2>&1 || fail "lintian: $(cat "$scratch/lintian")"
# Down to the pedantic and informational tags: none says the program lacks hardening.
lintian --pedantic -I --fail-on none "$deb" >"$scratch/lintian-all" 2>&1 || fail "lintian: $(cat "$scratch/lintian-all")"
! grep -E "hardening-" "$scratch/lintian-all" || fail "lintian finds the program not hardened"
echo "$(basename "$deb"): $(dpkg-deb --field "$deb" Installed-Size) KiB installed; Depends: $depends"
