#!/usr/bin/env bash
# Installs every Debian package the game, its tests and tools need. Quiet when all are there.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ lld pkg-config git
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
  qt6-translations-l10n qt6-tools-dev qt6-l10n-tools
  libsdl2-mixer-dev timgm6mb-soundfont fluidsynth
  fonts-ipafont-gothic
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  clang libclang-rt-14-dev
  xvfb xauth imagemagick libxcb1-dev
  desktop-file-utils appstream dpkg-dev file lintian man-db
)

# One query for all of them: a query a package took longer than the rest of an unchanged test run.
installed=" $(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null |
  awk '$4 == "installed" {printf "%s ", $1}') "
missing=()
for p in "${PACKAGES[@]}"; do
  [[ "$installed" == *" $p "* ]] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing Debian packages (a few minutes, once): ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
