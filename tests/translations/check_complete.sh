#!/usr/bin/env bash
# Every text the game shows has a finished English translation. lupdate runs over the code into a
# copy of translations/orvane_en.ts: a text new in the code comes in unfinished, a text gone from
# the code is marked vanished (or obsolete), and a text not yet translated stays unfinished; any of
# them fails, named. lrelease on the copy must then report every translation finished.
#   check_complete.sh SOURCE_DIR LUPDATE LRELEASE
set -euo pipefail
root="$1" lupdate="$2" lrelease="$3"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
ts="$scratch/orvane_en.ts"
cp "$root/translations/orvane_en.ts" "$ts"
"$root/scripts/update_translations.sh" "$ts" "$lupdate"

# The source text of each message whose translation is not done, one a line (first line only).
open_messages="$(awk '
  /<source>/ { source = $0; sub(/.*<source>/, "", source); sub(/<\/source>.*/, "", source) }
  /<translation[^>]*type="(unfinished|vanished|obsolete)"/ {
    kind = $0; sub(/.*type="/, "", kind); sub(/".*/, "", kind); print kind ": " source }' "$ts")"
if [ -n "$open_messages" ]; then
  echo "FAILED: $(wc -l <<<"$open_messages") message(s) of translations/orvane_en.ts are not finished" \
    "(run scripts/update_translations.sh, then translate):" >&2
  echo "$open_messages" >&2
  exit 1
fi

report="$("$lrelease" "$ts" -qm "$scratch/orvane_en.qm" 2>&1)" || { echo "FAILED: lrelease: $report" >&2; exit 1; }
echo "$report"
grep -Eq "Generated [1-9][0-9]* translation\(s\) \([0-9]+ finished and 0 unfinished\)" <<<"$report" ||
  { echo "FAILED: lrelease reports unfinished translations" >&2; exit 1; }
if grep -q "untranslated" <<<"$report"; then
  echo "FAILED: lrelease left source texts untranslated" >&2
  exit 1
fi
echo "every message translated"
