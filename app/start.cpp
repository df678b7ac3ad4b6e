#include "app/start.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>

#include "app/form1.h"
#include "app/title_window.h"
#include "flow/game.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_shell.h"
#include "platform/sdl/sdl_audio.h"

namespace orvane {

struct Program::Parts {
  explicit Parts(const QIcon& icon) : audio([] { QApplication::beep(); }), form(canvas, shell, icon) {}
  QtCanvas canvas{1, 1};
  SdlAudio audio;
  QtShell shell;
  QtDialogs dialogs;
  QtClock clock;
  QtBeep beep;
  Form1 form;
  std::unique_ptr<Game> game;
};

Program::Program(const QString& programDir, const QString& workDir)
    : programDir_(programDir), workDir_(workDir), icon_(QDir(programDir).filePath("orvane_icon.svg")) {}

Program::~Program() = default;

Game& Program::game() { return *parts_->game; }
Form1& Program::form() { return parts_->form; }

int Program::ShowTitle() {
  TitleWindow title(icon_, QDir(programDir_).filePath("tower_button.svg"));
  int mode = -2;
  QEventLoop wait;
  QObject::connect(&title, &TitleWindow::chosen, &wait, [&](int m) {
    mode = m;
    wait.quit();
  });
  title.show();
  wait.exec();
  return mode;
}

void Program::Begin(int mode) {
  parts_ = std::make_unique<Parts>(icon_);
  Parts& p = *parts_;
  p.dialogs.SetParent(&p.form);
  p.game = std::make_unique<Game>(
      GamePorts{p.canvas, p.audio.music(), p.audio.waves(), p.shell, p.dialogs, p.clock, p.beep, p.form},
      programDir_.toStdString(), workDir_.toStdString());
  p.form.Attach(p.game.get());
  Game& g = *p.game;
  g.Startup();
  g.ChooseMode(static_cast<int16_t>(mode));
  parts_->form.show();
  g.Form_Load();
  g.BuildFirstMaze();
}

}  // namespace orvane
