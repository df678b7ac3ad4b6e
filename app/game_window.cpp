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
#include "app/fonts.h"
#include "app/key_dialog.h"
#include "app/key_events.h"
#include "app/move_captions.h"
#include "app/ranking_window.h"
#include "app/twips.h"
#include "app/window_placement.h"
#include "flow/game.h"
#include "platform/qt/qt_canvas.h"
#include "play/key_map.h"
#include "view/layout.h"
#include "view/window_places.h"

namespace orvane {

namespace {

QLabel* MakeLabel(QWidget* parent, const QString& text, const QFont& font, Qt::Alignment align = Qt::AlignLeft) {
  auto* l = new QLabel(text, parent);
  l->setFont(font);
  l->setAlignment(align | Qt::AlignVCenter);
  return l;
}

const char* const PlaneCaptions[6] = {"xy", "xz", "xw", "yz", "yw", "zw"};

// Fonts of the panel and the strip, in points.
constexpr double StepFontPoints = 12, PlaneFontPoints = 12, DirectionFontPoints = 9.75, ClockFontPoints = 18;
constexpr double StripFontPoints = 10.5, WaitFontPoints = 24, ClearTitlePoints = 48, ClearLinePoints = 18;
// Labels 3 and 6 are framed colour swatches: what lies along the fourth view axis.
constexpr bool DirectionLabelFramed[7] = {false, false, false, true, false, false, true};
// The clock label's period. Standing still, it is the only timer that runs: the tune's end is told
// by the sound side (TuneEnded), and each tick looks once more in case that word never came.
constexpr int ClockTickMs = 999;
// The minimum client size is the minimum outer size less a typical frame and caption, in pixels.
constexpr int FrameAllowanceX = 16, FrameAllowanceY = 46;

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
  canvas_.SetShower(
      [this](const QtCanvas& canvas, const std::optional<QRegion>& changed) { view_->Show(canvas, changed); });
  view_->AfterPaint([this] { ViewPainted(); });

  clockTimer_.setInterval(ClockTickMs);
  connect(&clockTimer_, &QTimer::timeout, this, [this] {
    if (!game_) return;
    game_->ShowElapsedTime();
    game_->RestartTuneIfEnded();
    emit secondPassed();
  });
  clockTimer_.start();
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
  setMinimumSize(Px(this, MinOuterWidth) - FrameAllowanceX, Px(this, MinOuterHeight) - FrameAllowanceY);
  move(Px(this, window_places::WindowLeft), Px(this, window_places::WindowTop));
  resize(Px(this, window_places::ClientWidth), Px(this, window_places::ClientHeight) + menuBar()->sizeHint().height());
  FitOnScreen(this);  // a large scale factor or a small screen would push it past the edges

  fullScreenAction_ = new QAction(this);
  connect(fullScreenAction_, &QAction::triggered, this, &GameWindow::ToggleFullScreen);
  addAction(fullScreenAction_);
  sharedActions_ << fullScreenAction_;
  UseKeys(keys_);
}

// Window frames are known only once the window manager has framed the window, some time after
// the first showing: the window is fitted again then, frame counted, so its foot stays on screen.
void GameWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (placedOnScreen_) return;
  placedOnScreen_ = true;
  awaitingFrame_ = true;
  QTimer::singleShot(0, this, [this] { FitOnceFramed(); });
}

void GameWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (awaitingFrame_) FitOnceFramed();
}

void GameWindow::FitOnceFramed() {
  if (!awaitingFrame_ || isFullScreen() || isMaximized()) return;
  FitOnScreen(this);
  if (frameGeometry().size() != size()) awaitingFrame_ = false;  // the frame is counted: done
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

void GameWindow::SetIcon(const QIcon& icon) {
  icon_ = icon;
  setWindowIcon(icon_);
}

void GameWindow::BuildPanel() {
  namespace places = window_places;
  controlPanel_ = new QWidget(centralWidget());
  const QFont stepFont = GothicFont(StepFontPoints);
  const QFont boldFont = GothicFont(PlaneFontPoints, true);
  for (int i = 0; i < 2; ++i) {
    const StepDirection direction = i == 0 ? StepDirection::Forward : StepDirection::Back;
    stepButtons_[i] = new QPushButton(ButtonCaption(direction), controlPanel_);
    stepButtons_[i]->setFont(stepFont);
    stepButtons_[i]->setFocusPolicy(Qt::NoFocus);
    PlaceTwips(stepButtons_[i], this, i == 0 ? places::ForwardButton : places::BackButton);
    connect(stepButtons_[i], &QPushButton::clicked, this, [this, direction] { Submit(direction); });
  }
  for (int i = 0; i < TurnCount; ++i) {
    TwipRect place = places::FirstTurnButton;
    place.left += (i % 2) * places::TurnColumnStep;
    place.top += (i / 2) * places::TurnRowStep;
    turnButtons_[i] = new QPushButton(ButtonCaption(TurnAt(i)), controlPanel_);
    turnButtons_[i]->setFocusPolicy(Qt::NoFocus);
    PlaceTwips(turnButtons_[i], this, place);
    connect(turnButtons_[i], &QPushButton::clicked, this, [this, i] { Submit(TurnAt(i)); });
  }
  for (int i = 0; i < 6; ++i) {
    TwipRect place = places::FirstPlaneLabel;
    place.top += i * places::TurnRowStep;
    PlaceTwips(MakeLabel(controlPanel_, PlaneCaptions[i], boldFont), this, place);
  }
  PlaceTwips(MakeLabel(controlPanel_, tr("方向"), boldFont), this, places::DirectionCaption);
  for (int i = 0; i < 7; ++i) {
    directionLabels_[i] = MakeLabel(controlPanel_, tr("＋方向"), GothicFont(DirectionFontPoints, true));
    PlaceTwips(directionLabels_[i], this, places::DirectionLabels[i]);
    if (DirectionLabelFramed[i]) {
      directionLabels_[i]->setFrameShape(QFrame::Box);
      directionLabels_[i]->setAutoFillBackground(true);
    }
  }
  PlaceTwips(MakeLabel(controlPanel_, tr("を向いています。"), font(), Qt::AlignRight), this, places::FacingSuffix);
  PlaceTwips(MakeLabel(controlPanel_, tr("Time"), GothicFont(ClockFontPoints, true)), this, places::TimeCaption);
  clockLabel_ = MakeLabel(controlPanel_, "0:00", GothicFont(ClockFontPoints, true), Qt::AlignRight);
  PlaceTwips(clockLabel_, this, places::Clock);
}

// A step or turn from a button or a key: the game runs it, the window paces its frames.
void GameWindow::Submit(const Move& move) {
  if (!game_ || sequence_) return;
  game_->Submit(move);
  StartFrames();
}

void GameWindow::BuildStrip() {
  positionStrip_ = new QWidget(centralWidget());
  positionStrip_->setAutoFillBackground(true);
  QPalette pal = positionStrip_->palette();
  pal.setColor(QPalette::Window, Qt::black);
  pal.setColor(QPalette::WindowText, Qt::white);
  positionStrip_->setPalette(pal);
  const QFont f = GothicFont(StripFontPoints);
  positionLabel_ = MakeLabel(positionStrip_, "", f);
  PlaceTwips(positionLabel_, this, window_places::PositionLabel);
  goalCaption_ = MakeLabel(positionStrip_, tr("ゴールは"), f);
  PlaceTwips(goalCaption_, this, window_places::GoalCaption);
  goalLabel_ = MakeLabel(positionStrip_, "", f);
  PlaceTwips(goalLabel_, this, window_places::GoalLabel);
}

void GameWindow::BuildOverlays() {
  waitNotice_ = new QLabel(tr("Please Wait"), view_);
  waitNotice_->setFont(GothicFont(WaitFontPoints, true));
  waitNotice_->setAlignment(Qt::AlignCenter);
  waitNotice_->setStyleSheet("QLabel { background: black; color: white; border: 1px solid white; }");
  PlaceTwips(waitNotice_, this, window_places::WaitNotice);
  waitNotice_->hide();

  clearPanel_ = new QWidget(view_);
  clearPanel_->setAutoFillBackground(true);
  QPalette pal = clearPanel_->palette();
  pal.setColor(QPalette::Window, Qt::black);
  pal.setColor(QPalette::WindowText, Qt::white);
  clearPanel_->setPalette(pal);
  PlaceTwips(clearPanel_, this, window_places::ClearPanel);
  clearText_ = new QWidget(clearPanel_);
  clearText_->setAttribute(Qt::WA_TransparentForMouseEvents);  // clicks fall through to the panel
  PlaceTwips(clearText_, this, window_places::ClearText);
  clearTitle_ = MakeLabel(clearText_, tr("CLEAR!!"), GothicFont(ClearTitlePoints, true), Qt::AlignHCenter);
  PlaceTwips(clearTitle_, this, window_places::ClearTitle);
  for (int i = 0; i < 2; ++i) {
    auto* l = MakeLabel(clearText_, i == 0 ? tr("You are great!!") : tr("Clear time"), GothicFont(ClearLinePoints),
                        Qt::AlignHCenter);
    TwipRect place = window_places::FirstClearLine;
    place.top += i * place.height;
    PlaceTwips(l, this, place);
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
  // The game's keys act on the game from the map window as well: it never takes them over.
  if (!w || (w->window() != this && w->window() != map_)) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Escape && isFullScreen() && w->window() == this) {
    ToggleFullScreen();
    return true;
  }
  if (key->key() == Qt::Key_Backspace && key->modifiers() == Qt::NoModifier) {
    Undo();
    return true;
  }
  std::optional<Move> move;
  const KeyPress press = KeyPressFromQt(key->key(), key->modifiers());
  if (press.onKeypad) {
    if (!KeypadEquivalent(press)) return false;
    move = MoveForKey(press);  // a keypad key of the game's: 1 and 3 do nothing, yet are the game's
  } else if (!press.ctrl && !press.alt) {
    move = MoveForMainKey(keys_, PortableKeyName(physicalKeys_->KeyOf(*key), Qt::NoModifier), press.shift);
    if (!move) return false;  // not a key of the game's: menus and shortcuts have it
  } else {
    return false;
  }
  if (move) Submit(*move);
  return true;
}

void GameWindow::TakeStoredSettings() {
  if (!game_) return;
  UseKeys(game_->StoredKeys());
  ShowLanguages();
}

QPushButton* GameWindow::MoveButton(const Move& move) const {
  if (move == Move{StepDirection::Forward}) return stepButtons_[0];
  if (move == Move{StepDirection::Back}) return stepButtons_[1];
  return turnButtons_[static_cast<size_t>(TurnIndex(std::get<TurnId>(move)))];
}

QString GameWindow::MoveButtonTip(const Move& move) const { return MoveButton(move)->toolTip(); }

// Every key that makes a button's move, keypad first, the controller's last while one is attached:
// "テンキー 5 ・ W ・ ↑ ・ パッド A" ("Keypad 5 / W / ↑ / Pad A").
void GameWindow::UseKeys(const KeyBindings& keys) {
  keys_ = keys;
  const auto tip = [this](const Move& move) {
    QStringList names;
    if (const auto keypad = KeypadKeyForMove(move))
      names << (keypad->modified ? QStringLiteral("Shift+") : QString()) + tr("テンキー %1").arg(keypad->digit);
    for (const std::string& k : MainKeysForMove(keys_, move)) names << KeyNameForPlayer(k);
    if (padAttached_) names << tr("パッド %1").arg(QString::fromStdString(PadControlName(PadControlForMove(move))));
    return KeyList(names);
  };
  stepButtons_[0]->setToolTip(tip(StepDirection::Forward));
  stepButtons_[1]->setToolTip(tip(StepDirection::Back));
  for (int i = 0; i < TurnCount; ++i) turnButtons_[i]->setToolTip(tip(TurnAt(i)));
  const auto shortcut = [](const std::string& key) {
    return QKeySequence::fromString(QString::fromStdString(key), QKeySequence::PortableText);
  };
  if (mapAction_) mapAction_->setShortcut(shortcut(keys_[KeyAction::Map]));
  if (markAction_) markAction_->setShortcut(shortcut(keys_[KeyAction::Mark]));
  fullScreenAction_->setShortcut(shortcut(keys_[KeyAction::FullScreen]));
  if (map_) map_->ShowKeys(keys_);
}

void GameWindow::UseKeyboardLayout(std::unique_ptr<KeyboardLayout> layout) {
  physicalKeys_ = std::make_unique<PhysicalKeys>(std::move(layout));
}

void GameWindow::OpenKeyDialog() {
  KeyDialog dialog(keys_, this, physicalKeys_.get());
  if (dialog.exec() == QDialog::Accepted) KeepKeys(dialog.keys());
}

void GameWindow::KeepKeys(const KeyBindings& keys) {
  if (keys == keys_) return;
  UseKeys(keys);
  if (game_) game_->SaveKeys(keys_);
}

// The first frame of a move is on screen: the rest follow by the steady clock.
void GameWindow::StartFrames() {
  if (!game_ || !game_->moves().Animating() || frameTimer_.isActive()) return;
  pacer_.Start(FramePacer::Clock::now());
  ScheduleFrame();
}

void GameWindow::ShowDueFrame() {
  if (!game_ || !game_->moves().Animating()) return;
  const auto now = FramePacer::Clock::now();
  const uint64_t started = game_->moves().MovesStarted();
  game_->ShowFrameDue(pacer_.DueAt(now));
  if (game_->moves().MovesStarted() != started) pacer_.Start(now);  // a waiting move began with this frame
  ScheduleFrame();
}

// Wakes when the next frame falls due (a precise timer: X11 without a compositor tells no refresh).
void GameWindow::ScheduleFrame() {
  if (!game_ || !game_->moves().Animating()) {
    frameTimer_.stop();
    return;
  }
  const auto wait = pacer_.DueTime(game_->moves().FramesDrawn()) - FramePacer::Clock::now();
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
  // Full screen puts the panel where the map may stand: the map moves clear of it, and back after.
  if (map_ && map_->isVisible()) QTimer::singleShot(0, this, [this] { KeepMapClearOfPanel(); });
}

QRect GameWindow::PanelOnScreen() const {
  return QRect(controlPanel_->mapToGlobal(QPoint(0, 0)), controlPanel_->size());
}

void GameWindow::KeepMapClearOfPanel() {
  if (!map_ || !map_->isVisible()) return;
  if (isFullScreen()) map_->StayClearOf(*this, PanelOnScreen());
  else map_->ReturnToItsPlace();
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
  PlaceTwips(controlPanel_, this, l->panelLeft, window_places::PanelTop, l->panelWidth, window_places::PanelHeight);
  goalCaption_->setVisible(l->goalCaptionVisible);
  goalLabel_->move(Px(this, l->goalLeft), 0);
  positionStrip_->setGeometry(0, Px(this, l->stripTop), Px(this, l->stripWidth), Px(this, StripHeight));
  positionPrefixed_ = l->wide;
  ShowPosition();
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

void GameWindow::TuneEnded() {
  if (game_) game_->RestartTuneIfEnded();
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
  if (game_) game_->End();
  if (ranking_) ranking_->close();
  if (about_) about_->close();
  event->accept();
}

}  // namespace orvane

// Compiled here rather than in a file of its own, which would read the Qt headers once more.
#include "moc_game_window.cpp"
