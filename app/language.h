// The player's language: Japanese, the game's own, or English. Chosen in the settings file
// ("Language=ja" or "en"), or for one run on the command line; installed before the first window.
#pragma once

#include <QString>
#include <QTranslator>
#include <string>

namespace orvane {

enum class Language { Japanese, English };

// "ja" or "en" as the settings file and the command line write them; anything else is Japanese.
Language LanguageNamed(const QString& code);
const char* LanguageCode(Language language);

// The file of the English translation, made at build time, beside the other data.
inline constexpr const char* EnglishTranslationFile = "orvane_en.qm";

// Installs what the language needs: the game's English translation from the data folder; or, for
// Japanese, Qt's own Japanese buttons (はい/いいえ, OK/キャンセル). False when the English file is
// missing, damaged or translates none of the game's words: the game then speaks Japanese.
bool InstallLanguage(Language language, const QString& dataFolder, QTranslator& translator);

// The help page in the language: the English page beside the Japanese one, when it is there.
inline constexpr const char* EnglishHelpPageFile = "orvane_en.html";
std::string HelpPageIn(Language language, const std::string& japanesePage);

// The language the settings file in this folder names; Japanese when it names none.
Language StoredLanguage(const std::string& settingsFolder);

}  // namespace orvane
