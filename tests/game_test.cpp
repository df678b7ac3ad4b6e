// The game object driven headless through its handlers, with every port faked.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "flow/game.h"
#include "flow/player_words.h"
#include "play/keypad.h"
#include "testkit/game_fakes.h"
#include "testkit/source_words.h"
#include "testkit/temp_folder.h"
#include "world/shortest_route.h"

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
    MakeGame({dir_.string(), "", dir_.string(), dir_.string(), (dir_ / "orvane.html").string()});
  }
  void MakeGame(const GameFolders& folders) {
    game_ = std::make_unique<Game>(fakes_.Ports(), folders);
    game_->Startup();
  }

  void Start(Mode mode) {
    game_->ChooseMode(mode);
    game_->Begin();
  }
  void RunAnimation() {
    while (game_->moves().Animating()) game_->ShowFrameDue(game_->moves().FramesDrawn());
  }
  // Puts a cell code straight ahead of the player.
  void SetAhead(int16_t code) {
    World& w = game_->world();
    Vec4 t = w.position;
    for (int k = 0; k < 4; ++k) t[k] += At(w.facing, k, 0);
    w.Cell(t) = code;
  }

  TempFolder scratch_;
  GameFakes fakes_;
  // The names the tests use.
  const fs::path& dir_ = scratch_.Path();
  RecordingCanvas& canvas_ = fakes_.canvas;
  FakeMusic& music_ = fakes_.music;
  FakeWaves& waves_ = fakes_.waves;
  FakeShell& shell_ = fakes_.shell;
  ScriptedDialogs& dialogs_ = fakes_.dialogs;
  ManualClock& clock_ = fakes_.clock;
  FakeBeep& beep_ = fakes_.beep;
  FakeGameDisplay& display_ = fakes_.display;
  std::unique_ptr<Game> game_;
};

TEST_F(GameTest, PracticeStartsInTheFourDimensionalBlank) {
  Start(Mode::Practice);
  const World& w = game_->world();
  EXPECT_EQ(display_.caption, "4次元迷路： ブランク");
  EXPECT_EQ(display_.goal, "ありません");
  EXPECT_EQ(w.position, (Vec4{4, 4, 4, 4}));
  EXPECT_EQ(w.facing, IdentityDir());
  EXPECT_EQ(w.Cell(0, 0, 0, 0), CellBorder);
  EXPECT_EQ(w.Cell(20, 10, 10, 10), CellBorder);
  EXPECT_EQ(display_.direction[0], "X 軸 +方向");
  EXPECT_EQ(display_.position, "0,0,0,0");
  EXPECT_EQ(game_->menus().animationChecked, 4);  // "8段階" by default, written back
  EXPECT_EQ(game_->animation(), AnimationSetting::Level(3));
  EXPECT_NE(ReadFile(dir_ / "Orvane.ini").find("Animation=3"), std::string::npos);
  EXPECT_TRUE(game_->menus().createEnabled);
  EXPECT_FALSE(display_.busy);
  EXPECT_EQ(display_.busyShown, 1);
}

TEST_F(GameTest, TowerStartsAtFloorOneWithoutAProgressFile) {
  Start(Mode::Tower);
  const World& w = game_->world();
  EXPECT_EQ(w.floor, 1);
  EXPECT_EQ(display_.caption, "5rodi：1階");
  EXPECT_EQ(w.position, (Vec4{4, 4, 4, 4}));
  EXPECT_FALSE(game_->menus().createEnabled);
  EXPECT_FALSE(fs::exists(dir_ / "tower"));  // nothing is written until a climb
}

TEST_F(GameTest, RepeatBeforeAnyGradeChangesNothing) {
  Start(Mode::Practice);
  const auto maze = game_->world().cells;
  game_->RebuildSameKind();
  EXPECT_EQ(game_->world().cells, maze);
  EXPECT_EQ(display_.caption, "4次元迷路： ブランク");
  EXPECT_FALSE(game_->menus().repeatEnabled);
}

TEST_F(GameTest, ThreeDimensionalIntermediateGrade) {
  Start(Mode::Practice);
  game_->SelectDimension(Dimension::Three);
  clock_.now = 2000;
  game_->NewRandomMaze(Grade::Intermediate);
  const World& w = game_->world();
  EXPECT_EQ(w.dimension, Dimension::Three);
  EXPECT_EQ(w.grade, Grade::Intermediate);
  EXPECT_EQ(w.difficulty, 3);
  EXPECT_EQ(display_.caption, "3次元迷路：難易度 中級");
  EXPECT_EQ(w.position, (Vec4{4, 4, 4, 4}));
  EXPECT_EQ(w.startTime, 2000);
  EXPECT_TRUE(display_.clockRunning);
  EXPECT_TRUE(game_->menus().repeatEnabled);
  // A figure keeps the grade: F6 afterwards builds a random maze of it again.
  game_->NewFigure(Figure::Circle);
  EXPECT_EQ(display_.caption, "3次元迷路： 球");
  game_->RebuildSameKind();
  EXPECT_EQ(display_.caption, "3次元迷路：難易度 中級");
}

TEST_F(GameTest, AnimatedStepPlaysFramesThenSoundAndReadouts) {
  Start(Mode::Practice);
  game_->Submit(*KeypadMove(5, false));  // keypad 5
  EXPECT_TRUE(game_->moves().Animating());
  EXPECT_EQ(game_->world().position, (Vec4{5, 4, 4, 4}));  // the world moves at once
  EXPECT_TRUE(waves_.played.empty());
  game_->Submit(*KeypadMove(5, false));  // arrives during the animation: queued
  game_->Submit(*KeypadMove(5, false));  // one deep: dropped
  RunAnimation();
  EXPECT_EQ(game_->world().position, (Vec4{6, 4, 4, 4}));
  EXPECT_EQ(waves_.played, (std::vector<std::string>{"Za.wav", "Za.wav"}));
  EXPECT_EQ(display_.position, "2,0,0,0");
  EXPECT_EQ(game_->moves().drawing().glide, (Vec4{}));
}

// A late refresh shows the latest frame due and draws none of the frames it skipped; the last
// frame finishes the move as it does when every frame is drawn.
TEST_F(GameTest, LateFramesAreSkippedNotDrawn) {
  Start(Mode::Practice);
  game_->SetAnimation(AnimationSetting::FromMenuItem(7));  // 64 frames
  const auto refreshes = [&] { return canvas_.Of(RecordingCanvas::Op::Refresh).size(); };
  const size_t before = refreshes();
  game_->Submit(*KeypadMove(5, false));
  EXPECT_EQ(game_->moves().MovesStarted(), 1u);
  EXPECT_EQ(refreshes(), before + 1);  // frame 0 at once
  game_->ShowFrameDue(0);              // already on screen
  EXPECT_EQ(refreshes(), before + 1);
  game_->ShowFrameDue(40);
  EXPECT_EQ(refreshes(), before + 2);
  EXPECT_EQ(game_->moves().FramesDrawn(), 41u);
  EXPECT_EQ(game_->moves().drawing().glide, (Vec4{3594, 0, 0, 0}));  // frame 40: 23/64 of the cell still to go
  EXPECT_TRUE(waves_.played.empty());
  game_->ShowFrameDue(500);  // far behind: straight to the last frame, which ends the move
  EXPECT_EQ(refreshes(), before + 3);
  EXPECT_FALSE(game_->moves().Animating());
  EXPECT_EQ(game_->moves().drawing().glide, (Vec4{}));
  EXPECT_EQ(waves_.played, std::vector<std::string>{"Za.wav"});
  EXPECT_EQ(display_.position, "1,0,0,0");
}

TEST_F(GameTest, BumpAndUnanimatedTurn) {
  Start(Mode::Practice);
  game_->SetAnimation(AnimationSetting::Off());
  game_->Submit(*KeypadMove(0, false));  // keypad 0: step back into the shell
  EXPECT_EQ(waves_.played, std::vector<std::string>{"dom.wav"});
  game_->Submit(*KeypadMove(4, false));  // keypad 4: turn left
  EXPECT_FALSE(game_->moves().Animating());
  EXPECT_EQ(display_.direction[0], "Y 軸 +方向");
  EXPECT_EQ(waves_.played.back(), "Za.wav");
}

TEST_F(GameTest, ClearingAPracticeMazeKeepsTheRecord) {
  Start(Mode::Practice);
  game_->SelectDimension(Dimension::Two);
  game_->NewRandomMaze(Grade::Beginner);
  SetAhead(CellGoal);
  clock_.now += 95.4;
  dialogs_.inputs.push_back("ななし");
  game_->Submit(StepDirection::Forward);
  EXPECT_TRUE(display_.clearPanel);
  EXPECT_EQ(display_.clearTime, "Clear Time :   1:35");
  EXPECT_EQ(music_.log.back(), "close");
  EXPECT_EQ(beep_.count, 1);
  EXPECT_EQ(display_.rankingShown, 1);
  EXPECT_EQ(display_.rankingTimes[0], "1:35");
  EXPECT_EQ(display_.rankingNames[0], "ななし");
  game_->DismissClearPanel();
  EXPECT_FALSE(display_.clearPanel);
}

TEST_F(GameTest, ClimbingWritesTheProgressFileAndBuildsTheNextFloor) {
  Start(Mode::Tower);
  game_->Submit(TurnId::Left);
  RunAnimation();
  World& w = game_->world();
  w.position = {16, 7, 4, 12};
  const Vec4 stairs{16, 8, 4, 12};
  w.Cell(stairs) = CellGoal;
  dialogs_.yesNo.push_back(true);
  game_->Submit(StepDirection::Forward);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "次の階へ向かう階段がある。\r\r登りますか？");
  EXPECT_EQ(w.floor, 2);
  EXPECT_EQ(display_.caption, "5rodi：2階");
  EXPECT_EQ(w.position, stairs);
  // The new floor's map starts afresh at the staircase it grew from.
  EXPECT_EQ(game_->exploration().steps, 0);
  EXPECT_TRUE(HasStoodOn(game_->exploration(), stairs));
  ASSERT_TRUE(game_->exploration().shortestRoute.has_value());
  EXPECT_EQ(game_->exploration().shortestRoute, ShortestRouteToGoal(w, stairs));
  EXPECT_EQ(
      ReadFile(dir_ / "tower"),
      "2\r\n16\r\n8\r\n4\r\n12\r\n0\r\n-1\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n1\r\n");
  // Back to the start of the new floor: the staircase cell, the orientation kept.
  w.position = {4, 4, 4, 4};
  game_->ReturnToStart();
  EXPECT_EQ(w.position, stairs);
  EXPECT_EQ(display_.direction[0], "Y 軸 +方向");
}

TEST_F(GameTest, AnsweringNoChangesNothing) {
  Start(Mode::Tower);
  World& w = game_->world();
  SetAhead(CellGoal);
  const Vec4 pos = w.position;
  game_->Submit(StepDirection::Forward);  // the scripted dialog answers No
  EXPECT_EQ(w.floor, 1);
  EXPECT_EQ(w.position, pos);
  EXPECT_FALSE(fs::exists(dir_ / "tower"));
}

TEST_F(GameTest, FloorNinetyNineShowsTheEndingBeforeTheQuestion) {
  std::ofstream(dir_ / "tower")
      << "99\r\n4\r\n4\r\n4\r\n4\r\n1\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n1\r\n";
  Start(Mode::Tower);
  EXPECT_EQ(game_->world().floor, 99);
  game_->world().position = {5, 4, 4, 4};  // the staircase ahead on an even cell, as the builder puts it
  SetAhead(CellGoal);
  game_->Submit(StepDirection::Forward);
  EXPECT_EQ(display_.endingsPlayed, 1);
  game_->Submit(StepDirection::Forward);  // answered No: the ending runs again next time
  EXPECT_EQ(display_.endingsPlayed, 2);
  dialogs_.yesNo.push_back(true);
  game_->Submit(StepDirection::Forward);
  EXPECT_EQ(game_->world().floor, 100);
  EXPECT_EQ(ReadFile(dir_ / "tower").substr(0, 5), "100\r\n");
}

TEST_F(GameTest, UnwritableProgressFileKeepsTheFloor) {
  Start(Mode::Tower);
  fs::create_directory(dir_ / "tower");  // a folder where the file should be: the save must fail
  SetAhead(CellGoal);
  dialogs_.yesNo.push_back(true);
  const TowerStart startState = game_->world().towerStart;
  game_->Submit(StepDirection::Forward);
  EXPECT_EQ(game_->world().floor, 1);
  EXPECT_EQ(game_->world().towerStart, startState);
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[1].kind, "message");
  EXPECT_TRUE(fs::is_directory(dir_ / "tower"));
}

TEST_F(GameTest, TowerInAnotherDimensionIsRefusedAndNothingChanges) {
  Start(Mode::Tower);
  game_->SelectDimension(Dimension::Two);  // the menu is off in the tower, and so is the command
  EXPECT_EQ(game_->world().dimension, Dimension::Four);
  game_->world().dimension = Dimension::Two;  // should it still happen, the builder refuses
  const World before = game_->world();
  game_->RebuildSameKind();
  const World& w = game_->world();
  EXPECT_EQ(w.cells, before.cells);
  EXPECT_EQ(w.position, before.position);
  EXPECT_EQ(w.floor, 1);
  EXPECT_FALSE(display_.busy);
  ASSERT_FALSE(dialogs_.shown.empty());
  EXPECT_NE(dialogs_.shown.back().text.find("迷路を作れません"), std::string::npos);
}

// A file that is not text is kept whole under a name of its own, said once, and a fresh file begins.
TEST_F(GameTest, UnusableSettingsFileIsReportedOnceAndKeptAside) {
  const std::string utf16 = std::string("\xFF\xFE[\0O\0]\0", 8);
  std::ofstream(dir_ / "Orvane.ini", std::ios::binary) << utf16;
  Start(Mode::Practice);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_NE(dialogs_.shown[0].text.find("UTF-16"), std::string::npos);
  EXPECT_NE(dialogs_.shown[0].text.find("「Orvane.ini.bad」"), std::string::npos);
  game_->End();
  EXPECT_EQ(ReadFile(dir_ / "Orvane.ini.bad"), utf16);
  EXPECT_EQ(ReadFile(dir_ / "Orvane.ini"), "[Orvane]\r\nAnimation=3\r\n");
}

TEST_F(GameTest, LeftoversOfAnInterruptedSaveAreRemovedAtStart) {
  std::ofstream(dir_ / "tower.Qx81Zk.tmp") << "2\r\n16";
  std::ofstream(dir_ / "Orvane.ini.tmp") << "[Orv";
  std::ofstream(dir_ / "notes.tmp") << "the player's";
  MakeGame({dir_.string(), "", dir_.string(), dir_.string(), (dir_ / "orvane.html").string()});  // the next start
  EXPECT_FALSE(fs::exists(dir_ / "tower.Qx81Zk.tmp"));
  EXPECT_FALSE(fs::exists(dir_ / "Orvane.ini.tmp"));
  EXPECT_TRUE(fs::exists(dir_ / "notes.tmp"));
}

TEST_F(GameTest, UnloadSavesTheAnimationSettingAndStopsTheMusic) {
  Start(Mode::Practice);
  game_->SetAnimation(AnimationSetting::FromMenuItem(7));
  game_->End();
  EXPECT_NE(ReadFile(dir_ / "Orvane.ini").find("Animation=6"), std::string::npos);
  EXPECT_EQ(music_.log.back(), "close");
}

TEST_F(GameTest, EveryBuildRestartsTheTuneFromTheStart) {
  using Log = std::vector<std::string>;
  const std::string tune = "open " + (dir_ / "bgm.mid").string();
  Start(Mode::Practice);
  EXPECT_EQ(music_.log, (Log{"stop", "close", tune, "play"}));
  for (int i = 0; i < 3; ++i) game_->RestartTuneIfEnded();  // the tune plays on, mid-way
  music_.log.clear();
  game_->NewFigure(Figure::Circle);
  EXPECT_EQ(music_.log, (Log{"stop", "close", tune, "play"}));
  music_.log.clear();
  game_->SelectDimension(Dimension::Three);
  game_->NewRandomMaze(Grade::Advanced);
  EXPECT_EQ(music_.log.front(), "stop");
  EXPECT_EQ(music_.log[music_.log.size() - 2], tune);
  EXPECT_EQ(music_.log.back(), "play");
  EXPECT_EQ(music_.status, MusicStatus::Playing);
}

TEST_F(GameTest, ClearSilencesTheTuneUntilTheNextBuild) {
  using Log = std::vector<std::string>;
  Start(Mode::Practice);
  game_->SelectDimension(Dimension::Two);
  game_->NewRandomMaze(Grade::Beginner);
  SetAhead(CellGoal);
  game_->Submit(StepDirection::Forward);
  music_.log.clear();
  for (int i = 0; i < 200; ++i) game_->RestartTuneIfEnded();  // two seconds of polling
  EXPECT_TRUE(music_.log.empty());
  EXPECT_EQ(music_.status, MusicStatus::NotOpen);
  game_->RebuildSameKind();
  EXPECT_EQ(music_.log, (Log{"stop", "close", "open " + (dir_ / "bgm.mid").string(), "play"}));
}

TEST_F(GameTest, TowerFloorBuildShowsItsCaptionAndGoal) {
  Start(Mode::Tower);
  const Vec4 stairs = game_->world().stairs;
  EXPECT_EQ(display_.goal, std::to_string(stairs[0] - 4) + "," + std::to_string(stairs[1] - 4) + "," +
                               std::to_string(stairs[2] - 4) + "," + std::to_string(stairs[3] - 4) + "です");
  EXPECT_EQ(music_.log.back(), "play");
}

TEST_F(GameTest, HelpOpensThePageFromTheWorkingFolder) {
  Start(Mode::Practice);
  game_->OpenHelp();
  ASSERT_EQ(shell_.opened.size(), 1u);
  EXPECT_EQ(shell_.opened[0], (dir_ / "orvane.html").string());
}

// An installed game reads from a data folder and writes into the player's own folder: every file
// goes where the application said, and nothing lands anywhere else.
TEST_F(GameTest, EveryFileGoesToTheFolderTheApplicationGave) {
  const fs::path data = dir_ / "share", user = dir_ / "user";
  fs::create_directories(data);
  fs::create_directories(user);
  MakeGame({data.string(), data.string(), user.string(), user.string(), (data / "help" / "page.html").string()});
  Start(Mode::Tower);
  EXPECT_EQ(music_.log.back(), "play");
  EXPECT_EQ(music_.log[music_.log.size() - 2], "open " + (data / "bgm.mid").string());
  SetAhead(CellOpen);
  game_->Submit(StepDirection::Forward);
  RunAnimation();
  EXPECT_EQ(waves_.played, std::vector<std::string>{(data / "Za.wav").string()});
  SetAhead(CellGoal);
  dialogs_.yesNo.push_back(true);
  game_->Submit(StepDirection::Forward);
  RunAnimation();
  EXPECT_EQ(game_->world().floor, 2);
  game_->OpenHelp();
  EXPECT_EQ(shell_.opened, std::vector<std::string>{(data / "help" / "page.html").string()});
  game_->End();

  EXPECT_NE(ReadFile(user / "Orvane.ini").find("Animation="), std::string::npos);
  EXPECT_EQ(ReadFile(user / "tower").substr(0, 3), "2\r\n");
  EXPECT_TRUE(fs::is_empty(data));
  size_t entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++entries;
  EXPECT_EQ(entries, 2u);  // the two folders and nothing beside them
}

// Without a browser or an HTML handler the desktop refuses the page: the game shows the very same
// file itself, and only then.
TEST_F(GameTest, HelpFallsBackToTheGamesOwnWindowWhenTheDesktopRefuses) {
  Start(Mode::Practice);
  game_->OpenHelp();
  EXPECT_TRUE(display_.helpPagesShown.empty());
  shell_.accepts = false;
  game_->OpenHelp();
  ASSERT_EQ(shell_.opened.size(), 2u);
  EXPECT_EQ(display_.helpPagesShown, std::vector<std::string>{shell_.opened[1]});
  EXPECT_EQ(display_.helpPagesShown[0], (dir_ / "orvane.html").string());
}

TEST_F(GameTest, SoundSwitchesActAtOnceAndAreKeptForTheNextRun) {
  using Log = std::vector<std::string>;
  Start(Mode::Practice);
  EXPECT_TRUE(game_->menus().musicOn);
  EXPECT_TRUE(game_->menus().effectsOn);
  music_.log.clear();
  game_->SetMusicOn(false);
  EXPECT_EQ(music_.log, (Log{"stop", "close"}));  // stops at once
  EXPECT_FALSE(game_->menus().musicOn);
  game_->NewFigure(Figure::Circle);  // a build starts no tune while the music is off
  for (int i = 0; i < 100; ++i) game_->RestartTuneIfEnded();
  EXPECT_EQ(std::count(music_.log.begin(), music_.log.end(), "play"), 0);
  music_.log.clear();
  game_->SetMusicOn(true);  // on again: from the start
  EXPECT_EQ(music_.log, (Log{"open " + (dir_ / "bgm.mid").string(), "play"}));

  game_->SetEffectsOn(false);
  game_->SetAnimation(AnimationSetting::Off());
  game_->Submit(*KeypadMove(4, false));  // a turn, silent
  game_->Submit(*KeypadMove(0, false));  // a bump into the box's wall behind, silent
  EXPECT_TRUE(waves_.played.empty());
  game_->SetMusicOn(false);
  const std::string ini = ReadFile(dir_ / "Orvane.ini");
  EXPECT_NE(ini.find("Music=0"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Effects=0"), std::string::npos) << ini;

  // The next run reads both back: checks off, and its first build plays nothing.
  FakeMusic music;
  FakeGameDisplay display;
  const SourceTexts texts;
  BlockingWaitRoom waits;
  Game next(GamePorts{canvas_, music, waves_, shell_, dialogs_, clock_, beep_, display, texts, waits},
            GameFolders{dir_.string(), "", dir_.string(), dir_.string(), (dir_ / "orvane.html").string()});
  next.Startup();
  next.ChooseMode(Mode::Tower);
  next.Begin();
  EXPECT_FALSE(display.menus.musicOn);
  EXPECT_FALSE(display.menus.effectsOn);
  EXPECT_EQ(std::count(music.log.begin(), music.log.end(), "play"), 0);
}

// The map's record: where the player stood, the steps counted and the shortest route.
TEST_F(GameTest, MapRecordFollowsAScriptedWalk) {
  Start(Mode::Practice);
  game_->SetAnimation(AnimationSetting::Off());
  game_->SelectDimension(Dimension::Two);
  game_->NewRandomMaze(Grade::Beginner);
  const Exploration& e = game_->exploration();
  ASSERT_TRUE(e.shortestRoute.has_value());
  EXPECT_GE(*e.shortestRoute, 24);  // the goal is the far corner, 12 + 12 cells away
  EXPECT_EQ(e.steps, 0);

  SetAhead(CellOpen);
  const int changes = display_.mapChanges;
  game_->Submit(StepDirection::Forward);  // onto (5,4)
  EXPECT_GT(display_.mapChanges, changes);
  SetAhead(CellWall);
  game_->Submit(StepDirection::Forward);  // a bump is no step
  game_->Submit(TurnId::Right);           // nor is a turn
  EXPECT_EQ(e.steps, 1);
  EXPECT_TRUE(HasStoodOn(e, {5, 4, 4, 4}));
  EXPECT_FALSE(HasStoodOn(e, {6, 4, 4, 4}));

  game_->ReturnToStart();  // F5 keeps what was explored, and the count
  EXPECT_EQ(game_->world().position, (Vec4{4, 4, 4, 4}));
  EXPECT_TRUE(HasStoodOn(e, {5, 4, 4, 4}));
  EXPECT_EQ(e.steps, 1);

  game_->RebuildSameKind();  // a new maze starts a new record
  EXPECT_FALSE(HasStoodOn(e, {5, 4, 4, 4}));
  EXPECT_TRUE(HasStoodOn(e, {4, 4, 4, 4}));
  EXPECT_EQ(e.steps, 0);
}

TEST_F(GameTest, MapCountStandsOnceTheGoalIsReached) {
  Start(Mode::Practice);
  game_->SetAnimation(AnimationSetting::Off());
  game_->SelectDimension(Dimension::Two);
  game_->NewRandomMaze(Grade::Beginner);
  SetAhead(CellGoal);
  dialogs_.inputs.push_back("ななし");
  game_->Submit(StepDirection::Forward);  // the step onto the goal counts
  game_->DismissClearPanel();
  game_->Submit(TurnId::Left);
  SetAhead(CellOpen);
  game_->Submit(StepDirection::Forward);
  EXPECT_EQ(game_->exploration().steps, 1);
  EXPECT_TRUE(game_->exploration().finished);
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

// The player's marks: on the player's cell or any cell of the maze, kept by F5, gone with a build.
TEST_F(GameTest, MarksAreToggledKeptByF5AndClearedByABuild) {
  Start(Mode::Practice);
  game_->SetAnimation(AnimationSetting::Off());
  game_->SelectDimension(Dimension::Three);
  game_->NewRandomMaze(Grade::Beginner);
  const Exploration& e = game_->exploration();
  const int changes = display_.mapChanges;
  game_->ToggleMarkHere();
  game_->ToggleMark({10, 11, 12, 4});
  game_->ToggleMark({10, 11, 12, 5});  // off the 3-D maze's slice: no mark
  game_->ToggleMark({3, 4, 4, 4});     // the shell: no mark
  EXPECT_EQ(e.marks, 2);
  EXPECT_TRUE(IsMarked(e, {4, 4, 4, 4}));
  EXPECT_GT(display_.mapChanges, changes);
  game_->ToggleMark({10, 11, 12, 4});  // a second time: gone
  EXPECT_EQ(e.marks, 1);
  EXPECT_FALSE(IsMarked(e, {10, 11, 12, 4}));
  SetAhead(CellOpen);
  game_->Submit(StepDirection::Forward);
  game_->ReturnToStart();
  EXPECT_TRUE(IsMarked(e, {4, 4, 4, 4}));
  game_->RebuildSameKind();
  EXPECT_EQ(e.marks, 0);
  EXPECT_FALSE(IsMarked(e, {4, 4, 4, 4}));
}

// "ゴールの方向": off at first, nothing written for it until the player switches it, kept then.
TEST_F(GameTest, GoalHintIsKeptOnlyOnceSwitched) {
  Start(Mode::Tower);
  EXPECT_FALSE(game_->menus().goalHintOn);
  EXPECT_EQ(ReadFile(dir_ / "Orvane.ini").find("GoalHint"), std::string::npos);
  game_->SetGoalHint(true);
  EXPECT_TRUE(display_.menus.goalHintOn);
  EXPECT_NE(ReadFile(dir_ / "Orvane.ini").find("GoalHint=1"), std::string::npos);
  const World& w = game_->world();
  const std::string status = JapaneseWords().MapStatusText(game_->exploration(), w, true);
  const ViewOffset offset = OffsetInView(w, w.stairs);
  EXPECT_NE(status.find("ゴールまで " + std::to_string(CellsAway(offset)) + " マス"), std::string::npos) << status;
  MakeGame({dir_.string(), "", dir_.string(), dir_.string(), (dir_ / "orvane.html").string()});  // the next run
  Start(Mode::Tower);
  EXPECT_TRUE(game_->menus().goalHintOn);
}

TEST(MapStatus, StepsRouteMarksAndTheGoalInThePlayersTerms) {
  World w;
  InitWorld(w);
  w.position = {4, 4, 4, 4};
  Exploration e;
  e.steps = 3;
  e.shortestRoute = 20;
  e.marks = 2;
  e.goal = Vec4{8, 6, 4, 6};
  EXPECT_EQ(JapaneseWords().MapStatusText(e, w, false), "歩数 3（最短 20）　印 2");
  // Unsigned, each way named, the ways it does not lie along left out, and the cells in all.
  EXPECT_EQ(JapaneseWords().MapStatusText(e, w, true),
            "歩数 3（最短 20）　印 2　ゴールまで 8 マス（前 4・左 2・第4軸 + 2）");
  w.facing = Turned(w, w.facing, TurnIndex(TurnId::Left));
  w.facing = Turned(w, w.facing, TurnIndex(TurnId::Left));  // facing back the way it came
  EXPECT_EQ(JapaneseWords().MapStatusText(e, w, true),
            "歩数 3（最短 20）　印 2　ゴールまで 8 マス（後 4・右 2・第4軸 + 2）");
  e.goal.reset();  // a figure: no goal to point at
  e.shortestRoute.reset();
  EXPECT_EQ(JapaneseWords().MapStatusText(e, w, true), "歩数 3　印 2");
}

}  // namespace
}  // namespace orvane
