// Thousands of random commands on the game object with every port faked, from a fixed seed: steps,
// turns, keys, every menu command, clears and climbs (with odd things planted where the progress
// file goes), dialog answers with line breaks, NULs, 300-byte and broken UTF-8 names. After each
// command the world must still be a world the game can show and play on; under the asan preset
// this also catches any memory fault or undefined behaviour on the way.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "files/whole_file.h"
#include "flow/game.h"
#include "flow/tower_file.h"
#include "play/keypad.h"
#include "testkit/game_fakes.h"
#include "testkit/temp_folder.h"
#include "world/builders.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

const std::string Names[] = {"Bob",
                             "",
                             "a\r\nAnimation=9",
                             std::string("nul\0inside", 10),
                             std::string(300, 'x'),
                             "\xE5\x90",
                             "\xFF\xFEq",
                             "名前",
                             std::string(253, 'b') + "名",
                             "\"quoted\""};

class Monkey {
 public:
  explicit Monkey(Mode mode) : game_(fakes_.Ports(), Folders()) {
    game_.Startup();
    game_.ChooseMode(mode);
    game_.Begin();
    floor_ = game_.world().floor;
  }

  // A keypad key as the window hands it over: the move it stands for, if any.
  void PressKeypad(int digit, bool modified) {
    if (const auto move = KeypadMove(digit, modified)) game_.Submit(*move);
  }

  // One random command, then the checks.
  void Act(std::mt19937& random) {
    canvas_.ops.clear();  // the fake canvas keeps every drawing call; only the world is checked here
    const int pick = std::uniform_int_distribution<int>(0, 99)(random);
    const auto any = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    dialogs_.yesNo.push_back(any(2) == 0);
    dialogs_.inputs.push_back(Names[any(std::size(Names))]);
    World& w = game_.world();
    if (pick < 25) game_.Submit(any(2) ? StepDirection::Forward : StepDirection::Back);
    else if (pick < 50) game_.Submit(TurnAt(any(TurnCount)));
    else if (pick < 60) PressKeypad(any(10), any(2) == 0);
    else if (pick < 68) game_.ShowFrameDue(game_.moves().FramesDrawn());
    else if (pick < 71) game_.FinishAnimation();
    else if (pick < 73) game_.SetAnimation(AnimationSetting::Level(static_cast<int8_t>(any(8) - 1)));
    else if (pick < 75) game_.ReturnToStart();
    else if (pick < 80) {
      ReachGoal(random);
    } else if (pick < 82) {
      PlantProgressFile(any(6));
    } else if (pick < 90) {
      const std::function<void()> small[] = {[&] { game_.ShowElapsedTime(); },
                                             [&] { game_.RestartTuneIfEnded(); },
                                             [&] { game_.ShowFrameDue(any(80)); },
                                             [&] { game_.OpenRankingTable(); },
                                             [&] { game_.DismissClearPanel(); },
                                             [&] { game_.OpenHelp(); },
                                             [&] { game_.Redraw(); },
                                             [&] { clock_.now += any(5000) / 10.0; }};
      small[any(std::size(small))]();
    } else if (w.mode == Mode::Tower && pick < 97) {
      ReachGoal(random);  // tower builds are slow: climbs rather than the build menu
    } else {
      Build(any(4), any(4), any(3));
    }
    Check();
  }

  int climbs() const { return climbs_; }
  // Staircases the monkey planted and stepped onto: each was climbed exactly when it should be.
  int stairsReached() const { return stairsReached_; }
  int clears() const { return beep_.count; }

 private:
  GameFolders Folders() const {
    const std::string d = dir_.Path().string();
    return {d, d, d, d, d + "/orvane.html"};
  }

  // Plants the goal (a staircase in the tower) straight ahead and steps into it: a clear or a climb.
  void ReachGoal(std::mt19937& random) {
    game_.FinishAnimation();
    World& w = game_.world();
    Vec4 ahead = w.position;
    for (int k = 0; k < 4; ++k) ahead[k] += At(w.facing, k, 0);
    if (w.Cell(ahead) == CellBorder) return;
    // A staircase stands on the even cells a floor grows from; a goal anywhere else is a practice thing.
    if (w.mode == Mode::Tower && !IsLatticeCell(ahead)) return;
    w.Cell(ahead) = CellGoal;
    if (w.mode != Mode::Tower) {
      game_.Submit(StepDirection::Forward);
      return;
    }
    if (std::uniform_int_distribution<int>(0, 9)(random) == 0) {
      w.floor = 99;  // the ending comes first
      floor_ = 99;
    }
    // The climb question gets this answer; the climb happens exactly when it is yes and the
    // progress file can be written.
    const bool yes = std::uniform_int_distribution<int>(0, 3)(random) != 0;
    dialogs_.yesNo.clear();
    dialogs_.yesNo.push_back(yes);
    const std::string before = FileAt("tower");
    const int16_t floorBefore = w.floor;
    game_.Submit(StepDirection::Forward);
    ++stairsReached_;
    ASSERT_EQ(w.floor != floorBefore, yes && progressWritable_) << "floor " << floorBefore;
    if (w.floor == floorBefore) {
      EXPECT_EQ(FileAt("tower"), before);  // no climb: no change
    }
  }

  void PlantProgressFile(int kind) {
    const fs::path tower = dir_.Path() / "tower";
    std::error_code ec;
    fs::permissions(tower, fs::perms(0644), ec);
    fs::remove_all(tower, ec);
    progressWritable_ = kind != 2 && kind != 3;  // a folder, a read-only file
    switch (kind) {
      case 0: break;  // none
      case 1: std::ofstream(tower) << "garbage\r\n"; break;
      case 2: fs::create_directory(tower); break;
      case 3:
        std::ofstream(tower) << FormatTower(NewTowerProgress());
        fs::permissions(tower, fs::perms(0444));
        break;
      case 4:
        fs::create_directories(dir_.Path() / "elsewhere");
        fs::create_symlink("elsewhere/progress", tower);
        break;
      default: fs::create_directory(dir_.Path() / "tower.tmp", ec); break;
    }
  }

  void Build(int what, int grade, int dimension) {
    World& w = game_.world();
    const size_t messages = dialogs_.shown.size();
    if (what == 0) game_.SelectDimension(static_cast<Dimension>(2 + dimension));
    if (what == 1) game_.NewRandomMaze(static_cast<Grade>(grade));
    if (what == 2) game_.RebuildSameKind();
    if (what == 3 && w.mode == Mode::Practice) {
      game_.NewFigure(grade % 2 ? Figure::Blank : Figure::Circle);
      goal_.reset();
    }
    const bool refused = dialogs_.shown.size() > messages;
    if ((what == 1 || what == 2) && w.difficulty != 0 && !refused) goal_ = PracticeGoalOrStairs();
  }

  Vec4 PracticeGoalOrStairs() const {
    const World& w = game_.world();
    if (w.mode == Mode::Tower) return w.stairs;
    const int axes = AxisCount(w.dimension);
    return {16, 16, axes >= 3 ? 16 : 4, axes == 4 ? 16 : 4};
  }

  std::string FileAt(const std::string& name) const {
    std::string text;
    // A file that is not there reads as nothing, which is what the checks compare.
    (void)ReadWholeFile((dir_.Path() / name).string(), text, 1 << 20);
    return text;
  }

  void Check() {
    const World& w = game_.world();
    if (w.mode == Mode::Tower) {
      goal_ = w.stairs;
      if (w.floor != floor_) {
        // A climb: the progress file holds exactly the floor now played and where it starts.
        const TowerLoad saved = ParseTower(FileAt("tower"));
        ASSERT_EQ(saved.status, TowerLoadStatus::Loaded) << FileAt("tower");
        ASSERT_EQ(saved.progress, (TowerProgress{w.floor, w.towerStart}));
        floor_ = w.floor;
        ++climbs_;
      }
    }
    ASSERT_TRUE(IsProperSignedPermutation(w.facing));
    for (int32_t c : w.position) {
      ASSERT_TRUE(InBox(c));
    }
    const int16_t here = w.Cell(w.position);
    ASSERT_TRUE(here == CellOpen || here == CellGoal) << "standing in a cell of code " << here;
    if (goal_) {
      ASSERT_EQ(w.Cell(*goal_), CellGoal);
    }
    // The map: the player's cell is always among the cells stood on, and steps never count down.
    const Exploration& e = game_.exploration();
    ASSERT_TRUE(HasStoodOn(e, w.position));
    ASSERT_TRUE(e.steps >= 0);
    if (goal_ && !e.finished) {
      ASSERT_TRUE(e.shortestRoute.has_value());
    }
  }

  TempFolder dir_;
  GameFakes fakes_;
  // The names the commands use.
  RecordingCanvas& canvas_ = fakes_.canvas;
  ScriptedDialogs& dialogs_ = fakes_.dialogs;
  ManualClock& clock_ = fakes_.clock;
  FakeBeep& beep_ = fakes_.beep;
  Game game_;
  std::optional<Vec4> goal_;  // where the goal of the maze now played must be; none in a figure
  int16_t floor_ = 0;         // the tower floor at the last check
  int climbs_ = 0;
  int stairsReached_ = 0;
  bool progressWritable_ = true;
};

TEST(Monkey, PracticeSurvivesRandomCommands) {
  std::mt19937 random(2024);
  Monkey monkey(Mode::Practice);
  for (int i = 0; i < 7000 && !::testing::Test::HasFatalFailure(); ++i) monkey.Act(random);
  EXPECT_GT(monkey.clears(), 50);
}

// The commands go on until the monkey has reached a number of staircases, whatever the seed (a
// seed that turns it away from the stairs more often only takes more commands); each one was
// climbed exactly when it should have been.
TEST(Monkey, TowerSurvivesRandomCommands) {
  constexpr int Commands = 3000, StairsWanted = 20, MostCommands = 30000;
  const char* seedText = std::getenv("ORVANE_MONKEY_SEED");
  std::mt19937 random(seedText ? static_cast<unsigned>(std::atoi(seedText)) : 99);
  Monkey monkey(Mode::Tower);
  for (int i = 0; (i < Commands || monkey.stairsReached() < StairsWanted) && i < MostCommands &&
                  !::testing::Test::HasFatalFailure();
       ++i)
    monkey.Act(random);
  EXPECT_GE(monkey.stairsReached(), StairsWanted);
  EXPECT_GT(monkey.climbs(), 0);
  if (seedText) std::printf("seed %s: %d staircases, %d climbs\n", seedText, monkey.stairsReached(), monkey.climbs());
}

}  // namespace
}  // namespace orvane
