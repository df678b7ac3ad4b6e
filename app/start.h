// Start-up of the whole program: title, game window, first maze. Shared by main and the tests.
#pragma once

#include <QIcon>
#include <QString>
#include <QTranslator>
#include <memory>
#include <optional>
#include <string>

#include "app/language.h"
#include "app/program_folders.h"
#include "platform/qt/qt_desktop.h"
#include "world/maze_kind.h"

namespace orvane {

class GameWindow;
class GamepadInput;
class Game;
class TerminationSignals;

class Program {
 public:
  // folders: where the data are and where the player's files go (see program_folders.h).
  // The language is the one the settings file names unless `language` (the command line) says.
  explicit Program(ProgramFolders folders, std::optional<Language> language = std::nullopt);
  // The portable layout: programDir holds the data and the settings, workDir the progress file.
  Program(const QString& programDir, const QString& workDir);
  ~Program();
  // From now on SIGTERM, SIGINT and SIGHUP end the game from any state: the title, a box of the
  // start-up, play, a box during play. Boxes stop waiting for the player, the open ones and every
  // window close (the game window's close saves what it always saves) and Run returns. The
  // handlers stay until the program object goes; one program object at a time installs them.
  void EndOnTerminationSignals();
  // A termination signal has asked the game to end.
  bool Ending() const { return ending_; }
  // Nobody is there to answer: no box waits (messages go to the error output, questions are
  // answered No, names cancelled). Before Begin.
  void RunUnattended() { unattended_ = true; }

  // Shows the title and returns when it is decided: practice, tower or quit.
  Mode ShowTitle();
  // The mode chosen: makes the game (settings path, world state, turn table), opens the game
  // window and builds the first maze. Nothing of the game exists while the title is open, so
  // quitting there touches no file and opens no sound device. False when a termination signal
  // ended the game during a box of the start-up: nothing is left to run.
  bool Begin(Mode mode);
  // The event loop, until the last window closes or a termination signal ends the game.
  int Run();

  // The sound device is open and the game's tune handed to it (after the first frame).
  bool AudioReady() const;
  // The sound library the game loads after the first frame, by file name (tests name one that is
  // not there). Before Begin.
  void UseMixerLibrary(std::string library) { mixerLibrary_ = std::move(library); }
  // The same for SDL, whose controllers the game reads once the sound is open.
  void UseGamepadLibrary(std::string library) { padLibrary_ = std::move(library); }
  // The controllers are being read (after the sound); none while they are not.
  GamepadInput* gamepads();

  Game& game();
  GameWindow& window();
  // The program's icon from the data folder. The windows get it after their first frame: drawing
  // it at every size the window system asks for would hold the first frame up.
  QIcon icon() const;

 private:
  void OpenAudio();
  void EndFromOutside();
  void SayLanguageFault();

  struct Parts;
  QtDialogs dialogs_;  // before the parts: the game they hold says things through it to the end
  std::unique_ptr<Parts> parts_;
  ProgramFolders folders_;
  std::string mixerLibrary_;
  std::string padLibrary_;
  Language language_ = Language::Japanese;
  QTranslator translator_;
  std::string languageFault_;  // why the language asked for could not be installed, until said
  std::unique_ptr<TerminationSignals> signals_;
  bool ending_ = false;
  bool running_ = false;  // inside Run's event loop
  bool unattended_ = false;
};

}  // namespace orvane
