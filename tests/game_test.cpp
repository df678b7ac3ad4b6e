// The game object driven headless through its handlers, with every port faked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "flow/game.h"
#include "platform/fake/fakes.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("orvane-game-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    game_ = std::make_unique<Game>(GamePorts{canvas_, music_, waves_, shell_, dialogs_, clock_, beep_, window_},
                                   dir_.string(), dir_.string());
    game_->Startup();
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Start(int16_t mode) {
    game_->ChooseMode(mode);
    game_->Form_Load();
    game_->BuildFirstMaze();
  }
  void RunAnimation() {
    while (game_->Animating()) game_->AdvanceFrame();
  }
  // Puts a cell code straight ahead of the player.
  void SetAhead(int16_t code) {
    World& w = game_->world();
    Vec4 t = w.Pos;
    for (int k = 0; k < 4; ++k) t[k] += At(w.Dir, k, 0);
    w.Cell(t) = code;
  }

  fs::path dir_;
  RecordingCanvas canvas_;
  FakeMusic music_;
  FakeWaves waves_;
  FakeShell shell_;
  ScriptedDialogs dialogs_;
  ManualClock clock_;
  FakeBeep beep_;
  FakeGameWindow window_;
  std::unique_ptr<Game> game_;
};

TEST_F(GameTest, PracticeStartsInTheFourDimensionalBlank) {
  Start(0);
  const World& w = game_->world();
  EXPECT_EQ(window_.caption, "4次元迷路： ブランク");
  EXPECT_EQ(window_.goal, "ありません");
  EXPECT_EQ(w.Pos, (Vec4{4, 4, 4, 4}));
  EXPECT_EQ(w.Dir, IdentityDir());
  EXPECT_EQ(w.Cell(0, 0, 0, 0), CellBorder);
  EXPECT_EQ(w.Cell(20, 10, 10, 10), CellBorder);
  EXPECT_EQ(window_.direction[0], "X 軸 +方向");
  EXPECT_EQ(window_.position, "現在地は 0,0,0,0");
  EXPECT_EQ(game_->menus().animationChecked, 4);  // "8段階" by default, written back
  EXPECT_NE(ReadFile(dir_ / "Orvane.ini").find("Animation=3"), std::string::npos);
  EXPECT_TRUE(game_->menus().createEnabled);
  EXPECT_FALSE(window_.busy);
  EXPECT_EQ(window_.busyShown, 1);
}

TEST_F(GameTest, TowerStartsAtFloorOneWithoutAProgressFile) {
  Start(1);
  const World& w = game_->world();
  EXPECT_EQ(w.Floor, 1);
  EXPECT_EQ(window_.caption, "5rodi：1階");
  EXPECT_EQ(w.Pos, (Vec4{4, 4, 4, 4}));
  EXPECT_FALSE(game_->menus().createEnabled);
  EXPECT_FALSE(fs::exists(dir_ / "tower"));  // nothing is written until a climb
}

TEST_F(GameTest, RepeatBeforeAnyGradeChangesNothing) {
  Start(0);
  const auto maze = game_->world().Maze;
  game_->mnuFMRe_Click();
  EXPECT_EQ(game_->world().Maze, maze);
  EXPECT_EQ(window_.caption, "4次元迷路： ブランク");
  game_->mnuFile_Click();
  EXPECT_FALSE(game_->menus().repeatEnabled);
}

TEST_F(GameTest, ThreeDimensionalIntermediateGrade) {
  Start(0);
  game_->mnuFMJJigen_Click(2);
  clock_.now = 2000;
  game_->mnuFMMake_Click(2);
  const World& w = game_->world();
  EXPECT_EQ(w.DimLevel, 2);
  EXPECT_EQ(w.Difficulty, 3);
  EXPECT_EQ(window_.caption, "3次元迷路：難易度 中級");
  EXPECT_EQ(w.Pos, (Vec4{4, 4, 4, 4}));
  EXPECT_EQ(w.StartTime, 2000);
  EXPECT_TRUE(window_.clockRunning);
  EXPECT_TRUE(game_->menus().repeatEnabled);
  // A figure keeps the grade: F6 afterwards builds a random maze of it again.
  game_->mnuFZZukei_Click(1);
  EXPECT_EQ(window_.caption, "3次元迷路： 球");
  game_->mnuFMRe_Click();
  EXPECT_EQ(window_.caption, "3次元迷路：難易度 中級");
}

TEST_F(GameTest, AnimatedStepPlaysFramesThenSoundAndReadouts) {
  Start(0);
  game_->Form_KeyDown(101, 0);  // keypad 5
  EXPECT_TRUE(game_->Animating());
  EXPECT_EQ(game_->world().Pos, (Vec4{5, 4, 4, 4}));  // the world moves at once
  EXPECT_TRUE(waves_.played.empty());
  game_->Form_KeyDown(101, 0);  // arrives during the animation: queued
  game_->Form_KeyDown(101, 0);  // one deep: dropped
  RunAnimation();
  EXPECT_EQ(game_->world().Pos, (Vec4{6, 4, 4, 4}));
  EXPECT_EQ(waves_.played, (std::vector<std::string>{"Za.wav", "Za.wav"}));
  EXPECT_EQ(window_.position, "現在地は 2,0,0,0");
  EXPECT_EQ(game_->drawState().MoveOffset, (Vec4{}));
}

TEST_F(GameTest, BumpAndUnanimatedTurn) {
  Start(0);
  game_->mnuAnimation_Click(0);
  game_->Form_KeyDown(96, 0);  // keypad 0: step back into the shell
  EXPECT_EQ(waves_.played, std::vector<std::string>{"dom.wav"});
  game_->Form_KeyDown(100, 0);  // keypad 4: turn left
  EXPECT_FALSE(game_->Animating());
  EXPECT_EQ(window_.direction[0], "Y 軸 +方向");
  EXPECT_EQ(waves_.played.back(), "Za.wav");
}

TEST_F(GameTest, ClearingAPracticeMazeKeepsTheRecord) {
  Start(0);
  game_->mnuFMJJigen_Click(1);
  game_->mnuFMMake_Click(1);
  SetAhead(CellGoal);
  clock_.now += 95.4;
  dialogs_.inputs.push_back("ななし");
  game_->Ahead_Click(0);
  EXPECT_TRUE(window_.clearPanel);
  EXPECT_EQ(window_.clearTime, "Clear Time :   1:35");
  EXPECT_EQ(music_.log.back(), "close");
  EXPECT_EQ(beep_.count, 1);
  EXPECT_EQ(window_.rankingShown, 1);
  EXPECT_EQ(window_.rankingTimes[0], "1:35");
  EXPECT_EQ(window_.rankingNames[0], "ななし");
  game_->picClear_Click();
  EXPECT_FALSE(window_.clearPanel);
}

TEST_F(GameTest, ClimbingWritesTheProgressFileAndBuildsTheNextFloor) {
  Start(1);
  game_->Rot_Click(0);
  RunAnimation();
  World& w = game_->world();
  w.Pos = {16, 7, 4, 12};
  const Vec4 stairs{16, 8, 4, 12};
  w.Cell(stairs) = CellGoal;
  dialogs_.yesNo.push_back(true);
  game_->Ahead_Click(0);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "次の階へ向かう階段がある。\r\r登りますか？");
  EXPECT_EQ(w.Floor, 2);
  EXPECT_EQ(window_.caption, "5rodi：2階");
  EXPECT_EQ(w.Pos, stairs);
  EXPECT_EQ(ReadFile(dir_ / "tower"),
            "2\r\n16\r\n8\r\n4\r\n12\r\n0\r\n-1\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n1\r\n");
  // Back to the start of the new floor: the staircase cell, the orientation kept.
  w.Pos = {4, 4, 4, 4};
  game_->mnuFMStart_Click();
  EXPECT_EQ(w.Pos, stairs);
  EXPECT_EQ(window_.direction[0], "Y 軸 +方向");
}

TEST_F(GameTest, AnsweringNoChangesNothing) {
  Start(1);
  World& w = game_->world();
  SetAhead(CellGoal);
  const Vec4 pos = w.Pos;
  game_->Ahead_Click(0);  // the scripted dialog answers No
  EXPECT_EQ(w.Floor, 1);
  EXPECT_EQ(w.Pos, pos);
  EXPECT_FALSE(fs::exists(dir_ / "tower"));
}

TEST_F(GameTest, FloorNinetyNineShowsTheEndingBeforeTheQuestion) {
  std::ofstream(dir_ / "tower") << "99\r\n4\r\n4\r\n4\r\n4\r\n1\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n1\r\n";
  Start(1);
  EXPECT_EQ(game_->world().Floor, 99);
  game_->world().Pos = {5, 4, 4, 4};  // the staircase ahead on an even cell, as the builder puts it
  SetAhead(CellGoal);
  game_->Ahead_Click(0);
  EXPECT_EQ(window_.endingsPlayed, 1);
  game_->Ahead_Click(0);  // answered No: the ending runs again next time
  EXPECT_EQ(window_.endingsPlayed, 2);
  dialogs_.yesNo.push_back(true);
  game_->Ahead_Click(0);
  EXPECT_EQ(game_->world().Floor, 100);
  EXPECT_EQ(ReadFile(dir_ / "tower").substr(0, 5), "100\r\n");
}

TEST_F(GameTest, UnwritableProgressFileKeepsTheFloor) {
  Start(1);
  fs::create_directory(dir_ / "tower");  // a folder where the file should be: the save must fail
  SetAhead(CellGoal);
  dialogs_.yesNo.push_back(true);
  const auto startState = game_->world().StartState;
  game_->Ahead_Click(0);
  EXPECT_EQ(game_->world().Floor, 1);
  EXPECT_EQ(game_->world().StartState, startState);
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[1].kind, "message");
  EXPECT_TRUE(fs::is_directory(dir_ / "tower"));
}

TEST_F(GameTest, UnloadSavesTheAnimationSettingAndStopsTheMusic) {
  Start(0);
  game_->mnuAnimation_Click(7);
  game_->Form_Unload();
  EXPECT_NE(ReadFile(dir_ / "Orvane.ini").find("Animation=6"), std::string::npos);
  EXPECT_EQ(music_.log.back(), "close");
}

TEST_F(GameTest, HelpOpensThePageFromTheWorkingFolder) {
  Start(0);
  game_->mnuHHelp_Click();
  ASSERT_EQ(shell_.opened.size(), 1u);
  EXPECT_EQ(shell_.opened[0], (dir_ / "orvane.html").string());
}

}  // namespace
}  // namespace orvane
