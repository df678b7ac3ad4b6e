#!/usr/bin/env bash
# The Debian package: cpack builds it into a scratch folder; it holds exactly the installed files
# under /usr and declares the libraries found by dpkg-shlibdeps and the packages named by hand.
#   check_package.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build="$1" id="$2" version="$3"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$scratch" >/dev/null || fail "cpack"
debs=("$scratch"/orvane_"$version"_*.deb)
[ -f "${debs[0]}" ] || fail "no package orvane_${version}_*.deb"
deb="${debs[0]}"

expected=(bin/orvane "share/applications/$id.desktop" "share/icons/hicolor/scalable/apps/$id.svg"
  "share/metainfo/$id.metainfo.xml" share/orvane/{bgm.mid,dom.wav,Za.wav,orvane.html,orvane_icon.svg,tower_button.svg,map.png,map_3d.png})
diff <(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sort) \
  <(printf './usr/%s\n' "${expected[@]}" | sort) || fail "the package's files differ from the list"

depends="$(dpkg-deb --field "$deb" Depends)"
for package in libqt6widgets6 libqt6svg6 libsdl2-mixer-2.0-0 timgm6mb-soundfont fonts-ipafont-gothic \
  qt6-translations-l10n; do
  grep -q "\b$package\b" <<<"$depends" || fail "Depends lacks $package: $depends"
done
echo "$(basename "$deb"): $(dpkg-deb --field "$deb" Installed-Size) KiB installed; Depends: $depends"
