// Orvane: title, then the game window with its first maze; the event loop does the rest.
#include <QApplication>
#include <QDir>

#include "app/start.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("Orvane");
  orvane::Program program(QCoreApplication::applicationDirPath(), QDir::currentPath());
  const orvane::Mode mode = program.ShowTitle();
  if (mode == orvane::Mode::Quit) return 0;
  program.Begin(mode);
  return app.exec();
}
