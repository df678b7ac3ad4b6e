/*
 * Decides where the game reads its shipped data and where it writes the player's files, and
 * creates the folders it writes to. ChooseFolders probes the program's folder and the installed
 * share folder for data files, then builds a portable or installed folder set. PlayerDataFolder
 * turns environment values, gathered by OfThisProcess, into the player's data folder.
 * MakeWritableFolders then creates the settings and progress folders of a chosen set.
 */
#include "app/program_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>

#include "about/version_info.h"
#include "play/motion.h"
#include "sound/sound.h"

namespace orvane {
namespace {

// True as soon as any one name exists here as a regular file; a folder with that name does not
// count.
bool HoldsDataFiles(const QDir& dir) {
  for (const QString& name : DataFileNames()) {
    if (QFileInfo(dir.filePath(name)).isFile()) return true;
  }
  return false;
}

// Native separators first, then the local file-name encoding, because the game side takes paths as
// std::string.
std::string Local(const QString& path) { return QFile::encodeName(QDir::toNativeSeparators(path)).toStdString(); }

}  // namespace

// Read-only files (tune, and settings beside the program) come from programDir; effects, progress
// and the help page come from workDir.
ProgramFolders PortableFolders(const QString& programDir, const QString& workDir) {
  ProgramFolders f;
  f.layout = Layout::Portable;
  f.data = programDir;
  f.game.tune = Local(programDir);
  f.game.effects = Local(workDir);
  f.game.settings = Local(programDir);
  f.game.progress = Local(workDir);
  f.game.helpPage = HelpPageTarget(Local(workDir));
  return f;
}

namespace {

// Shipped files, including the help page, are read from dataDir; only settings and progress go to
// userDataDir.
ProgramFolders Installed(const QString& dataDir, const QString& userDataDir) {
  ProgramFolders f;
  f.layout = Layout::Installed;
  f.data = dataDir;
  f.game.tune = Local(dataDir);
  f.game.effects = Local(dataDir);
  f.game.settings = Local(userDataDir);
  f.game.progress = Local(userDataDir);
  f.game.helpPage = HelpPageTarget(Local(dataDir));
  return f;
}

}  // namespace

QStringList DataFileNames() {
  return {TuneFile, BumpSound, MoveSound, HelpPageFile, "orvane_icon.svg", "tower_button.svg"};
}

ProgramFolders ChooseFolders(const QString& programDir, const QString& workDir, const QString& userDataDir) {
  const QDir program(programDir);
  // cleanPath folds the "..": a program in "/usr/bin" gives "/usr/share/orvane".
  const QDir installed(QDir::cleanPath(program.filePath(InstalledDataFolder)));
  // Beside the program wins, so the build folder and a copied folder keep working as they always
  // did; a folder with no data files at all is portable too (the game then just stays silent).
  if (!HoldsDataFiles(program) && HoldsDataFiles(installed)) return Installed(installed.path(), userDataDir);
  return PortableFolders(program.path(), workDir);
}

DataFolderEnvironment DataFolderEnvironment::OfThisProcess() {
  DataFolderEnvironment env;
  // An unset variable leaves the optional empty; a set but empty one is kept and rejected later as
  // not absolute.
  if (const char* v = std::getenv("XDG_DATA_HOME")) env.xdgDataHome = QFile::decodeName(v);
  if (const char* v = std::getenv("HOME")) env.home = QFile::decodeName(v);
  // Skipped when there is no password entry or it has no home folder, leaving accountHome empty.
  if (const passwd* account = getpwuid(getuid()); account && account->pw_dir)
    env.accountHome = QFile::decodeName(account->pw_dir);
  return env;
}

QString PlayerDataFolder(const DataFolderEnvironment& env) {
  const auto absolute = [](const std::optional<QString>& path) {
    return path && !path->isEmpty() && QDir::isAbsolutePath(*path);
  };
  QString dataHome;
  if (absolute(env.xdgDataHome)) dataHome = *env.xdgDataHome;
  else if (absolute(env.home)) dataHome = QDir(*env.home).filePath(".local/share");
  else if (absolute(env.accountHome)) dataHome = QDir(env.accountHome).filePath(".local/share");
  if (dataHome.isEmpty()) return {};
  return QDir::cleanPath(QDir(dataHome).filePath(PlayerFolderName));
}

bool MakeWritableFolders(const GameFolders& folders, QString& error) {
  for (const std::string& folder : {folders.settings, folders.progress}) {
    const QString path = QString::fromStdString(folder);
    // An empty path is skipped, and an existing folder counts as made. The loop stops at the first
    // failure, so progress is not tried after settings fails.
    if (path.isEmpty() || QDir().mkpath(path)) continue;
    error = QCoreApplication::translate("orvane::ProgramFolders",
                                        "保存用のフォルダ %1 を作れません。設定と進み具合は保存されません。")
                .arg(path);
    return false;
  }
  return true;
}

}  // namespace orvane
