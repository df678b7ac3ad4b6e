/*
 * Builds the main game window and passes its input to game_. The window holds a side panel of step
 * and turn buttons, a strip of labels and overlays on the view, all placed in twips. Button
 * clicks, mapped keypad keys and clicks on the clear panel reach game_ only while a game exists
 * and input is not blocked by a sequence. Four timers drive it: two periodic game ticks, a 16 ms
 * frame timer that runs only while game_ animates, and a single-shot timer that runs one pending
 * step set by After.
 */
#include "app/form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

#include "app/keypad_keys.h"
#include "app/ranking_window.h"
#include "app/version_window.h"
#include "app/twips.h"
#include "flow/game.h"
#include "platform/qt/qt_canvas.h"
#include "view/layout.h"

namespace orvane {

namespace {

// The given horizontal alignment is always combined with vertical centring.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QFont& font, Qt::Alignment align = Qt::AlignLeft) {
  auto* l = new QLabel(text, parent);
  l->setFont(font);
  l->setAlignment(align | Qt::AlignVCenter);
  return l;
}

// Each index is also the rot_ index passed to Rot_Click. Even indices take the left column and odd
// ones the column at 780, two per row. For example, index 5 sits at 780, 1200.
const char* const RotCaptions[12] = {"左(4)",   "右(6)",   "上(8)",     "下(2)",     "奥未(S5)",  "奥過(S0)",
                                     "左振(7)", "右振(9)", "左未(S4)", "右未(S6)", "上未(S8)", "下未(S2)"};
// One label per row of turn buttons, at the same top, so each caption sits beside its pair.
const char* const PlaneCaptions[6] = {"xy", "xz", "xw", "yz", "yw", "zw"};

// Positions in twips. A framed label also gets a box frame and a filled background.
struct LabelPlace { int left, top, width; bool framed; };
// lblHoukou(0..6): facing, left, up, fourth, right, down, opposite of the fourth.
const LabelPlace HoukouPlaces[7] = {{240, 3540, 1455, false}, {120, 4260, 735, false}, {600, 4020, 735, false},
                                    {120, 4800, 1605, true},  {1020, 4260, 735, false}, {600, 4500, 735, false},
                                    {120, 5100, 1575, true}};

}  // namespace

Form1::Form1(QtCanvas& canvas, Shell& shell, const QIcon& icon) : canvas_(canvas), shell_(shell), icon_(icon) {
  setWindowTitle("Orvane");
  setWindowIcon(icon_);
  auto* central = new QWidget(this);
  setCentralWidget(central);
  picture1_ = new ViewWidget(central);
  line1_ = new QFrame(central);
  line1_->setFrameShape(QFrame::HLine);
  line1_->setFrameShadow(QFrame::Sunken);
  BuildPanel();
  BuildStrip();
  BuildOverlays();
  BuildMenus();
  // Frames the canvas renders are passed straight to the view widget.
  canvas_.SetShower([this](const QImage& image) { picture1_->Show(image); });

  timer1_.setInterval(999);
  // The tick lambdas check game_ because the timers start before any game exists.
  connect(&timer1_, &QTimer::timeout, this, [this] { if (game_) game_->Timer1_Timer(); });
  timer1_.start();
  timer2_.setInterval(10);
  connect(&timer2_, &QTimer::timeout, this, [this] { if (game_) game_->Timer2_Timer(); });
  timer2_.start();
  frameTimer_.setInterval(16);
  frameTimer_.setTimerType(Qt::PreciseTimer);
  // The frame timer stops itself once there is no game or the animation is over; StartFrames
  // restarts it.
  connect(&frameTimer_, &QTimer::timeout, this, [this] {
    if (game_) game_->AdvanceFrame();
    if (!game_ || !game_->Animating()) frameTimer_.stop();
  });
  sequenceTimer_.setSingleShot(true);
  connect(&sequenceTimer_, &QTimer::timeout, this, [this] {
    // The step is moved out and the member cleared before it runs, so a step that calls After to
    // schedule the next one keeps that new step.
    auto step = std::move(nextStep_);
    nextStep_ = nullptr;
    if (step) step();
  });

  // An application-wide filter, so key presses are seen whichever child has focus. The destructor
  // removes it.
  qApp->installEventFilter(this);
  setMinimumSize(Px(this, MinOuterWidth) - 16, Px(this, MinOuterHeight) - 46);
  move(Px(this, 1500), Px(this, 1080));
  // The design's client area, made just tall enough that the clock at the foot of the panel shows
  // whole with today's larger fonts and window frames.
  resize(Px(this, 8490), Px(this, 6300) + menuBar()->sizeHint().height());
}

Form1::~Form1() { qApp->removeEventFilter(this); }

void Form1::BuildPanel() {
  picCon_ = new QWidget(centralWidget());
  const QFont stepFont = GothicFont(12);
  const QFont boldFont = GothicFont(12, true);
  for (int i = 0; i < 2; ++i) {
    ahead_[i] = new QPushButton(i == 0 ? "前進(5)" : "後退(2)", picCon_);
    ahead_[i]->setFont(stepFont);
    PlaceTwips(ahead_[i], this, 0, i == 0 ? 120 : 2640, 1575, 375);
    // Clicks are ignored without a game or while a sequence runs. Afterwards the frame timer
    // starts if the click began an animation.
    connect(ahead_[i], &QPushButton::clicked, this, [this, i] {
      if (!game_ || sequence_) return;
      game_->Ahead_Click(static_cast<int16_t>(i));
      StartFrames();
    });
  }
  for (int i = 0; i < 12; ++i) {
    rot_[i] = new QPushButton(RotCaptions[i], picCon_);
    PlaceTwips(rot_[i], this, i % 2 == 0 ? 0 : 780, 480 + 360 * (i / 2), 795, 375);
    connect(rot_[i], &QPushButton::clicked, this, [this, i] {
      if (!game_ || sequence_) return;
      game_->Rot_Click(static_cast<int16_t>(i));
      StartFrames();
    });
  }
  // Plane captions take the bold face in a column to the right of the turn buttons.
  for (int i = 0; i < 6; ++i) PlaceTwips(MakeLabel(picCon_, PlaneCaptions[i], boldFont), this, 1560, 480 + 360 * i, 375, 255);
  PlaceTwips(MakeLabel(picCon_, "方向", boldFont), this, 0, 3240, 735, 255);
  for (int i = 0; i < 7; ++i) {
    const LabelPlace& p = HoukouPlaces[i];
    lblHoukou_[i] = MakeLabel(picCon_, "＋方向", GothicFont(9.75, true));
    PlaceTwips(lblHoukou_[i], this, p.left, p.top, p.width, 255);
    // Framed labels get a box and an opaque background, so their text reads against the panel.
    if (p.framed) {
      lblHoukou_[i]->setFrameShape(QFrame::Box);
      lblHoukou_[i]->setAutoFillBackground(true);
    }
  }
  PlaceTwips(MakeLabel(picCon_, "を向いています。", font(), Qt::AlignRight), this, 540, 3780, 1455, 255);
  PlaceTwips(MakeLabel(picCon_, "Time", GothicFont(18, true)), this, 0, 5340, 855, 375);
  lbltime_ = MakeLabel(picCon_, "0:00", GothicFont(18, true), Qt::AlignRight);
  PlaceTwips(lbltime_, this, 720, 5640, 1095, 375);
}

// A black strip with white text holding three labels side by side: at 0, at 3120 and at 4440
// twips. Form_Resize later shows or hides the middle one and moves the last.
void Form1::BuildStrip() {
  picture2_ = new QWidget(centralWidget());
  picture2_->setAutoFillBackground(true);
  QPalette pal = picture2_->palette();
  pal.setColor(QPalette::Window, Qt::black);
  pal.setColor(QPalette::WindowText, Qt::white);
  picture2_->setPalette(pal);
  const QFont f = GothicFont(10.5);
  lblZahyou_ = MakeLabel(picture2_, "", f);
  PlaceTwips(lblZahyou_, this, 0, 0, 3120, 375);
  label6_ = MakeLabel(picture2_, "ゴールは", f);
  PlaceTwips(label6_, this, 3120, 0, 1320, 375);
  lblGoal_ = MakeLabel(picture2_, "", f);
  PlaceTwips(lblGoal_, this, 4440, 0, GoalLabelWidth, 375);
}

// The overlays are children of the view, placed at its origin here and centred by CentreOverlays
// after every resize. Both start hidden.
void Form1::BuildOverlays() {
  lblWait_ = new QLabel("Please Wait", picture1_);
  lblWait_->setFont(GothicFont(24, true));
  lblWait_->setAlignment(Qt::AlignCenter);
  lblWait_->setStyleSheet("QLabel { background: black; color: white; border: 1px solid white; }");
  PlaceTwips(lblWait_, this, 0, 0, 3000, 735);
  lblWait_->hide();

  picClear_ = new QWidget(picture1_);
  picClear_->setAutoFillBackground(true);
  QPalette pal = picClear_->palette();
  pal.setColor(QPalette::Window, Qt::black);
  pal.setColor(QPalette::WindowText, Qt::white);
  picClear_->setPalette(pal);
  PlaceTwips(picClear_, this, 0, 0, 5895, 2655);
  picEnding_ = new QWidget(picClear_);
  // The ending labels let presses through, so every press on the clear panel reaches the filter on
  // picClear_.
  picEnding_->setAttribute(Qt::WA_TransparentForMouseEvents);  // clicks fall through to the panel
  PlaceTwips(picEnding_, this, 120, 0, 5655, 2655);
  label4_ = MakeLabel(picEnding_, "CLEAR!!", GothicFont(48, true), Qt::AlignHCenter);
  PlaceTwips(label4_, this, 0, 120, 5655, 1320);
  for (int i = 0; i < 2; ++i) {
    auto* l = MakeLabel(picEnding_, i == 0 ? "You are great!!" : "Clear time", GothicFont(18), Qt::AlignHCenter);
    // The two lines sit one label height apart, at 1440 and 1815 twips.
    PlaceTwips(l, this, 0, 1440 + 375 * i, 5655, 375);
    label5_.push_back(l);
  }
  picClear_->installEventFilter(this);
  picClear_->hide();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  // Presses on the clear panel are always consumed, even when they are ignored for lack of a game
  // or during a sequence.
  if (watched == picClear_ && event->type() == QEvent::MouseButtonPress) {
    if (game_ && !sequence_) game_->picClear_Click();
    return true;
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  // Only keys in this window count, so keys typed in other top-level windows such as the ranking
  // or version windows pass through.
  if (!w || w->window() != this) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const auto vk = KeypadVirtualKey(key->key(), key->modifiers());
  // Keys without a keypad mapping go on to the focused widget.
  if (!vk) return false;
  if (game_ && !sequence_) {
    game_->Form_KeyDown(*vk, ModifierMask(key->modifiers()));
    StartFrames();
  }
  // A mapped key is consumed even while input is blocked, so it never reaches a focused button.
  return true;
}

void Form1::StartFrames() {
  // The isActive check keeps repeated calls from restarting the frame interval mid-frame.
  if (game_ && game_->Animating() && !frameTimer_.isActive()) frameTimer_.start();
}

// Finishes any running animation before the handler, so the handler sees the settled state.
// Nothing runs while a sequence blocks input.
void Form1::Run(const std::function<void()>& handler) {
  if (!game_ || sequence_) return;
  frameTimer_.stop();
  game_->FinishAnimation();
  handler();
  StartFrames();
}

void Form1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Form_Resize();
}

void Form1::Form_Resize() {
  // The outer frame size in twips. When EnlargeToMinimum returns a larger size, the window grows
  // by the difference and returns; that resize comes back here to lay things out. For example, an
  // outer width of 8000 with a minimum of 8490 grows the window by Px(490).
  const Size outer{Twips(this, frameGeometry().width()), Twips(this, frameGeometry().height())};
  if (const auto bigger = EnlargeToMinimum(outer)) {
    resize(width() + Px(this, bigger->w - outer.w), height() + Px(this, bigger->h - outer.h));
    return;
  }
  // A hidden menu bar's current height is not used; its hint is used instead.
  const int menuHeight = menuBar()->isVisible() ? menuBar()->height() : menuBar()->sizeHint().height();
  const Size inner{Twips(this, width()), Twips(this, height() - menuHeight)};
  const auto l = ArrangeWindow(outer, inner);
  if (!l) return;  // minimised: keep the controls where they are
  picCon_->setGeometry(Px(this, l->panelLeft), Px(this, 120), Px(this, l->panelWidth), Px(this, 6135));
  label6_->setVisible(l->goalCaptionVisible);
  lblGoal_->move(Px(this, l->goalLeft), 0);
  picture2_->setGeometry(0, Px(this, l->stripTop), Px(this, l->stripWidth), Px(this, StripHeight));
  // The position is shown again once the strip has its new geometry.
  if (game_) game_->ShowPosition();
  line1_->setGeometry(0, 0, Px(this, l->lineRight), 2);
  picture1_->setGeometry(0, Px(this, l->viewTop), Px(this, l->viewWidth), Px(this, l->viewHeight));
  // The canvas takes the view's new pixel size, then any animation is finished and the screen
  // redrawn at that size.
  canvas_.Resize(picture1_->width(), picture1_->height());
  if (game_) {
    frameTimer_.stop();
    game_->FinishAnimation();
    game_->DrawScreen();
  }
  CentreOverlays();
  // Raised last so the strip and the rule stay above the view.
  picture2_->raise();
  line1_->raise();
}

void Form1::CentreOverlays() {
  const int h = picture1_->height();
  lblWait_->move(CentreIn(picture1_->width(), lblWait_->width()), CentreIn(h, lblWait_->height()));
  picClear_->move(CentreIn(picture1_->width(), picClear_->width()), CentreIn(h, picClear_->height()));
}

void Form1::After(int ms, std::function<void()> step) {
  // Only one step can be pending. A later call replaces the earlier step and restarts the timer.
  nextStep_ = std::move(step);
  sequenceTimer_.start(ms);
}

void Form1::SetInputBlocked(bool blocked) {
  // Menu and panel are disabled here; keys and clear-panel clicks are held back by checking
  // sequence_.
  sequence_ = blocked;
  menuBar()->setEnabled(!blocked);
  picCon_->setEnabled(!blocked);
}

void Form1::closeEvent(QCloseEvent* event) {
  // The pending step is dropped and every timer stopped before Form_Unload, so no step or tick
  // reaches the game after it unloads.
  sequenceTimer_.stop();
  nextStep_ = nullptr;
  frameTimer_.stop();
  timer1_.stop();
  timer2_.stop();
  if (game_) game_->Form_Unload();
  if (ranking_) ranking_->close();
  if (version_) version_->close();
  event->accept();
}

}  // namespace orvane
