#include "app/game_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/about_window.h"
#include "app/keypad_keys.h"
#include "app/ranking_window.h"
#include "app/twips.h"
#include "app/window_placement.h"
#include "flow/game.h"
#include "platform/qt/qt_canvas.h"
#include "play/key_map.h"
#include "view/layout.h"

namespace orvane {

namespace {

QLabel* MakeLabel(QWidget* parent, const QString& text, const QFont& font, Qt::Alignment align = Qt::AlignLeft) {
  auto* l = new QLabel(text, parent);
  l->setFont(font);
  l->setAlignment(align | Qt::AlignVCenter);
  return l;
}

const char* const TurnCaptions[12] = {"左(4)",   "右(6)",   "上(8)",    "下(2)",    "奥未(S5)", "奥過(S0)",
                                      "左振(7)", "右振(9)", "左未(S4)", "右未(S6)", "上未(S8)", "下未(S2)"};
const char* const PlaneCaptions[6] = {"xy", "xz", "xw", "yz", "yw", "zw"};

// The step and turn buttons never take the keyboard focus: the keys play the game, and a focus
// ring walked over them by the arrow keys would let Space fire a turn nobody sees. The tooltip
// lists the keys that do the same.
void PrepareMoveButton(QPushButton* button, const Move& move) {
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolTip(QString::fromStdString(KeysForMove(move)));
}

struct LabelPlace {
  int left, top, width;
  bool framed;
};
// The direction labels: facing, left, up, fourth, right, down, opposite of the fourth.
const LabelPlace DirectionLabelPlaces[7] = {{240, 3540, 1455, false}, {120, 4260, 735, false},  {600, 4020, 735, false},
                                            {120, 4800, 1605, true},  {1020, 4260, 735, false}, {600, 4500, 735, false},
                                            {120, 5100, 1575, true}};

}  // namespace

GameWindow::GameWindow(QtCanvas& canvas, Shell& shell, const QIcon& icon)
    : canvas_(canvas), shell_(shell), icon_(icon) {
  setWindowTitle("Orvane");
  setWindowIcon(icon_);
  auto* central = new QWidget(this);
  setCentralWidget(central);
  view_ = new ViewWidget(central);
  menuRule_ = new QFrame(central);
  menuRule_->setFrameShape(QFrame::HLine);
  menuRule_->setFrameShadow(QFrame::Sunken);
  BuildPanel();
  BuildStrip();
  BuildOverlays();
  BuildMenus();
  canvas_.SetShower([this](const QtCanvas& canvas) { view_->Show(canvas); });

  clockTimer_.setInterval(999);
  connect(&clockTimer_, &QTimer::timeout, this, [this] {
    if (game_) game_->TickClock();
  });
  clockTimer_.start();
  tuneTimer_.setInterval(10);
  connect(&tuneTimer_, &QTimer::timeout, this, [this] {
    if (game_) game_->RestartTuneIfEnded();
  });
  tuneTimer_.start();
  frameTimer_.setSingleShot(true);
  frameTimer_.setTimerType(Qt::PreciseTimer);
  connect(&frameTimer_, &QTimer::timeout, this, [this] { ShowDueFrame(); });
  sequenceTimer_.setSingleShot(true);
  connect(&sequenceTimer_, &QTimer::timeout, this, [this] {
    auto step = std::move(nextStep_);
    nextStep_ = nullptr;
    if (step) step();
  });

  qApp->installEventFilter(this);
  setMinimumSize(Px(this, MinOuterWidth) - 16, Px(this, MinOuterHeight) - 46);
  move(Px(this, 1500), Px(this, 1080));
  // The design's client area, made just tall enough that the clock at the foot of the panel shows
  // whole with today's larger fonts and window frames.
  resize(Px(this, 8490), Px(this, 6300) + menuBar()->sizeHint().height());
  FitOnScreen(this);  // a large scale factor or a small screen would push it past the edges

  auto* fullScreen = new QAction(this);
  fullScreen->setShortcut(Qt::Key_F11);
  connect(fullScreen, &QAction::triggered, this, &GameWindow::ToggleFullScreen);
  addAction(fullScreen);
}

// Window frames are known only once the window is on the screen: the first showing fits it again.
void GameWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (placedOnScreen_) return;
  placedOnScreen_ = true;
  QTimer::singleShot(0, this, [this] {
    if (!isFullScreen() && !isMaximized()) FitOnScreen(this);
  });
}

// The window manager makes the window fill the screen; the geometry is set here as well, so that
// a bare X server without one shows full screen too.
void GameWindow::ToggleFullScreen() {
  if (!isFullScreen()) {
    geometryBeforeFullScreen_ = geometry();
    if (screen()) setGeometry(screen()->geometry());  // first: setting the geometry clears the state
    setWindowState(windowState() | Qt::WindowFullScreen);
  } else {
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    setGeometry(geometryBeforeFullScreen_);
  }
}

GameWindow::~GameWindow() { qApp->removeEventFilter(this); }

void GameWindow::BuildPanel() {
  controlPanel_ = new QWidget(centralWidget());
  const QFont stepFont = GothicFont(12);
  const QFont boldFont = GothicFont(12, true);
  for (int i = 0; i < 2; ++i) {
    stepButtons_[i] = new QPushButton(i == 0 ? "前進(5)" : "後退(2)", controlPanel_);
    stepButtons_[i]->setFont(stepFont);
    PrepareMoveButton(stepButtons_[i], i == 0 ? StepDirection::Forward : StepDirection::Back);
    PlaceTwips(stepButtons_[i], this, 0, i == 0 ? 120 : 2640, 1575, 375);
    connect(stepButtons_[i], &QPushButton::clicked, this, [this, i] {
      if (!game_ || sequence_) return;
      game_->Step(i == 0 ? StepDirection::Forward : StepDirection::Back);
      StartFrames();
    });
  }
  for (int i = 0; i < 12; ++i) {
    turnButtons_[i] = new QPushButton(TurnCaptions[i], controlPanel_);
    PrepareMoveButton(turnButtons_[i], TurnAt(i));
    PlaceTwips(turnButtons_[i], this, i % 2 == 0 ? 0 : 780, 480 + 360 * (i / 2), 795, 375);
    connect(turnButtons_[i], &QPushButton::clicked, this, [this, i] {
      if (!game_ || sequence_) return;
      game_->Turn(TurnAt(i));
      StartFrames();
    });
  }
  for (int i = 0; i < 6; ++i)
    PlaceTwips(MakeLabel(controlPanel_, PlaneCaptions[i], boldFont), this, 1560, 480 + 360 * i, 375, 255);
  PlaceTwips(MakeLabel(controlPanel_, "方向", boldFont), this, 0, 3240, 735, 255);
  for (int i = 0; i < 7; ++i) {
    const LabelPlace& p = DirectionLabelPlaces[i];
    directionLabels_[i] = MakeLabel(controlPanel_, "＋方向", GothicFont(9.75, true));
    PlaceTwips(directionLabels_[i], this, p.left, p.top, p.width, 255);
    if (p.framed) {
      directionLabels_[i]->setFrameShape(QFrame::Box);
      directionLabels_[i]->setAutoFillBackground(true);
    }
  }
  PlaceTwips(MakeLabel(controlPanel_, "を向いています。", font(), Qt::AlignRight), this, 540, 3780, 1455, 255);
  PlaceTwips(MakeLabel(controlPanel_, "Time", GothicFont(18, true)), this, 0, 5340, 855, 375);
  clockLabel_ = MakeLabel(controlPanel_, "0:00", GothicFont(18, true), Qt::AlignRight);
  PlaceTwips(clockLabel_, this, 720, 5640, 1095, 375);
}

void GameWindow::BuildStrip() {
  positionStrip_ = new QWidget(centralWidget());
  positionStrip_->setAutoFillBackground(true);
  QPalette pal = positionStrip_->palette();
  pal.setColor(QPalette::Window, Qt::black);
  pal.setColor(QPalette::WindowText, Qt::white);
  positionStrip_->setPalette(pal);
  const QFont f = GothicFont(10.5);
  positionLabel_ = MakeLabel(positionStrip_, "", f);
  PlaceTwips(positionLabel_, this, 0, 0, 3120, 375);
  goalCaption_ = MakeLabel(positionStrip_, "ゴールは", f);
  PlaceTwips(goalCaption_, this, 3120, 0, 1320, 375);
  goalLabel_ = MakeLabel(positionStrip_, "", f);
  PlaceTwips(goalLabel_, this, 4440, 0, GoalLabelWidth, 375);
}

void GameWindow::BuildOverlays() {
  waitNotice_ = new QLabel("Please Wait", view_);
  waitNotice_->setFont(GothicFont(24, true));
  waitNotice_->setAlignment(Qt::AlignCenter);
  waitNotice_->setStyleSheet("QLabel { background: black; color: white; border: 1px solid white; }");
  PlaceTwips(waitNotice_, this, 0, 0, 3000, 735);
  waitNotice_->hide();

  clearPanel_ = new QWidget(view_);
  clearPanel_->setAutoFillBackground(true);
  QPalette pal = clearPanel_->palette();
  pal.setColor(QPalette::Window, Qt::black);
  pal.setColor(QPalette::WindowText, Qt::white);
  clearPanel_->setPalette(pal);
  PlaceTwips(clearPanel_, this, 0, 0, 5895, 2655);
  clearText_ = new QWidget(clearPanel_);
  clearText_->setAttribute(Qt::WA_TransparentForMouseEvents);  // clicks fall through to the panel
  PlaceTwips(clearText_, this, 120, 0, 5655, 2655);
  clearTitle_ = MakeLabel(clearText_, "CLEAR!!", GothicFont(48, true), Qt::AlignHCenter);
  PlaceTwips(clearTitle_, this, 0, 120, 5655, 1320);
  for (int i = 0; i < 2; ++i) {
    auto* l = MakeLabel(clearText_, i == 0 ? "You are great!!" : "Clear time", GothicFont(18), Qt::AlignHCenter);
    PlaceTwips(l, this, 0, 1440 + 375 * i, 5655, 375);
    clearLines_.push_back(l);
  }
  clearPanel_->installEventFilter(this);
  clearPanel_->hide();
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == clearPanel_ && event->type() == QEvent::MouseButtonPress) {
    if (game_ && !sequence_) game_->DismissClearPanel();
    return true;
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || w->window() != this) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Escape && isFullScreen()) {
    ToggleFullScreen();
    return true;
  }
  const auto keypad = KeypadEquivalent(KeyPressFromQt(key->key(), key->modifiers()));
  if (!keypad) return false;
  if (game_ && !sequence_) {
    game_->PressKeypad(keypad->digit, keypad->modified);
    StartFrames();
  }
  return true;
}

// The first frame of a move is on screen: the rest follow by the steady clock.
void GameWindow::StartFrames() {
  if (!game_ || !game_->Animating() || frameTimer_.isActive()) return;
  pacer_.Start(FramePacer::Clock::now());
  ScheduleFrame();
}

void GameWindow::ShowDueFrame() {
  if (!game_ || !game_->Animating()) return;
  const auto now = FramePacer::Clock::now();
  const uint64_t begun = game_->AnimationsBegun();
  game_->ShowFrameDue(pacer_.DueAt(now));
  if (game_->AnimationsBegun() != begun) pacer_.Start(now);  // a queued move began with this frame
  ScheduleFrame();
}

// Wakes when the next frame falls due (a precise timer: X11 without a compositor tells no refresh).
void GameWindow::ScheduleFrame() {
  if (!game_ || !game_->Animating()) {
    frameTimer_.stop();
    return;
  }
  const auto wait = pacer_.DueTime(game_->FramesDrawn()) - FramePacer::Clock::now();
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(wait).count();
  frameTimer_.start(static_cast<int>(std::max<decltype(ms)>(ms, 0)));
}

void GameWindow::Run(const std::function<void()>& handler) {
  if (!game_ || sequence_) return;
  frameTimer_.stop();
  game_->FinishAnimation();
  handler();
  StartFrames();
}

void GameWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  ArrangeControls();
}

void GameWindow::ArrangeControls() {
  const Size outer{Twips(this, frameGeometry().width()), Twips(this, frameGeometry().height())};
  if (const auto bigger = EnlargeToMinimum(outer)) {
    resize(width() + Px(this, bigger->w - outer.w), height() + Px(this, bigger->h - outer.h));
    return;
  }
  const int menuHeight = menuBar()->isVisible() ? menuBar()->height() : menuBar()->sizeHint().height();
  const Size inner{Twips(this, width()), Twips(this, height() - menuHeight)};
  const auto l = ArrangeWindow(outer, inner);
  if (!l) return;  // minimised: keep the controls where they are
  controlPanel_->setGeometry(Px(this, l->panelLeft), Px(this, 120), Px(this, l->panelWidth), Px(this, 6135));
  goalCaption_->setVisible(l->goalCaptionVisible);
  goalLabel_->move(Px(this, l->goalLeft), 0);
  positionStrip_->setGeometry(0, Px(this, l->stripTop), Px(this, l->stripWidth), Px(this, StripHeight));
  if (game_) game_->UpdatePositionLabel();
  menuRule_->setGeometry(0, 0, Px(this, l->lineRight), 2);
  view_->setGeometry(0, Px(this, l->viewTop), Px(this, l->viewWidth), Px(this, l->viewHeight));
  ResizeCanvasToDevicePixels();
  if (game_) {
    frameTimer_.stop();
    game_->FinishAnimation();
    game_->Redraw();
  }
  CentreOverlays();
  positionStrip_->raise();
  menuRule_->raise();
}

// The view is drawn at the screen's full resolution: on a scaled screen (device pixel ratio above 1)
// the canvas has the view's size in device pixels, and the renderers simply see a larger picture.
void GameWindow::ResizeCanvasToDevicePixels() {
  const qreal ratio = view_->devicePixelRatioF();
  canvas_.Resize(static_cast<int>(std::lround(view_->width() * ratio)),
                 static_cast<int>(std::lround(view_->height() * ratio)), ratio);
}

void GameWindow::CentreOverlays() {
  const int h = view_->height();
  waitNotice_->move(CentreIn(view_->width(), waitNotice_->width()), CentreIn(h, waitNotice_->height()));
  clearPanel_->move(CentreIn(view_->width(), clearPanel_->width()), CentreIn(h, clearPanel_->height()));
}

void GameWindow::After(int ms, std::function<void()> step) {
  nextStep_ = std::move(step);
  sequenceTimer_.start(ms);
}

void GameWindow::SetInputBlocked(bool blocked) {
  sequence_ = blocked;
  menuBar()->setEnabled(!blocked);
  controlPanel_->setEnabled(!blocked);
}

void GameWindow::closeEvent(QCloseEvent* event) {
  sequenceTimer_.stop();
  nextStep_ = nullptr;
  frameTimer_.stop();
  clockTimer_.stop();
  tuneTimer_.stop();
  if (game_) game_->WindowClosing();
  if (ranking_) ranking_->close();
  if (about_) about_->close();
  event->accept();
}

}  // namespace orvane
