#include "app/self_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <cstdio>

#include "app/game_window.h"
#include "flow/game.h"
#include "platform/sdl/mixer_library.h"

namespace orvane {
namespace {

bool Report(const char* what, bool passed) {
  std::printf("%s: %s\n", what, passed ? "ok" : "FAILED");
  return passed;
}

bool AllDataFilesThere(const QString& dataFolder) {
  for (const QString& name : DataFileNames()) {
    if (!QFileInfo(QDir(dataFolder).filePath(name)).isFile()) return false;
  }
  return true;
}

// A drawn maze has walls in several shades; an undrawn view is one flat colour.
bool LooksDrawn(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 4) {
    for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
  }
  return colours.size() >= 3;
}

}  // namespace

int RunSelfCheck(Program& program, const ProgramFolders& folders) {
  const auto text = [](const std::string& s) { return s.c_str(); };
  std::printf("layout: %s\n", folders.layout == Layout::Installed ? "installed" : "portable");
  std::printf("data: %s\n", qPrintable(folders.data));
  std::printf("settings: %s\nprogress: %s\nhelp: %s\n", text(folders.game.settings), text(folders.game.progress),
              text(folders.game.helpPage));
  bool ok = Report("data files", AllDataFilesThere(folders.data));
  ok &= Report("icon", !program.icon().pixmap(32).isNull());
  // Loaded at run time, not linked: a missing library would otherwise only make the game silent.
  const std::string mixerFailure = MixerLibraryFailure();
  ok &= Report("sound library", mixerFailure.empty());
  if (!mixerFailure.empty()) std::printf("  %s\n", mixerFailure.c_str());
  // A file the game finds damaged or cannot use is said on the error output: no box waits here.
  program.RunUnattended();
  program.Begin(Mode::Tower);
  const World& world = program.game().world();
  ok &= Report("maze", world.Cell(world.stairs) == CellGoal);  // a floor with its staircase
  ok &= Report("drawing", LooksDrawn(program.window().view()->grab().toImage()));
  program.window().close();  // saves the settings, as closing the window always does
  ok &= Report("settings saved",
               QFileInfo(QDir(QFile::decodeName(folders.game.settings.c_str())).filePath("Orvane.ini")).isFile());
  return ok ? 0 : 1;
}

}  // namespace orvane
