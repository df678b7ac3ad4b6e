// Saving a file whole: what a planted link, a linked settings file, a read-only file and the
// leftovers of an interrupted save do to a save.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "files/atomic_save.h"
#include "files/settings_file.h"
#include "testkit/temp_folder.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

fs::perms Mode(const std::string& path) { return fs::status(path).permissions(); }

TEST(AtomicSave, PlantedTemporaryLinkIsNeverFollowed) {
  TempFolder dir;
  dir.Write("victim", "precious");
  fs::permissions(dir.File("victim"), fs::perms(0600));
  dir.Write("tower", "old");
  fs::permissions(dir.File("tower"), fs::perms(0640));
  fs::create_symlink(dir.File("victim"), dir.File("tower.tmp"));
  ASSERT_TRUE(ReplaceFileAtomically(dir.File("tower"), "new").ok());
  EXPECT_EQ(dir.Read("victim"), "precious");
  EXPECT_EQ(Mode(dir.File("victim")), fs::perms(0600));
  EXPECT_EQ(dir.Read("tower"), "new");
  EXPECT_EQ(Mode(dir.File("tower")), fs::perms(0640));  // the old file's mode, set on the new one
  EXPECT_TRUE(fs::is_symlink(dir.File("tower.tmp")));
  EXPECT_EQ(dir.Temporaries(), std::vector<std::string>{"tower.tmp"});
}

TEST(AtomicSave, LinkedSettingsFileIsWrittenThroughToItsTarget) {
  TempFolder dir;
  fs::create_directory(dir.File("dotfiles"));
  dir.Write("dotfiles/orvane.ini", "[Orvane]\r\nTime10=95\r\n");
  fs::create_symlink("dotfiles/orvane.ini", dir.File("link1"));  // relative, and a chain of two
  fs::create_symlink("link1", dir.File("Orvane.ini"));
  SettingsFile ini;
  ini.SetFolder(dir.Path().string());
  ASSERT_TRUE(ini.Write("Orvane", "Time10", "80").ok());
  EXPECT_TRUE(fs::is_symlink(dir.File("Orvane.ini")));
  EXPECT_EQ(dir.Read("dotfiles/orvane.ini"), "[Orvane]\r\nTime10=80\r\n");
  EXPECT_EQ(ini.Read("Orvane", "Time10", "3600"), "80");

  // A link to a file not made yet: the file is made where the link points.
  fs::create_symlink("dotfiles/new.ini", dir.File("dangling"));
  ASSERT_TRUE(ReplaceFileAtomically(dir.File("dangling"), "x").ok());
  EXPECT_TRUE(fs::is_symlink(dir.File("dangling")));
  EXPECT_EQ(dir.Read("dotfiles/new.ini"), "x");

  fs::create_symlink("loop", dir.File("loop"));
  EXPECT_EQ(ReplaceFileAtomically(dir.File("loop"), "x"), FileStatus::FromErrno(ELOOP));
  EXPECT_TRUE(fs::is_symlink(dir.File("loop")));
}

TEST(AtomicSave, ReadOnlyFileIsNotReplaced) {
  TempFolder dir;
  const std::string before = "[Orvane]\r\nTime10=95\r\n";
  dir.Write("Orvane.ini", before);
  fs::permissions(dir.File("Orvane.ini"), fs::perms(0444));
  SettingsFile ini;
  ini.SetFolder(dir.Path().string());
  EXPECT_EQ(ini.Write("Orvane", "Time10", "80"), FileStatus::Because(FileFault::ReadOnly));
  EXPECT_EQ(ini.Read("Orvane", "Name10", "Pellion"), "Pellion");  // the default is not written back
  EXPECT_EQ(dir.Read("Orvane.ini"), before);
  EXPECT_EQ(Mode(dir.File("Orvane.ini")), fs::perms(0444));
  EXPECT_TRUE(dir.Temporaries().empty());
}

TEST(AtomicSave, LeftoversAreRemovedAndNeverBlockASave) {
  TempFolder dir;
  dir.Write("tower", "old");
  dir.Write("tower.Ab12Cd.tmp", "half");  // ours, from a save that was killed
  dir.Write("tower.tmp", "half");         // ours, from an earlier release
  fs::create_directory(dir.File("Orvane.ini.zzzzzz.tmp"));
  dir.Write("tower.keep.tmp", "not ours");  // not the shape of our names
  dir.Write("mytower.Ab12Cd.tmp", "not ours");
  fs::create_directory(dir.File("tower.x1y2z3.tmp"));  // a folder with something in it stays
  dir.Write("tower.x1y2z3.tmp/inside", "");
  RemoveLeftoverSaves(dir.File("tower"));
  RemoveLeftoverSaves(dir.File("Orvane.ini"));
  auto left = dir.Temporaries();
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"mytower.Ab12Cd.tmp", "tower.keep.tmp", "tower.x1y2z3.tmp"}));

  // A stale "tower.tmp" that is a folder does not stop the next climb.
  fs::create_directory(dir.File("tower.tmp"));
  dir.Write("tower.tmp/inside", "");
  EXPECT_TRUE(ReplaceFileAtomically(dir.File("tower"), "new").ok());
  EXPECT_EQ(dir.Read("tower"), "new");
}

// A file of the game's that is a link to someone else's file: the clean-up stays in the game's own
// folder, whatever lies beside the file the link points at.
TEST(AtomicSave, CleanUpNeverTouchesTheFolderOfALinksTarget) {
  TempFolder game, elsewhere;
  elsewhere.Write("notes", "the stranger's file");
  elsewhere.Write("notes.tmp", "the stranger's");
  elsewhere.Write("notes.Ab12Cd.tmp", "the stranger's too");
  fs::create_symlink(elsewhere.File("notes"), game.File("tower"));
  game.Write("tower.Qx81Zk.tmp", "ours");
  RemoveLeftoverSaves(game.File("tower"));
  auto strangers = elsewhere.Temporaries();
  std::sort(strangers.begin(), strangers.end());
  EXPECT_EQ(strangers, (std::vector<std::string>{"notes.Ab12Cd.tmp", "notes.tmp"}));
  EXPECT_TRUE(game.Temporaries().empty());
  EXPECT_TRUE(fs::is_symlink(game.File("tower")));
}

TEST(AtomicSave, TemporaryNamesAreOurShapeOnly) {
  EXPECT_TRUE(IsTemporaryNameOf("tower.Ab12Cd.tmp", "tower"));
  EXPECT_FALSE(IsTemporaryNameOf("tower.Ab12C.tmp", "tower"));
  EXPECT_FALSE(IsTemporaryNameOf("tower.Ab-2Cd.tmp", "tower"));
  EXPECT_FALSE(IsTemporaryNameOf("tower.Ab12Cd.tmpx", "tower"));
  EXPECT_FALSE(IsTemporaryNameOf("towers.Ab12C.tmp", "tower"));
}

}  // namespace
}  // namespace orvane
