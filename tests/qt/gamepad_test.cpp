// The controller through SDL's virtual joystick, the real adapter and the real window: every
// button and stick way makes its move, a held trigger the fourth-axis turns, the commands act,
// hot-plugging works, taking the controller away mid-move is harmless, and a controller alone
// climbs the tower's first floor. The virtual joystick is SDL's own, in this process: the game's
// adapter loads the same library this test links.
#include <SDL.h>

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "app/game_window.h"
#include "app/gamepad_input.h"
#include "app/start.h"
#include "flow/game.h"
#include "flow/tower_file.h"
#include "play/motion.h"
#include "play/neighbour_moves.h"
#include "play/surroundings.h"
#include "testkit/temp_folder.h"
#include "world/exploration.h"
#include "world/shortest_route.h"

using namespace orvane;

namespace {

constexpr int16_t AxisLow = SDL_JOYSTICK_AXIS_MIN, AxisHigh = SDL_JOYSTICK_AXIS_MAX;

// A controller SDL maps as a game controller: its buttons and axes numbered as SDL numbers them.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "Orvane test controller";
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
  }
  ~VirtualPad() { Detach(); }
  bool Attached() const { return joystick_ != nullptr; }
  void Detach() {
    if (!joystick_) return;
    SDL_JoystickClose(std::exchange(joystick_, nullptr));
    SDL_JoystickDetachVirtual(index_);
  }
  void Button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0); }
  void Axis(SDL_GameControllerAxis a, int16_t value) { SDL_JoystickSetVirtualAxis(joystick_, a, value); }
  void LetGoOfTriggers() {
    Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, AxisLow);
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, AxisLow);
  }

 private:
  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

// A control as the player works it: a button, or the left stick pushed one way, maybe with a trigger.
struct Control {
  int button = -1;  // SDL_CONTROLLER_BUTTON_*, or none for the stick
  SDL_GameControllerAxis stickAxis = SDL_CONTROLLER_AXIS_LEFTX;
  int16_t stickTo = 0;
  bool trigger = false;
};

Control ButtonControl(SDL_GameControllerButton b, bool trigger = false) { return {b, {}, 0, trigger}; }
Control StickControl(SDL_GameControllerAxis axis, int16_t to, bool trigger = false) { return {-1, axis, to, trigger}; }

// The control of a move, named by SDL's numbers: the test's own table, not the game's.
Control ControlOf(const Move& move) {
  if (const auto* step = std::get_if<StepDirection>(&move))
    return ButtonControl(*step == StepDirection::Forward ? SDL_CONTROLLER_BUTTON_A : SDL_CONTROLLER_BUTTON_B);
  switch (std::get<TurnId>(move)) {
    case TurnId::Left: return ButtonControl(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    case TurnId::Right: return ButtonControl(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    case TurnId::Up: return ButtonControl(SDL_CONTROLLER_BUTTON_DPAD_UP);
    case TurnId::Down: return ButtonControl(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    case TurnId::IntoFourth: return ButtonControl(SDL_CONTROLLER_BUTTON_A, true);
    case TurnId::OutOfFourth: return ButtonControl(SDL_CONTROLLER_BUTTON_B, true);
    case TurnId::RollLeft: return ButtonControl(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    case TurnId::RollRight: return ButtonControl(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    case TurnId::LeftIntoFourth: return ButtonControl(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    case TurnId::RightIntoFourth: return ButtonControl(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    case TurnId::UpIntoFourth: return ButtonControl(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    case TurnId::DownIntoFourth: return ButtonControl(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  }
  return {};
}

// The world a move leaves, worked out on a copy without the game.
World AfterMove(World w, const Move& move) {
  const auto still = AnimationSetting::FromMenuItem(0);
  if (const auto* step = std::get_if<StepDirection>(&move)) PlanStep(w, *step, still);
  else PlanTurn(w, std::get<TurnId>(move), still);
  return w;
}

}  // namespace

class GamepadTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TempFolder> scratch_;
  std::unique_ptr<Program> program_;

  void Start(Mode mode, const std::string& padLibrary = {}, Language language = Language::Japanese) {
    scratch_ = std::make_unique<TempFolder>();
    const QDir scratch(scratch_->Path());
    QDir::setCurrent(scratch.path());
    for (const char* file : {"orvane_icon.svg", "tower_button.svg", "orvane_en.qm"})
      QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(file), scratch.filePath(file));
    program_ = std::make_unique<Program>(PortableFolders(scratch.path(), scratch.path()), language);
    if (!padLibrary.empty()) program_->UseGamepadLibrary(padLibrary);
    program_->Begin(mode);
    window().SetFrameTimeScale(0.05);
  }
  // The game reads controllers once the sound is open; without SDL's controllers this fails loudly.
  bool StartReading(Mode mode, Language language = Language::Japanese) {
    Start(mode, {}, language);
    if (!QTest::qWaitFor([&] { return program_->gamepads() != nullptr; }, 5000)) return false;
    return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0;
  }
  Game& game() { return program_->game(); }
  GameWindow& window() { return program_->window(); }
  GamepadInput& input() { return *program_->gamepads(); }
  // Works a control, looking at the controller after each change as the adapter's timer would.
  void Work(VirtualPad& pad, const Control& c) {
    if (c.trigger) Look([&] { pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, AxisHigh); });
    if (c.button >= 0) {
      Look([&] { pad.Button(static_cast<SDL_GameControllerButton>(c.button), true); });
      Look([&] { pad.Button(static_cast<SDL_GameControllerButton>(c.button), false); });
    } else {
      Look([&] { pad.Axis(c.stickAxis, c.stickTo); });
      Look([&] { pad.Axis(c.stickAxis, 0); });
    }
    if (c.trigger) Look([&] { pad.LetGoOfTriggers(); });
  }
  template <typename Change>
  void Look(Change change) {
    change();
    input().PollNow();
  }
  void PlayStill() { game().SetAnimation(AnimationSetting::FromMenuItem(0)); }

 private slots:
  void cleanup() {
    program_.reset();
    scratch_.reset();
  }

  void everyButtonAndStickWayMakesItsMove() {
    QVERIFY2(StartReading(Mode::Practice), "SDL's game controllers did not start: is libSDL2 installed?");
    PlayStill();
    VirtualPad pad;
    QVERIFY(pad.Attached());
    input().PollNow();
    QVERIFY(input().Polling());
    std::vector<std::pair<Control, Move>> rows;
    for (const Move step : {Move{StepDirection::Forward}, Move{StepDirection::Back}})
      rows.push_back({ControlOf(step), step});
    for (int k = 0; k < TurnCount; ++k) rows.push_back({ControlOf(TurnAt(k)), TurnAt(k)});
    const std::pair<Control, Move> stick[] = {
        {StickControl(SDL_CONTROLLER_AXIS_LEFTX, AxisLow), TurnId::Left},
        {StickControl(SDL_CONTROLLER_AXIS_LEFTX, AxisHigh), TurnId::Right},
        {StickControl(SDL_CONTROLLER_AXIS_LEFTY, AxisLow), TurnId::Up},
        {StickControl(SDL_CONTROLLER_AXIS_LEFTY, AxisHigh), TurnId::Down},
        {StickControl(SDL_CONTROLLER_AXIS_LEFTX, AxisLow, true), TurnId::LeftIntoFourth},
        {StickControl(SDL_CONTROLLER_AXIS_LEFTX, AxisHigh, true), TurnId::RightIntoFourth},
        {StickControl(SDL_CONTROLLER_AXIS_LEFTY, AxisLow, true), TurnId::UpIntoFourth},
        {StickControl(SDL_CONTROLLER_AXIS_LEFTY, AxisHigh, true), TurnId::DownIntoFourth}};
    rows.insert(rows.end(), std::begin(stick), std::end(stick));
    for (const auto& [control, move] : rows) {
      const World expected = AfterMove(game().world(), move);
      Work(pad, control);
      const QString what = QString("button %1, stick %2 to %3, trigger %4")
                               .arg(control.button)
                               .arg(control.stickAxis)
                               .arg(control.stickTo)
                               .arg(control.trigger);
      QVERIFY2(game().world().position == expected.position, qPrintable(what));
      QVERIFY2(game().world().facing == expected.facing, qPrintable(what));
    }
  }

  void yMapsXMarksBackReturnsToTheStart() {
    QVERIFY(StartReading(Mode::Practice));
    PlayStill();
    VirtualPad pad;
    input().PollNow();
    const Vec4 start = game().world().position;
    Work(pad, ButtonControl(SDL_CONTROLLER_BUTTON_A));
    QVERIFY(game().world().position != start);
    Work(pad, ButtonControl(SDL_CONTROLLER_BUTTON_X));
    QVERIFY(IsMarked(game().exploration(), game().world().position));
    Work(pad, ButtonControl(SDL_CONTROLLER_BUTTON_Y));
    QVERIFY(window().mapWindow() && window().mapWindow()->isVisible());
    Work(pad, ButtonControl(SDL_CONTROLLER_BUTTON_BACK));
    QCOMPARE(game().world().position, start);
    // The strip's slide is a sequence of the window's: nothing moves meanwhile.
    window().action("座標を見る")->trigger();
    QVERIFY(window().SequenceRunning());
    Work(pad, ButtonControl(SDL_CONTROLLER_BUTTON_A));
    QCOMPARE(game().world().position, start);
  }

  // Found on the clock's tick, with no timer of its own until then; the buttons' tooltips name the
  // controller's controls while it is attached.
  void hotPluggingOnTheClockTick() {
    QVERIFY(StartReading(Mode::Practice));
    const Move forward = StepDirection::Forward;
    QVERIFY(!window().MoveButtonTip(forward).contains("パッド"));
    QVERIFY(!input().Polling());
    auto pad = std::make_unique<VirtualPad>();
    QTRY_VERIFY_WITH_TIMEOUT(input().Polling(), 3000);
    QCOMPARE(window().MoveButtonTip(forward), QString("テンキー 5 ・ W ・ ↑ ・ パッド A"));
    QCOMPARE(window().MoveButtonTip(TurnId::IntoFourth),
             QString("Shift+テンキー 5 ・ Shift+W ・ Shift+↑ ・ パッド LT/RT+A"));
    pad.reset();
    QTRY_VERIFY_WITH_TIMEOUT(!input().Polling(), 1000);
    QVERIFY(!window().MoveButtonTip(forward).contains("パッド"));
  }

  // Presses during a move wait one deep behind it, as keys do: three steps pressed, two made.
  void pressesDuringAMoveWaitOneDeep() {
    QVERIFY(StartReading(Mode::Practice));
    game().SetAnimation(AnimationSetting::FromMenuItem(7));  // 64 frames
    VirtualPad pad;
    input().PollNow();
    const World once = AfterMove(game().world(), StepDirection::Forward);
    const World twice = AfterMove(once, StepDirection::Forward);
    for (int i = 0; i < 3; ++i) Work(pad, ButtonControl(SDL_CONTROLLER_BUTTON_A));
    QVERIFY(game().moves().Animating());
    QTRY_VERIFY_WITH_TIMEOUT(!game().moves().Animating(), 5000);
    QCOMPARE(game().world().position, twice.position);
  }

  void theEnglishTooltipsNameThePad() {
    QVERIFY(StartReading(Mode::Practice, Language::English));
    VirtualPad pad;
    input().PollNow();
    QCOMPARE(window().MoveButtonTip(TurnId::RollLeft), QString("Keypad 7 / Q / Pad LB"));
    QCOMPARE(window().MoveButtonTip(TurnId::DownIntoFourth),
             QString("Shift+Keypad 2 / Shift+F / Shift+Page Down / Pad LT/RT+↓"));
  }

  // While another program is active the controller is meant for it.
  void nothingMovesWhileAnotherProgramIsActive() {
    QVERIFY(StartReading(Mode::Practice));
    PlayStill();
    VirtualPad pad;
    input().PollNow();
    const Vec4 start = game().world().position;
    QApplication::setActiveWindow(nullptr);
    QVERIFY(!QApplication::activeWindow());
    Work(pad, ButtonControl(SDL_CONTROLLER_BUTTON_A));
    QCOMPARE(game().world().position, start);
    QApplication::setActiveWindow(&window());
    QCOMPARE(QApplication::activeWindow(), &window());
    Work(pad, ButtonControl(SDL_CONTROLLER_BUTTON_A));
    QVERIFY(game().world().position != start);
  }

  // Taken away with a step running, the trigger held and the stick pushed: the step ends as any
  // does, nothing more moves, and the next controller starts with nothing held.
  void unpluggingMidMoveIsHarmless() {
    QVERIFY(StartReading(Mode::Practice));
    game().SetAnimation(AnimationSetting::FromMenuItem(7));  // 64 frames
    auto pad = std::make_unique<VirtualPad>();
    input().PollNow();
    const World afterStep = AfterMove(game().world(), StepDirection::Forward);
    Look([&] { pad->Button(SDL_CONTROLLER_BUTTON_A, true); });
    QVERIFY(game().moves().Animating());
    Look([&] {
      pad->Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, AxisHigh);
      pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, AxisHigh / 3);  // not yet a push
    });
    pad.reset();
    input().PollNow();
    QVERIFY(!input().Polling());
    QTRY_VERIFY_WITH_TIMEOUT(!game().moves().Animating(), 5000);
    QCOMPARE(game().world().position, afterStep.position);
    QCOMPARE(game().world().facing, afterStep.facing);
    PlayStill();
    VirtualPad next;
    input().PollNow();
    const World expected = AfterMove(game().world(), TurnId::Right);
    Work(next, StickControl(SDL_CONTROLLER_AXIS_LEFTX, AxisHigh));  // the plain turn: no trigger held
    QCOMPARE(game().world().facing, expected.facing);
  }

  // The route is the test's to know: each step goes to a neighbour one cell nearer the staircase.
  // The controller makes every move, and Start answers the question at the top; a button pressed
  // while the question is open does nothing.
  void aControllerClimbsTheFirstFloor() {
    QVERIFY(StartReading(Mode::Tower));
    QCOMPARE(game().world().floor, 1);
    PlayStill();
    VirtualPad pad;
    input().PollNow();
    QStringList asked;
    QTimer answer;  // inside the question's own event loop: the adapter's timer reads the controller
    int answerStep = 0;
    connect(&answer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      if (answerStep == 0) asked << box->text();
      const int step = answerStep++;
      if (step == 0) pad.Button(SDL_CONTROLLER_BUTTON_A, true);
      if (step == 2) pad.Button(SDL_CONTROLLER_BUTTON_A, false);
      if (step == 4) pad.Button(SDL_CONTROLLER_BUTTON_START, true);
    });
    answer.start(PadPollMs * 3);
    const Vec4 stairs = game().world().stairs;
    std::optional<int> left = ShortestRouteToGoal(game().world(), game().world().position);
    QVERIFY(left && *left > 0);
    int moves = 0;
    while (game().world().floor == 1 && *left > 0) {
      const World& w = game().world();
      std::optional<ViewDirection> way;
      for (const Neighbour& n : Surroundings(w))
        if (n.kind != CellKind::Wall && ShortestRouteToGoal(w, n.cell) == *left - 1) way = n.direction;
      QVERIFY2(way, "no neighbour nearer the staircase");
      for (const Move& move : MovesToNeighbour(w, *way)) {
        Work(pad, ControlOf(move));
        ++moves;
      }
      if (game().world().floor != 1) break;
      const auto nowLeft = ShortestRouteToGoal(game().world(), game().world().position);
      QVERIFY(nowLeft && *nowLeft == *left - 1);
      left = nowLeft;
    }
    QCOMPARE(asked.size(), 1);
    QCOMPARE(game().world().floor, 2);
    QCOMPARE(game().world().position, stairs);
    const TowerLoad saved = LoadTower(QDir(scratch_->Path().c_str()).filePath(TowerFileName).toStdString());
    QCOMPARE(saved.status, TowerLoadStatus::Loaded);
    QCOMPARE(saved.progress.floor, 2);
    QVERIFY(moves > 0);
  }

  // Without SDL the game plays on from the keyboard and says nothing of controllers.
  void withoutTheLibraryNothingChanges() {
    int boxes = 0;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ++boxes;
        box->accept();
      }
    });
    watch.start(20);
    Start(Mode::Practice, "libno-such-sdl.so.0");
    QTRY_VERIFY_WITH_TIMEOUT(program_->gamepads() != nullptr, 5000);
    QVERIFY(!input().Polling());
    QTest::keyClick(&window(), Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(game().world().position, (Vec4{5, 4, 4, 4}));
    QTest::qWait(1100);  // a clock tick: nothing to read, nothing said
    QCOMPARE(boxes, 0);
  }
};

QTEST_MAIN(GamepadTest)
#include "gamepad_test.moc"
