// The game's start-up as the player sees it after choosing a mode: the game window with its first
// maze, through the same Program as the game. Prints first_frame_ms and exits at the first frame.
//   game_first_frame [practice|tower]   (run in a scratch folder: the tower reads its file there)
#include <QApplication>
#include <QDir>
#include <cstring>

#include "app/game_window.h"
#include "app/start.h"
#include "first_paint.h"

int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  QApplication app(argc, argv);
  const bool tower = argc > 1 && std::strcmp(argv[1], "tower") == 0;
  orvane::Program program(QCoreApplication::applicationDirPath(), QDir::currentPath());
  program.Begin(tower ? orvane::Mode::Tower : orvane::Mode::Practice);
  orvane::ExitAfterFirstPaint exit(program.window().view(), start);
  return app.exec();
}
