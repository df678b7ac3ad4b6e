// Qt's own Japanese translation, so the standard buttons of message and input boxes read
// はい/いいえ and OK/キャンセル like the rest of the game.
#pragma once

#include <QTranslator>

namespace orvane {

// Loads "qtbase_ja" from Qt's translations folder (Debian: qt6-translations-l10n) or from a
// "translations" folder beside the program, and installs it. False when neither has it: the
// buttons then stay in English.
bool InstallJapaneseButtons(QTranslator& translator);

}  // namespace orvane
