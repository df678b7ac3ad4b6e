// Starts the game without the title, plays a few keypad keys and saves the game window as a PNG.
//   screenshot practice|tower OUT.png [KEYS]   KEYS: keypad digits, "s" before a digit holds Shift,
//                                              "g<dim><grade>" builds a practice maze (e.g. g32),
//                                              "c" shows the clear panel; "r" and "a" also save
//                                              the ranking table and the About box (OUT_ranking.png,
//                                              OUT_about.png)
// Runs headless (QT_QPA_PLATFORM=offscreen) or under xvfb-run. Files go to a scratch folder.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/game_window.h"
#include "app/start.h"
#include "flow/game.h"
#include "testkit/temp_folder.h"

namespace {

// The folder the game runs in and writes to; none, with the reason said, when it cannot be made.
std::unique_ptr<orvane::TempFolder> MakeScratch() {
  try {
    return std::make_unique<orvane::TempFolder>();
  } catch (const std::filesystem::filesystem_error& e) {
    std::fprintf(stderr, "screenshot: %s\n", e.what());
    return nullptr;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 3 || (QString(argv[1]) != "practice" && QString(argv[1]) != "tower")) {
    std::fprintf(stderr, "usage: screenshot practice|tower OUT.png [KEYS]\n");
    return 2;
  }
  const std::unique_ptr<orvane::TempFolder> folder = MakeScratch();
  if (!folder) return 1;
  const QDir scratch(folder->Path());
  QDir::setCurrent(scratch.path());
  orvane::Program program(QCoreApplication::applicationDirPath(), scratch.path());
  program.Begin(QString(argv[1]) == "tower" ? orvane::Mode::Tower : orvane::Mode::Practice);
  orvane::GameWindow& window = program.window();
  orvane::Game& game = program.game();
  const QString keys = argc > 3 ? argv[3] : "";
  for (int i = 0; i < keys.size(); ++i) {
    if (keys[i] == 'g') {
      // g<dim 2..4><grade 1..4>: anything else is a mistake in the command, not a maze.
      const int dim = i + 1 < keys.size() ? keys[i + 1].digitValue() : -1;
      const int grade = i + 2 < keys.size() ? keys[i + 2].digitValue() : -1;
      if (dim < 2 || dim > 4 || grade < 1 || grade > 4) {
        std::fprintf(stderr, "screenshot: \"g\" takes a dimension 2..4 and a grade 1..4, as in g32\n");
        return 2;
      }
      game.SelectDimension(*orvane::DimensionFromNumber(dim - 1));
      game.NewRandomMaze(*orvane::GradeFromIndex(grade - 1));
      i += 2;
      continue;
    }
    if (keys[i] == 'r' || keys[i] == 'a') {
      const bool ranking = keys[i] == 'r';
      if (ranking) game.OpenRankingTable();
      else window.ShowAbout();
      QTest::qWait(100);
      QWidget* w = ranking ? static_cast<QWidget*>(window.rankingWindow()) : window.aboutWindow();
      const QString name = QString(argv[2]).replace(".png", ranking ? "_ranking.png" : "_about.png");
      std::printf("%s: %s\n", qPrintable(name), w && w->grab().save(name) ? "saved" : "not saved");
      continue;
    }
    if (keys[i] == 'c') {
      window.ShowClearPanel(game.words().ClearTimeText(95));
      continue;
    }
    const bool shift = keys[i] == 's' && i + 1 < keys.size();
    if (shift) ++i;
    if (!keys[i].isDigit()) continue;
    QTest::keyClick(&window, static_cast<Qt::Key>(Qt::Key_0 + keys[i].digitValue()),
                    shift ? Qt::KeypadModifier | Qt::ShiftModifier : Qt::KeypadModifier);
    while (game.moves().Animating()) game.ShowFrameDue(game.moves().FramesDrawn());
  }
  QTest::qWait(200);
  const bool ok = window.grab().save(argv[2]);
  std::printf("%s: %s\n", argv[2], ok ? "saved" : "not saved");
  return ok ? 0 : 1;
}
