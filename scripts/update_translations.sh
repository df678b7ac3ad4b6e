#!/usr/bin/env bash
# Brings the English translation's list of texts up to date with the code: new texts join it as
# unfinished, texts gone from the code are marked vanished. Fill them in translations/orvane_en.ts
# (Qt Linguist, or any editor), then build: the game's .qm is made from it.
# Usage: scripts/update_translations.sh [TS_FILE [LUPDATE]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
ts=${1:-$root/translations/orvane_en.ts}
lupdate=${2:-$(command -v lupdate6 || command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
cd "$root"
# The folders that say something to the player. Outside the windows' classes the texts are marked
# with Text("…") (lists) and Say("…") (the game's words); lupdate reads them as Qt's own marks and
# says each time that those places are no Qt classes, which they are not meant to be.
"$lupdate" -silent -locations none -I . -tr-function-alias QT_TR_NOOP+=Text,tr+=Say \
  -source-language ja -target-language en app flow play platform world view files -ts "$ts" 2>&1 |
  { grep -v "lacks Q_OBJECT macro" || true; } >&2
