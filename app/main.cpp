// Orvane: title, then the game window with its first maze; the event loop does the rest.
#include <QApplication>
#include <QDir>

#include "app/app_id.h"
#include "app/command_line.h"
#include "app/self_check.h"
#include "app/start.h"

namespace {

// Converts each argument from the local 8-bit encoding, keeping argv's order with the program's
// path first.
QStringList ArgumentsOf(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  // Read before QApplication: help and version need no display.
  const orvane::CommandLine line = orvane::ReadCommandLine(ArgumentsOf(argc, argv));
  // Only Play and SelfCheck go on to build a QApplication; any other action is answered here and
  // its status returned.
  const bool check = line.action == orvane::CommandAction::SelfCheck;
  if (line.action != orvane::CommandAction::Play && !check) return orvane::Answer(line);
  QApplication app(argc, argv);
  app.setApplicationName("Orvane");
  QGuiApplication::setDesktopFileName(orvane::AppId);
  const orvane::ProgramFolders folders =
      orvane::ChooseFolders(QCoreApplication::applicationDirPath(), QDir::currentPath(),
                            orvane::PlayerDataFolder(orvane::DataFolderEnvironment::OfThisProcess()));
  // Left empty when the command line names no language; a code LanguageNamed does not know becomes
  // Japanese.
  std::optional<orvane::Language> language;
  if (!line.language.isEmpty()) language = orvane::LanguageNamed(line.language);
  orvane::Program program(folders, language);
  program.EndOnTerminationSignals();
  // The self-check runs once the Program is built, without showing the title.
  if (check) return orvane::RunSelfCheck(program, folders);
  const orvane::Mode mode = program.ShowTitle();
  // Quitting at the title, or a Begin that fails, ends the run with status 0.
  if (mode == orvane::Mode::Quit || !program.Begin(mode)) return 0;
  return program.Run();
}
