#!/usr/bin/env bash
# Installs every Debian package the game, its tests and tools need: exactly the missing ones, in
# one install. Quiet when all are there; one line with the reason when the package tools fail.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ lld pkg-config git
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
  qt6-translations-l10n qt6-tools-dev qt6-l10n-tools
  libsdl2-dev libsdl2-mixer-dev timgm6mb-soundfont fluidsynth
  fonts-ipafont-gothic
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  clang libclang-rt-14-dev
  xvfb xauth imagemagick libxcb1-dev libxcb-damage0-dev libxcb-xtest0-dev openbox time
  libxkbcommon-dev libxkbcommon-x11-dev xkb-data
  desktop-file-utils appstream dpkg-dev file lintian man-db
)

# fail WHAT OUTPUT: one line naming the step and the tool's own last word on why.
fail() {
  local reason
  reason="$(grep -v '^[[:space:]]*$' <<<"$2" | grep -E '^(E|W|dpkg-query|sudo):' | tail -n 1)"
  [ -n "$reason" ] || reason="$(grep -v '^[[:space:]]*$' <<<"$2" | tail -n 1)"
  echo "setup.sh: $1 failed: ${reason:-no reason given}" >&2
  exit 1
}

# One query for all of them (one a package took longer than the rest of an unchanged test run).
# dpkg-query ends with 1 when it knows some of them not at all, as on a fresh machine: that is an
# answer, not a failure; anything above 1 is.
query_rc=0
status="$(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>&1)" || query_rc=$?
[ "$query_rc" -le 1 ] || fail "asking the package database (dpkg-query)" "$status"

installed=" $(awk '$4 == "installed" {printf "%s ", $1}' <<<"$status") "
missing=()
for p in "${PACKAGES[@]}"; do
  [[ "$installed" == *" $p "* ]] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=()
[ "$(id -u)" -eq 0 ] || SUDO=(sudo)
echo "Installing Debian packages (a few minutes, once): ${missing[*]}"
output="$("${SUDO[@]}" apt-get update -qq 2>&1)" || fail "apt-get update" "$output"
# Through env, since sudo keeps none of the caller's environment.
output="$("${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  "${missing[@]}" 2>&1)" || fail "apt-get install" "$output"
