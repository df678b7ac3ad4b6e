// The program's command line. "--help" and "--version" answer and quit before any window (or
// display) is needed; an unknown option or a stray argument is an error with exit code 2. Qt's own
// options (-platform, -style, -geometry, ...) are let through for QApplication to take.
#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

enum class CommandAction {
  Play,         // the title, then the game
  SelfCheck,    // start the tower unattended, check it came up and quit (used by the tests)
  ShowHelp,     // print the options, exit 0
  ShowVersion,  // print the version, exit 0
  Fail,         // print the error, exit 2
};

struct CommandLine {
  CommandAction action = CommandAction::Play;
  QString text;      // the help, the version line or the error, ready for the terminal
  QString language;  // "ja" or "en" from --lang, for this run only; empty when not given
};

inline constexpr int UsageErrorExitCode = 2;

// arguments: the whole command line, the program's name first, exactly as the system gave it.
CommandLine ReadCommandLine(const QStringList& arguments);

// Prints an answer (an error to stderr, the rest to stdout) and returns the exit code.
int Answer(const CommandLine& line);

}  // namespace orvane
