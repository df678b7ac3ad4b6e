// Start-up of the whole program: title, game window, first maze. Shared by main and the tests.
#pragma once

#include <QIcon>
#include <QString>
#include <QTranslator>
#include <memory>

#include "app/program_folders.h"
#include "world/maze_kind.h"

namespace orvane {

class GameWindow;
class Game;

class Program {
 public:
  // folders: where the data are and where the player's files go (see program_folders.h).
  explicit Program(ProgramFolders folders);
  // The portable layout: programDir holds the data and the settings, workDir the progress file.
  Program(const QString& programDir, const QString& workDir);
  ~Program();
  // Shows the title and returns when it is decided: practice, tower or quit.
  Mode ShowTitle();
  // The mode chosen: makes the game (settings path, world state, turn table), opens the game
  // window and builds the first maze. Nothing of the game exists while the title is open, so
  // quitting there touches no file and opens no sound device.
  void Begin(Mode mode);

  // The sound device is open and the game's tune handed to it (after the first frame).
  bool AudioReady() const;

  Game& game();
  GameWindow& window();
  QIcon icon() const { return icon_; }

 private:
  void OpenAudio();

  struct Parts;
  std::unique_ptr<Parts> parts_;
  ProgramFolders folders_;
  QIcon icon_;
  QTranslator japaneseButtons_;
};

}  // namespace orvane
