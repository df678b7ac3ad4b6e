/*
 * Loads Qt's Japanese base translation from Qt's translations folder, else from a translations
 * folder beside the program, and installs the first copy that loads.
 */
#include "app/japanese_buttons.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace orvane {

bool InstallJapaneseButtons(QTranslator& translator) {
  const QString folders[] = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                             QDir(QCoreApplication::applicationDirPath()).filePath("translations")};
  for (const QString& folder : folders)
    if (translator.load(QStringLiteral("qtbase_ja"), folder)) return QCoreApplication::installTranslator(&translator);
  return false;
}

}  // namespace orvane
