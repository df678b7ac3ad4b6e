// Where the program finds its data and keeps the player's files. Two layouts, told apart by where
// the data files are:
//  - portable: beside the program (the build folder, or a copied folder). "Orvane.ini" stays beside
//    the program; the progress file, the effects and the help page are in the working directory.
//  - installed: in ../share/orvane next to the program's folder. The data are read from there; the
//    settings and the progress file go to the player's data folder, never into the install prefix
//    or the working directory.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "flow/game_folders.h"

namespace orvane {

enum class Layout { Portable, Installed };

struct ProgramFolders {
  Layout layout = Layout::Portable;
  QString data;  // the tune, the effects, the pictures and the help page that ship with the game
  GameFolders game;
};

// Every file that ships beside the game; any of them marks a folder as the data folder.
QStringList DataFileNames();

// Where the data are, relative to the program's folder, in an installed game.
inline constexpr const char* InstalledDataFolder = "../share/orvane";

// The portable layout for a program in programDir started from workDir.
ProgramFolders PortableFolders(const QString& programDir, const QString& workDir);

// programDir: the folder of the running program; workDir: the working directory; userDataDir: the
// player's data folder for this program (used only by the installed layout).
ProgramFolders ChooseFolders(const QString& programDir, const QString& workDir, const QString& userDataDir);

// What the player's data folder is made from, as the XDG base directory rules read it.
struct DataFolderEnvironment {
  std::optional<QString> xdgDataHome;  // XDG_DATA_HOME, when set
  std::optional<QString> home;         // HOME, when set
  QString accountHome;                 // the home folder the password database gives the player
  static DataFolderEnvironment OfThisProcess();
};

// The folder below the data home that holds the installed game's "Orvane.ini" and "tower".
inline constexpr const char* PlayerFolderName = "Orvane";

// "<data home>/Orvane". The data home is XDG_DATA_HOME when it is an absolute path (an empty or a
// relative one is ignored, as the XDG rules say, so nothing lands in the working directory), else
// ".local/share" in HOME when that is absolute, else in the account's home folder. Empty when no
// absolute folder is known.
QString PlayerDataFolder(const DataFolderEnvironment& env);

// Makes the folders the game writes into; false (with the reason) when one cannot be made.
bool MakeWritableFolders(const GameFolders& folders, QString& error);

}  // namespace orvane
