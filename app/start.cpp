#include "app/start.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <thread>

#include "app/game_window.h"
#include "app/gamepad_input.h"
#include "app/japanese_buttons.h"
#include "app/shutdown.h"
#include "app/title_window.h"
#include "files/paths.h"
#include "flow/game.h"
#include "flow/player_words.h"
#include "platform/audio_relay.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_shell.h"
#include "platform/qt/qt_signals.h"
#include "platform/qt/qt_wait_room.h"
#include "platform/qt/qt_words.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_gamepads.h"

namespace orvane {

namespace {

// Calls `then` once, after the watched widget's first paint has reached the screen.
class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QWidget* watched, std::function<void()> then) : QObject(watched), then_(std::move(then)) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && then_)
      QTimer::singleShot(0, parent(), std::exchange(then_, nullptr));  // after the flush to the screen
    return false;
  }

 private:
  std::function<void()> then_;
};

}  // namespace

struct Program::Parts {
  Parts() : window(canvas, shell, QIcon()) {}
  ~Parts() {
    if (opener.joinable()) opener.join();
    if (sdl) sdl->SetTuneStopped(nullptr);  // the window it tells goes before the audio
  }
  QtCanvas canvas{1, 1};
  // The game talks to the relay; the sound device opens on the opener thread after the first
  // frame (it can take a tenth of a second, and loading the tune longer) and is handed over here.
  AudioRelay audio;
  std::unique_ptr<SdlAudio> sdl;
  std::unique_ptr<SdlAudio> opened;  // written by the opener, taken over on this thread
  std::thread opener;
  QtShell shell;
  QtClock clock;
  QtBeep beep;
  QtWords words;
  QtWaitRoom waits;
  GameWindow window;
  std::unique_ptr<Game> game;
  // The controllers start on the opener thread too, after the sound: SDL starts one part at a time.
  std::unique_ptr<SdlGamepads> pads, openedPads;
  std::unique_ptr<GamepadInput> padInput;  // goes first: it talks to the window and the pads
};

Program::Program(ProgramFolders folders, std::optional<Language> language)
    : folders_(std::move(folders)), mixerLibrary_(MixerLibraryName), padLibrary_(SdlLibraryName) {
  language_ = language ? *language : StoredLanguage(folders_.game.settings);
  // Without a usable translation the game speaks Japanese, and says why once it can show a box.
  if (!InstallLanguage(language_, folders_.data, translator_)) {
    if (language_ == Language::English) {
      languageFault_ = TranslationMissingText(QDir(folders_.data).filePath(EnglishTranslationFile).toStdString());
      InstallLanguage(Language::Japanese, folders_.data, translator_);  // はい/いいえ on the boxes too
    }
    language_ = Language::Japanese;
  }
  folders_.game.helpPage = HelpPageIn(language_, folders_.game.helpPage);
}

Program::Program(const QString& programDir, const QString& workDir) : Program(PortableFolders(programDir, workDir)) {}

Program::~Program() = default;

Game& Program::game() { return *parts_->game; }
GameWindow& Program::window() { return parts_->window; }
QIcon Program::icon() const { return QIcon(QDir(folders_.data).filePath("orvane_icon.svg")); }

// Said before the first window, in both languages: the player asked for one the game cannot speak.
void Program::SayLanguageFault() {
  if (languageFault_.empty()) return;
  dialogs_.Message(BoxCaption, std::exchange(languageFault_, std::string()));
}

Mode Program::ShowTitle() {
  SayLanguageFault();
  if (ending_) return Mode::Quit;
  TitleWindow title(QIcon(), QDir(folders_.data).filePath("tower_button.svg"));
  new AfterFirstPaint(&title, [this, &title] { title.setWindowIcon(icon()); });
  Mode mode = Mode::ChoosingMode;
  QEventLoop wait;
  QObject::connect(&title, &TitleWindow::chosen, &wait, [&](Mode choice) {
    mode = choice;
    wait.quit();
  });
  title.show();
  wait.exec();
  return ending_ ? Mode::Quit : mode;
}

void Program::EndOnTerminationSignals() {
  signals_ = std::make_unique<TerminationSignals>();
  QObject::connect(signals_.get(), &TerminationSignals::received, signals_.get(), [this] { EndFromOutside(); });
}

void Program::EndFromOutside() {
  ending_ = true;
  if (parts_) parts_->waits.StopWaiting();  // first: a wait for another game's lock may be what runs now
  dialogs_.StopAsking();
  CloseAllWindows();
  // The start-up is not in the event loop yet: it sees ending_ after the box it waits on.
  if (running_) QCoreApplication::exit(0);
}

// Each box of the start-up runs an event loop, in which a termination signal may arrive: after each
// one the start-up looks whether the game is to end.
bool Program::Begin(Mode mode) {
  if (ending_) return false;
  parts_ = std::make_unique<Parts>();
  Parts& p = *parts_;
  dialogs_.SetParent(&p.window);
  if (unattended_) dialogs_.StopAsking();
  SayLanguageFault();
  if (ending_) return false;
  QString folderError;
  if (!MakeWritableFolders(folders_.game, folderError)) dialogs_.Message("Orvane", folderError.toStdString());
  if (ending_) return false;
  p.game = std::make_unique<Game>(
      GamePorts{p.canvas, p.audio, p.audio, p.shell, dialogs_, p.clock, p.beep, p.window, p.words, p.waits},
      folders_.game);
  p.window.SetRunningLanguage(language_);
  p.window.Attach(p.game.get());
  Game& g = *p.game;
  g.Startup();
  p.window.TakeStoredSettings();
  g.ChooseMode(mode);
  if (ending_) return false;
  p.window.show();
  g.Begin();
  if (ending_) return false;  // the signal closed the window, which saved
  new AfterFirstPaint(p.window.view(), [this] {
    OpenAudio();
    parts_->window.SetIcon(icon());
  });
  return true;
}

int Program::Run() {
  if (ending_) return 0;
  running_ = true;
  const int code = QApplication::exec();
  running_ = false;
  return code;
}

void Program::OpenAudio() {
  Parts& p = *parts_;
  if (p.opener.joinable() || p.sdl) return;
  const std::string tune = p.audio.WantedTune().value_or(JoinPath(folders_.game.tune, TuneFile));
  p.opener = std::thread([this, &p, tune, library = mixerLibrary_, padLibrary = padLibrary_] {
    auto audio = std::make_unique<SdlAudio>([] { QApplication::beep(); }, library.c_str());
    audio->PreloadTune(tune);
    audio->LeaveThread();
    p.opened = std::move(audio);
    p.openedPads = std::make_unique<SdlGamepads>(padLibrary.c_str());
    QMetaObject::invokeMethod(
        &p.window,
        [this, &p, library] {
          p.opener.join();
          p.sdl = std::move(p.opened);
          p.pads = std::move(p.openedPads);
          p.padInput = std::make_unique<GamepadInput>(*p.pads, p.window);
          p.audio.Attach(p.sdl->music(), p.sdl->waves());
          // The tune's end comes on the mixer's thread; the loop runs here.
          p.sdl->SetTuneStopped([&p] {
            QMetaObject::invokeMethod(
                &p.window, [&p] { p.window.TuneEnded(); }, Qt::QueuedConnection);
          });
          // Said, not silent: without the library the game would otherwise just never make a sound.
          if (!p.sdl->LibraryFailure().empty())
            dialogs_.Message(BoxCaption, p.game->words().SoundLibraryMissingText(library, p.sdl->LibraryFailure()));
        },
        Qt::QueuedConnection);
  });
}

bool Program::AudioReady() const { return parts_ && parts_->audio.Attached(); }

GamepadInput* Program::gamepads() { return parts_ ? parts_->padInput.get() : nullptr; }

}  // namespace orvane
