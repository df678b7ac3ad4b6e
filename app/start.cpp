#include "app/start.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>

#include "app/game_window.h"
#include "app/title_window.h"
#include "flow/game.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_shell.h"
#include "platform/sdl/sdl_audio.h"

namespace orvane {

struct Program::Parts {
  explicit Parts(const QIcon& icon) : audio([] { QApplication::beep(); }), window(canvas, shell, icon) {}
  QtCanvas canvas{1, 1};
  SdlAudio audio;
  QtShell shell;
  QtDialogs dialogs;
  QtClock clock;
  QtBeep beep;
  GameWindow window;
  std::unique_ptr<Game> game;
};

Program::Program(ProgramFolders folders)
    : folders_(std::move(folders)), icon_(QDir(folders_.data).filePath("orvane_icon.svg")) {}

Program::Program(const QString& programDir, const QString& workDir) : Program(PortableFolders(programDir, workDir)) {}

Program::~Program() = default;

Game& Program::game() { return *parts_->game; }
GameWindow& Program::window() { return parts_->window; }

Mode Program::ShowTitle() {
  TitleWindow title(icon_, QDir(folders_.data).filePath("tower_button.svg"));
  Mode mode = Mode::ChoosingMode;
  QEventLoop wait;
  QObject::connect(&title, &TitleWindow::chosen, &wait, [&](Mode choice) {
    mode = choice;
    wait.quit();
  });
  title.show();
  wait.exec();
  return mode;
}

void Program::Begin(Mode mode) {
  parts_ = std::make_unique<Parts>(icon_);
  Parts& p = *parts_;
  p.dialogs.SetParent(&p.window);
  QString folderError;
  if (!MakeWritableFolders(folders_.game, folderError)) p.dialogs.Message("Orvane", folderError.toStdString());
  p.game = std::make_unique<Game>(
      GamePorts{p.canvas, p.audio.music(), p.audio.waves(), p.shell, p.dialogs, p.clock, p.beep, p.window},
      folders_.game);
  p.window.Attach(p.game.get());
  Game& g = *p.game;
  g.Startup();
  g.ChooseMode(mode);
  parts_->window.show();
  g.WindowShown();
  g.BuildFirstMaze();
}

}  // namespace orvane
