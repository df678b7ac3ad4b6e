/*
 * Chooses the game's language and installs its translations and help page. Any code other than
 * "en", ignoring case and surrounding blanks, means Japanese, which needs only Qt's button
 * translation. English loads the game's translation file from the data folder; when that file is
 * missing or unusable, the texts stay Japanese.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/japanese_buttons.h"
#include "files/settings_file.h"
#include "flow/records.h"

namespace orvane {

Language LanguageNamed(const QString& code) {
  return code.trimmed().compare("en", Qt::CaseInsensitive) == 0 ? Language::English : Language::Japanese;
}

const char* LanguageCode(Language language) { return language == Language::English ? "en" : "ja"; }

bool InstallLanguage(Language language, const QString& dataFolder, QTranslator& translator) {
  if (language == Language::Japanese) return InstallJapaneseButtons(translator);
  // A file that loads yet translates nothing of the game's (damaged, or another program's) is no
  // translation: the menu bar's first word tells.
  const bool usable = translator.load(QString::fromLatin1(EnglishTranslationFile), dataFolder) &&
                      !translator.translate("orvane::GameWindow", "迷路").isEmpty();
  return usable && QCoreApplication::installTranslator(&translator);
}

std::string HelpPageIn(Language language, const std::string& japanesePage) {
  if (language == Language::Japanese) return japanesePage;
  const QString english = QFileInfo(QFile::decodeName(japanesePage.c_str())).dir().filePath(EnglishHelpPageFile);
  // The English help page is looked for beside the Japanese one, and the Japanese page is used
  // when it does not exist.
  return QFileInfo::exists(english) ? QFile::encodeName(english).toStdString() : japanesePage;
}

Language StoredLanguage(const std::string& settingsFolder) {
  SettingsFile settings;
  settings.SetFolder(settingsFolder);
  // Whatever the settings hold, even an empty value, goes through LanguageNamed, so an absent
  // setting gives Japanese.
  return LanguageNamed(QString::fromStdString(ReadLanguage(settings)));
}

}  // namespace orvane
