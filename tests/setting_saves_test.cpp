// The game and the player's settings file: nothing is written at start or close when no value
// changed, the sound switches are written when switched, a failed save of a setting is said once a
// session, and files that cannot be read are said as such.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "flow/game.h"
#include "testkit/game_fakes.h"
#include "testkit/temp_folder.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

class SettingSavesTest : public ::testing::Test {
 protected:
  void Start(Mode mode) { StartIn(dir_, mode); }
  void StartIn(const TempFolder& dir, Mode mode) {
    const std::string folder = dir.Path().string();
    game_ = std::make_unique<Game>(fakes_.Ports(), GameFolders{folder, "", folder, folder, dir.File("orvane.html")});
    game_->Startup();
    game_->ChooseMode(mode);
    game_->Begin();
  }
  // The messages shown so far that hold this text.
  size_t MessagesWith(const std::string& part) const {
    size_t n = 0;
    for (const auto& shown : fakes_.dialogs.shown) n += shown.text.find(part) != std::string::npos ? 1 : 0;
    return n;
  }
  // Inode and change time: a file replaced with the same bytes is still a write.
  std::pair<ino_t, long> Stamp() const {
    struct stat st {};
    stat(dir_.File("Orvane.ini").c_str(), &st);
    return {st.st_ino, st.st_mtim.tv_nsec + st.st_mtim.tv_sec * 1000000000L};
  }

  TempFolder dir_;
  GameFakes fakes_;
  std::unique_ptr<Game> game_;
};

TEST_F(SettingSavesTest, NothingIsWrittenAtStartOrCloseWhenNothingChanged) {
  const struct {
    const char* text;
    int animation;
    bool music;
  } files[] = {
      {"[Orvane]\r\nAnimation=3\r\n", 3, true},
      {"; by hand\r\n[Orvane]\r\nAnimation= '5' \r\nMusic=0\r\nEffects=1\r\n", 5, false},
      {"[Orvane]\r\nAnimation=abc\r\nTime10=95\r\n", 3, true},  // a bad value reads as 3, is not rewritten
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.text);
    dir_.Write("Orvane.ini", file.text);
    const auto before = Stamp();
    Start(Mode::Practice);
    EXPECT_EQ(game_->animation(), AnimationSetting::Level(file.animation));
    EXPECT_EQ(game_->menus().musicOn, file.music);
    game_->SetAnimation(game_->animation());  // chosen again: still no change
    game_->End();
    EXPECT_EQ(dir_.Read("Orvane.ini"), file.text);
    EXPECT_EQ(Stamp(), before);
  }
}

// The first start writes the animation default back, and only that; closing adds nothing.
TEST_F(SettingSavesTest, FirstStartWritesOnlyTheAnimationDefault) {
  Start(Mode::Tower);
  game_->End();
  EXPECT_EQ(dir_.Read("Orvane.ini"), "[Orvane]\r\nAnimation=3\r\n");
  EXPECT_TRUE(fakes_.dialogs.shown.empty());
}

TEST_F(SettingSavesTest, SwitchingWritesOnlyTheSwitchAndClosingOnlyAChangedAnimation) {
  Start(Mode::Practice);
  game_->SetMusicOn(false);
  EXPECT_EQ(dir_.Read("Orvane.ini"), "[Orvane]\r\nAnimation=3\r\nMusic=0\r\n");
  game_->SetEffectsOn(false);
  game_->SetEffectsOn(true);
  EXPECT_EQ(dir_.Read("Orvane.ini"), "[Orvane]\r\nAnimation=3\r\nMusic=0\r\nEffects=1\r\n");
  game_->SetAnimation(AnimationSetting::Level(6));
  game_->End();
  EXPECT_EQ(dir_.Read("Orvane.ini"), "[Orvane]\r\nAnimation=6\r\nMusic=0\r\nEffects=1\r\n");
}

// Each way a save of a setting can fail: one message a setting, naming it and the reason; the
// same setting failing again says nothing, and neither does a save that works later.
struct FailedSave {
  const char* name;
  std::function<void(const TempFolder&)> arrange;
  std::function<void(const TempFolder&)> mend;
  const char* reason;
};

TEST_F(SettingSavesTest, FailedSettingSavesAreSaidOnceEach) {
  const FailedSave cases[] = {
      {"read-only file",
       [](const TempFolder& d) {
         d.Write("Orvane.ini", "[Orvane]\r\nAnimation=3\r\n");
         fs::permissions(d.File("Orvane.ini"), fs::perms(0444));
       },
       [](const TempFolder& d) { fs::permissions(d.File("Orvane.ini"), fs::perms(0644)); },
       "読み取り専用のファイルです"},
      {"dangling link into a missing folder",
       [](const TempFolder& d) { fs::create_symlink(d.File("gone/Orvane.ini"), d.File("Orvane.ini")); },
       [](const TempFolder& d) { fs::create_directory(d.File("gone")); }, "ファイルまたはフォルダがありません"},
  };
  for (const FailedSave& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    fakes_.dialogs.shown.clear();
    c.arrange(dir);
    StartIn(dir, Mode::Practice);
    EXPECT_TRUE(fakes_.dialogs.shown.empty());  // nothing to save yet, nothing said
    game_->SetMusicOn(false);
    game_->SetMusicOn(true);
    game_->SetEffectsOn(false);
    game_->SetAnimation(AnimationSetting::Off());
    game_->End();
    EXPECT_EQ(fakes_.dialogs.shown.size(), 3u);
    EXPECT_EQ(MessagesWith("音楽の設定を保存できませんでした"), 1u);
    EXPECT_EQ(MessagesWith("効果音の設定を保存できませんでした"), 1u);
    EXPECT_EQ(MessagesWith("アニメーションの設定を保存できませんでした"), 1u);
    EXPECT_EQ(MessagesWith(c.reason), 3u);
    c.mend(dir);
    game_->SetMusicOn(false);
    EXPECT_EQ(fakes_.dialogs.shown.size(), 3u);
    EXPECT_EQ(game_->menus().musicOn, false);
  }
}

// A file that cannot be read is said as such at the start, never as damaged, and left as it is. An
// unreadable settings file told of every setting with that, so switching one later says nothing.
TEST_F(SettingSavesTest, UnreadableFilesAreSaidAsSuchAndLeftAlone) {
  const struct {
    const char* file;
    Mode mode;
    const char* said;
  } cases[] = {{"Orvane.ini", Mode::Practice, "Orvane.ini」を読み込めませんでした（通常のファイルではありません）"},
               {"tower", Mode::Tower, "tower」を読み込めませんでした（通常のファイルではありません）"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    TempFolder dir;
    fakes_.dialogs.shown.clear();
    fs::create_directory(dir.File(c.file));
    StartIn(dir, c.mode);
    game_->SetMusicOn(false);
    game_->SetAnimation(AnimationSetting::Off());
    game_->End();
    ASSERT_EQ(fakes_.dialogs.shown.size(), 1u);
    EXPECT_EQ(MessagesWith(c.said), 1u);
    EXPECT_EQ(MessagesWith("壊れて"), 0u);
    EXPECT_TRUE(fs::is_directory(dir.File(c.file)));
    EXPECT_FALSE(dir.Exists(std::string(c.file) + ".bad"));
  }
}

// A termination signal closes the game while a start-up box about the settings file is open, before
// the file has been read: closing then saves no setting and says nothing more, and the file the
// game starts with holds the default, not whatever the game held before reading.
TEST_F(SettingSavesTest, ClosingWhileAStartUpBoxIsOpenSavesNothing) {
  const struct {
    const char* name;
    std::function<void(const TempFolder&)> arrange;
    const char* left;  // the settings file afterwards; null for the folder, which stays as it was
  } cases[] = {
      {"a folder", [](const TempFolder& d) { fs::create_directory(d.File("Orvane.ini")); }, nullptr},
      {"not text", [](const TempFolder& d) { d.Write("Orvane.ini", std::string("\x01\x02\0\xff", 4)); },
       "[Orvane]\r\nAnimation=3\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    fakes_.dialogs.shown.clear();
    c.arrange(dir);
    fakes_.dialogs.whileOpen = [this] {
      fakes_.dialogs.whileOpen = nullptr;
      game_->End();
    };
    StartIn(dir, Mode::Tower);
    EXPECT_EQ(fakes_.dialogs.shown.size(), 1u);
    EXPECT_EQ(MessagesWith("保存できませんでした"), 0u);
    if (c.left) EXPECT_EQ(dir.Read("Orvane.ini"), c.left);
    else EXPECT_TRUE(fs::is_directory(dir.File("Orvane.ini")));
  }
}

}  // namespace
}  // namespace orvane
