#!/usr/bin/env bash
# What the configuration refuses, run through the same CMake files: a changelog whose newest entry
# is not for project(VERSION) or has no date, and maker's addresses that would not stay plain text
# in a C++ string, an XML file or a mailto: link.
#   check_configure_checks.sh SOURCE_DIR VERSION
set -euo pipefail
source_dir="$1" version="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/shared.sh"

# expect ok|refused SCRIPT -DNAME=VALUE...: runs cmake -P on SCRIPT; prints its output on one line
# (CMake wraps its messages where a long path makes them long).
expect() {
  local outcome="$1" script="$2" rc=0 output
  shift 2
  output="$(cmake "$@" -P "$source_dir/cmake/$script" 2>&1)" || rc=$?
  if [ "$outcome" = ok ] && [ "$rc" -ne 0 ]; then fail "$script $*: refused: $output"; fi
  if [ "$outcome" = refused ] && [ "$rc" -eq 0 ]; then fail "$script $*: taken"; fi
  tr -s '\n ' '  ' <<<"$output"
}

changelog="$source_dir/packaging/changelog"
grep -qE '^[0-9]{4}-[0-9]{2}-[0-9]{2} ?$' <<<"$(expect ok release.cmake -DCHANGELOG="$changelog" -DVERSION="$version")" ||
  fail "no release date from the changelog"
expect refused release.cmake -DCHANGELOG="$changelog" -DVERSION="$version.1" | grep -q "add an entry for $version.1" ||
  fail "a version without a changelog entry is not named"
printf 'orvane (%s) unstable; urgency=medium\n\n  * Undated.\n' "$version" >"$scratch/undated"
expect refused release.cmake -DCHANGELOG="$scratch/undated" -DVERSION="$version" >/dev/null
expect refused release.cmake -DCHANGELOG="$scratch/missing" -DVERSION="$version" >/dev/null

expect ok maker_addresses.cmake >/dev/null
expect ok maker_addresses.cmake -DORVANE_HOMEPAGE=https://orvane.test/ -DORVANE_MAIL=maker@orvane.test >/dev/null
expect ok maker_addresses.cmake -DORVANE_HOMEPAGE=http://orvane.test:8080/games/orvane >/dev/null
for homepage in 'javascript:alert(1)' 'https://orvane.test/"};' 'https://orvane.test/a b' \
  'https://orvane.test/<url>' 'file:///etc/passwd'; do
  expect refused maker_addresses.cmake -DORVANE_HOMEPAGE="$homepage" >/dev/null
done
for mail in 'maker@orvane.test?cc=other@orvane.test' 'maker@orvane.test&subject=x' 'a b@orvane.test' \
  'maker' 'maker@localhost' '"maker"@orvane.test' 'a%40b@orvane.test'; do
  expect refused maker_addresses.cmake -DORVANE_MAIL="$mail" >/dev/null
done
echo "configure checks hold"
