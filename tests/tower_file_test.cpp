/*
 * Tests the tower progress file. SaveTower writes a floor and a start snapshot as twenty-one
 * lines, LoadTower reads them back from a path, and ParseTower parses text alone. A load ends as
 * Loaded, Missing, Damaged or Unreadable. A damaged file is moved to the first free ".bad" name
 * and the tower restarts from NewTowerProgress, while an unreadable one stays in place. A save
 * goes through "tower.tmp" and reports any failure as a FileStatus.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "flow/player_words.h"
#include "flow/tower_file.h"
#include "testkit/source_words.h"
#include "testkit/temp_folder.h"
#include "world/world.h"

namespace orvane {
namespace {

// The bytes ExampleClimb saves: floor 2, then the four numbers passed to SnapshotStart, then
// sixteen more numbers, one per line, each line ending in CRLF.
const char* Example =
    "2\r\n16\r\n8\r\n4\r\n12\r\n0\r\n-1\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n1\r\n";

// The progress after climbing from floor 1 through (16, 8, 4, 12) after one left turn.
TowerProgress ExampleClimb() {
  World w;
  InitWorld(w);
  w.facing = Turned(w, w.facing, 0);
  SnapshotStart(w, {16, 8, 4, 12});
  return TowerProgress{2, w.towerStart};
}

TEST(TowerFile, ClimbWritesTheTwentyOneLines) {
  TempFolder dir;
  ASSERT_TRUE(SaveTower(dir.File("tower"), ExampleClimb()).ok());
  EXPECT_EQ(dir.Read("tower"), Example);
  // A successful save leaves no temporary file behind.
  EXPECT_FALSE(dir.Exists("tower.tmp"));

  const TowerLoad back = LoadTower(dir.File("tower"));
  EXPECT_EQ(back.status, TowerLoadStatus::Loaded);
  EXPECT_EQ(back.progress.floor, 2);
  EXPECT_EQ(back.progress.start, ExampleClimb().start);
  EXPECT_TRUE(back.keptAs.empty());
}

TEST(TowerFile, MissingFileIsANewTower) {
  TempFolder dir;
  const TowerLoad load = LoadTower(dir.File("tower"));
  // A missing file is not set aside; the load gives floor 1 and the start NewTowerStart builds.
  EXPECT_EQ(load.status, TowerLoadStatus::Missing);
  World w;
  NewTowerStart(w);
  EXPECT_EQ(load.progress.floor, 1);
  EXPECT_EQ(load.progress.start, w.towerStart);
  EXPECT_TRUE(load.keptAs.empty());
}

TEST(TowerFile, CommasAndLineEndsBothSeparate) {
  // Commas, LF and CRLF all separate values, and trailing blank lines are ignored.
  const TowerLoad a = ParseTower("2,16,8,4,12,0,-1,0,0,1,0,0,0,0,0,1,0,0,0,0,1");
  const TowerLoad b = ParseTower("2\n16,8,4,12\n0,-1,0,0\r\n1,0,0,0\r\n0,0,1,0\n0,0,0,1\n\n");
  ASSERT_EQ(a.status, TowerLoadStatus::Loaded);
  ASSERT_EQ(b.status, TowerLoadStatus::Loaded);
  EXPECT_EQ(a.progress.start, ExampleClimb().start);
  EXPECT_EQ(b.progress.start, ExampleClimb().start);
  EXPECT_EQ(b.progress.floor, 2);
}

// The example with one line replaced.
std::string WithLine(int line, const std::string& value) {
  std::string out;
  std::string src = Example;
  int n = 1;
  // Every line of Example ends in CRLF, so each find succeeds and pos lands exactly on the end
  // after the last line. For example, WithLine(1, "0") gives the same file with floor 0.
  for (size_t pos = 0; pos < src.size(); ++n) {
    size_t end = src.find("\r\n", pos);
    out += (n == line ? value : src.substr(pos, end - pos)) + "\r\n";
    pos = end + 2;
  }
  return out;
}

TEST(TowerFile, DamagedFilesAreKeptAsideAndStartANewTower) {
  // The short case cuts the last "1\r\n", leaving twenty lines. The floors 0, -3 and 40000 are
  // rejected, while 32767 passes in HighestFloorAndExtraLinesAreAccepted.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"short", std::string(Example).substr(0, std::string(Example).rfind("1\r\n"))},
      {"not a number", WithLine(7, "x")},
      {"number with text", WithLine(2, "16a")},
      {"empty field", "2,,16,8,4,12,0,-1,0,0,1,0,0,0,0,0,1,0,0,0,0,1"},
      {"floor 0", WithLine(1, "0")},
      {"floor -3", WithLine(1, "-3")},
      {"floor beyond 16 bits", WithLine(1, "40000")},
      {"odd start", WithLine(2, "15")},
      {"start beyond the box", WithLine(3, "18")},
      {"start in the shell", WithLine(4, "2")},
      {"entry 2", WithLine(6, "2")},
      {"two entries in a column", WithLine(6, "1")},
      {"mirror (determinant -1)", WithLine(21, "-1")},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    TempFolder dir;
    dir.Write("tower", bytes);
    const TowerLoad load = LoadTower(dir.File("tower"));
    EXPECT_EQ(load.status, TowerLoadStatus::Damaged);
    EXPECT_EQ(load.progress.floor, 1);
    EXPECT_EQ(load.progress.start, NewTowerProgress().start);
    // The original name is gone and its bytes are kept whole, and the damage message names the
    // kept file.
    EXPECT_FALSE(dir.Exists("tower"));
    EXPECT_EQ(dir.Read("tower.bad"), bytes);
    EXPECT_EQ(load.keptAs, dir.File("tower.bad"));
    EXPECT_NE(JapaneseWords().TowerDamagedText(dir.File("tower"), load.keptAs, load.keepFailure).find("「tower.bad」"),
              std::string::npos);
  }
}

TEST(TowerFile, EveryDamagedFileIsKeptUnderANameOfItsOwn) {
  TempFolder dir;
  const std::string damaged[] = {"first", "second", "third"};
  const char* keptAs[] = {"tower.bad", "tower.bad.1", "tower.bad.2"};
  for (int i = 0; i < 3; ++i) {
    dir.Write("tower", damaged[i]);
    const TowerLoad load = LoadTower(dir.File("tower"));
    EXPECT_EQ(load.status, TowerLoadStatus::Damaged);
    // Taken names are never overwritten: each later file goes to the next number, .bad.1 and then
    // .bad.2.
    EXPECT_EQ(load.keptAs, dir.File(keptAs[i]));
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(dir.Read(keptAs[i]), damaged[i]);
}

TEST(TowerFile, HugeFileIsDamagedWithoutBeingRead) {
  TempFolder dir;
  // Valid lines, over and over: no progress file is this long.
  std::string big;
  while (big.size() <= MaxTowerFileBytes) big += Example;
  // The loop grows the file until it is over MaxTowerFileBytes. The file is still moved whole,
  // byte count unchanged.
  dir.Write("tower", big);
  const TowerLoad load = LoadTower(dir.File("tower"));
  EXPECT_EQ(load.status, TowerLoadStatus::Damaged);
  EXPECT_EQ(std::filesystem::file_size(dir.File("tower.bad")), big.size());

  // Example padded with LF to exactly MaxTowerFileBytes still loads, so the limit is inclusive.
  dir.Write("tower", std::string(Example) + std::string(MaxTowerFileBytes - std::string(Example).size(), '\n'));
  EXPECT_EQ(LoadTower(dir.File("tower")).status, TowerLoadStatus::Loaded);  // exactly at the limit
}

TEST(TowerFile, HighestFloorAndExtraLinesAreAccepted) {
  const TowerLoad top = ParseTower(WithLine(1, "32767"));
  EXPECT_EQ(top.status, TowerLoadStatus::Loaded);
  EXPECT_EQ(top.progress.floor, 32767);
  // Lines after the twenty-first are ignored.
  EXPECT_EQ(ParseTower(std::string(Example) + "garbage\r\n").status, TowerLoadStatus::Loaded);
}

// A progress file that cannot be read at all is not ours to move: it stays, and the tower starts anew.
TEST(TowerFile, UnreadableFileIsLeftWhereItIs) {
  TempFolder dir;
  std::filesystem::create_directory(dir.File("tower"));
  dir.Write("tower/inside", "the player's");
  // The folder and its contents stay untouched, and readFailure gives NotRegularFile.
  const TowerLoad load = LoadTower(dir.File("tower"));
  EXPECT_EQ(load.status, TowerLoadStatus::Unreadable);
  EXPECT_EQ(load.readFailure, FileStatus::Because(FileFault::NotRegularFile));
  EXPECT_EQ(load.progress, NewTowerProgress());
  EXPECT_TRUE(load.keptAs.empty());
  EXPECT_FALSE(dir.Exists("tower.bad"));
  EXPECT_EQ(dir.Read("tower/inside"), "the player's");
}

TEST(TowerFile, FailedSaveLeavesTheOldFileAndSaysWhy) {
  TempFolder dir;
  dir.Write("tower", Example);
  // A read-only progress file is the player's: it is not replaced.
  std::filesystem::permissions(dir.File("tower"), std::filesystem::perms(0444));
  TowerProgress next = ExampleClimb();
  next.floor = 3;
  const FileStatus readOnly = SaveTower(dir.File("tower"), next);
  EXPECT_EQ(readOnly, FileStatus::Because(FileFault::ReadOnly));
  EXPECT_EQ(dir.Read("tower"), Example);
  EXPECT_NE(JapaneseWords().TowerSaveFailedText(dir.File("tower"), readOnly).find("「tower」"), std::string::npos);

  // A missing folder is reported as the ENOENT status.
  EXPECT_EQ(SaveTower(dir.File("no-such-folder/tower"), next), FileStatus::FromErrno(ENOENT));

  // The target is a folder: the rename fails and the temporary file goes away.
  std::filesystem::create_directory(dir.File("sub"));
  std::filesystem::create_directory(dir.File("sub/tower"));
  EXPECT_EQ(SaveTower(dir.File("sub/tower"), next), FileStatus::Because(FileFault::NotRegularFile));
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("sub/tower")));
  // Only "tower" remains in sub, so the temporary file was removed after the failed rename.
  for (const auto& e : std::filesystem::directory_iterator(dir.File("sub"))) EXPECT_EQ(e.path().filename(), "tower");
}

}  // namespace
}  // namespace orvane
