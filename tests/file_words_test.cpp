// The player's words for files: Japanese reasons for the system's refusals, "壊れていた" only for a
// file that was read and found damaged, "読み込めませんでした" for one that could not be read, and
// no phrase said twice in one message.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "flow/player_words.h"
#include "testkit/source_words.h"

namespace orvane {
namespace {

// An empty part always counts as present, since find of an empty string matches at position zero.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each search resumes just past the previous match, so matches are counted without overlap: "aaa"
// holds "aa" once, not twice.
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// Letters of the Latin alphabet: what an English system message would bring in.
bool HasLatinLetters(const std::string& text) {
  // Only ASCII letters are tested: every byte of a UTF-8 Japanese character is 0x80 or above, so
  // Japanese text and digits such as "9999" pass.
  for (const char c : text)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  return false;
}

// Each errno goes in two ways, as a plain system refusal and as an Unreadable fault carrying it,
// and both must give the same words; 9999 has no listed meaning, so it is expected to come out as
// a generic phrase with the number itself.
TEST(FileWords, SystemReasonsAreJapanese) {
  const struct {
    int error;
    const char* expected;
  } cases[] = {{EACCES, "アクセスが許可されていません"},  {ENOSPC, "ディスクの空きが足りません"},
               {EROFS, "読み取り専用のドライブです"},     {ENOENT, "ファイルまたはフォルダがありません"},
               {EIO, "ディスクの読み書きに失敗しました"}, {9999, "システムエラー 9999"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(JapaneseWords().FileFaultText(FileStatus::FromErrno(c.error)), c.expected);
    EXPECT_EQ(JapaneseWords().FileFaultText({FileFault::Unreadable, c.error}), c.expected);
    EXPECT_FALSE(HasLatinLetters(JapaneseWords().FileFaultText(FileStatus::FromErrno(c.error))));
  }
  // These faults carry no errno, so only non-empty, letter-free words are required, not an exact
  // text.
  for (const FileFault f :
       {FileFault::Missing, FileFault::NotRegularFile, FileFault::TooLarge, FileFault::NotText, FileFault::ReadOnly}) {
    SCOPED_TRACE(static_cast<int>(f));
    const std::string text = JapaneseWords().FileFaultText(FileStatus::Because(f));
    EXPECT_FALSE(text.empty());
    EXPECT_FALSE(HasLatinLetters(text));
  }
}

TEST(FileWords, DamagedOnlyForFilesThatWereRead) {
  const FileStatus noPermission = FileStatus::FromErrno(EACCES);
  // A refused read of the tower file must say it could not be read and why, never that it was
  // damaged.
  const std::string unreadableTower = JapaneseWords().TowerUnreadableText("/home/p/tower", noPermission);
  EXPECT_TRUE(Has(unreadableTower, "読み込めませんでした"));
  EXPECT_TRUE(Has(unreadableTower, "アクセスが許可されていません"));
  EXPECT_FALSE(Has(unreadableTower, "壊れて"));

  const std::string unreadableSettings =
      JapaneseWords().SettingsUnusableText("/home/p/Orvane.ini", {FileFault::Unreadable, EACCES});
  EXPECT_TRUE(Has(unreadableSettings, "読み込めませんでした"));
  EXPECT_FALSE(Has(unreadableSettings, "壊れて"));
  // "読み込めませんでした" contains this stem, so a count of one also shows the reason adds no second "could
  // not read" phrase.
  EXPECT_EQ(Count(unreadableSettings, "読み込めません"), 1u);
  EXPECT_TRUE(Has(JapaneseWords().SettingsUnusableText("/p/Orvane.ini", FileStatus::Because(FileFault::NotRegularFile)),
                  "読み込めませんでした"));

  // An Ok status here is the case of a file that was read and found damaged.
  EXPECT_TRUE(Has(JapaneseWords().TowerDamagedText("/p/tower", "/p/tower.bad", FileStatus::Ok()), "壊れていた"));
  const std::string keptSettings = JapaneseWords().SettingsKeptAsideText(
      "/p/Orvane.ini", FileStatus::Because(FileFault::NotText), "/p/Orvane.ini.bad");
  EXPECT_TRUE(Has(keptSettings, "壊れていた"));
  // The aside copy is named by its file name in 「」 brackets, not by its full path.
  EXPECT_TRUE(Has(keptSettings, "「Orvane.ini.bad」"));
  EXPECT_TRUE(Has(keptSettings, "テキストファイルではありません"));
}

TEST(FileWords, NoPhraseTwiceInOneMessage) {
  const std::string climb = JapaneseWords().TowerSaveFailedText("/p/tower", FileStatus::FromErrno(ENOSPC));
  EXPECT_EQ(Count(climb, "この階にとどまります"), 1u);
  EXPECT_TRUE(Has(climb, "ディスクの空きが足りません"));
  const std::string notKept = JapaneseWords().TowerDamagedText("/p/tower", "", FileStatus::FromErrno(EACCES));
  EXPECT_EQ(Count(notKept, "1階から始めます"), 1u);
}

TEST(FileWords, FailedSettingSavesNameTheSettingAndTheReason) {
  const struct {
    PlayerSetting setting;
    const char* name;
  } cases[] = {
      {PlayerSetting::Animation, "アニメーション"}, {PlayerSetting::Music, "音楽"}, {PlayerSetting::Effects, "効果音"}};
  for (const auto& c : cases) {
    const std::string text =
        JapaneseWords().SettingSaveFailedText(c.setting, "/p/Orvane.ini", FileStatus::Because(FileFault::ReadOnly));
    // rfind from position 0 only matches at the start, so this checks that the text begins with
    // the setting's name.
    EXPECT_EQ(text.rfind(c.name, 0), 0u) << text;
    EXPECT_TRUE(Has(text, "読み取り専用のファイルです"));
    EXPECT_TRUE(Has(text, "/p/Orvane.ini"));
  }
}

}  // namespace
}  // namespace orvane
