#include <gtest/gtest.h>

#include <filesystem>

#include "flow/player_words.h"
#include "flow/records.h"
#include "platform/fake/fakes.h"
#include "testkit/source_words.h"
#include "testkit/temp_folder.h"

namespace orvane {
namespace {

class Records : public ::testing::Test {
 protected:
  Records() { ini.SetFolder(dir.Path().string()); }
  std::string Stored(const std::string& key) {
    return FindIniValue(dir.Read("Orvane.ini"), "Orvane", key).value_or("<missing>");
  }
  TempFolder dir;
  SettingsFile ini;
  ScriptedDialogs dialogs;
};

TEST(RecordKeys, GradeDigitAndKeys) {
  EXPECT_EQ(RecordKey("Time", Dimension::Four, Grade::Expert), "Time33");
  EXPECT_EQ(RecordKey("Time", Dimension::Three, Grade::Expert), "Time23");
  EXPECT_EQ(RecordKey("Name", Dimension::Three, Grade::Expert), "Name23");
  EXPECT_EQ(RecordKey("Time", Dimension::Two, Grade::Beginner), "Time10");
  EXPECT_EQ(RecordKey("Name", Dimension::Four, Grade::Intermediate), "Name31");
  // The grades' difficulties for the carving walk.
  EXPECT_EQ(GradeDifficulty(Grade::Beginner), 1);
  EXPECT_EQ(GradeDifficulty(Grade::Intermediate), 3);
  EXPECT_EQ(GradeDifficulty(Grade::Advanced), 5);
  EXPECT_EQ(GradeDifficulty(Grade::Expert), 7);
}

TEST(RecordKeys, ClearTimeText) {
  EXPECT_EQ(JapaneseWords().ClearTimeText(95.4), "Clear Time :   1:35");
  EXPECT_EQ(JapaneseWords().ClearTimeText(0.9), "Clear Time :   0:00");
  EXPECT_EQ(JapaneseWords().ClearTimeText(3600), "Clear Time :   60:00");
}

struct ClearCase {
  const char* stored;  // nullptr: no key in the file
  double elapsed;
  bool newRecord;
  const char* storedAfter;
};

class RecordCheck : public Records, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(RecordCheck, ComparesTheUnroundedTimeWithTheStoredSeconds) {
  const ClearCase& c = GetParam();
  if (c.stored) dir.Write("Orvane.ini", std::string("[Orvane]\r\nTime23=") + c.stored + "\r\n");
  dialogs.inputs.push_back("Ann");
  const ClearRecord r = RecordClear(ini, dialogs, JapaneseWords(), Dimension::Three, Grade::Expert, c.elapsed);
  EXPECT_EQ(r.newRecord, c.newRecord);
  EXPECT_TRUE(r.saveFailure.ok());
  EXPECT_EQ(Stored("Time23"), c.storedAfter);
  EXPECT_EQ(Stored("Name23"), c.newRecord ? "Ann" : "<missing>");
  EXPECT_EQ(dialogs.shown.size(), c.newRecord ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Clears, RecordCheck,
                         ::testing::Values(ClearCase{"95", 94.2, true, "94"}, ClearCase{"95", 95.0, false, "95"},
                                           ClearCase{"95", 95.3, false, "95"}, ClearCase{"95", 94.99, true, "94"},
                                           ClearCase{nullptr, 3599.9, true,
                                                     "3599"},  // default 3600 written, then beaten
                                           ClearCase{nullptr, 3600.0, false, "3600"},
                                           ClearCase{"95 seconds", 94.5, true, "94"},  // the leading number counts
                                           ClearCase{"99999", 100, true, "100"},       // out of range: the default
                                           ClearCase{"-5", 100, true, "100"}));

TEST_F(Records, PromptAndTitleOfTheNameBox) {
  RecordClear(ini, dialogs, JapaneseWords(), Dimension::Four, Grade::Beginner, 95.7);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, "input");
  EXPECT_EQ(dialogs.shown[0].caption, "名前入力");
  EXPECT_EQ(dialogs.shown[0].text,
            "新記録達成！！\r\nお名前をどうぞ。\r\n\r\n新記録は  1分  35秒、旧記録は 60分 0秒でした。");
}

// The new time must already be in the file while the name box is open.
class FileWatchingDialogs : public ScriptedDialogs {
 public:
  explicit FileWatchingDialogs(const TempFolder& d) : dir(d) {}
  std::string Input(const std::string& prompt, const std::string& title) override {
    fileDuringInput = dir.Read("Orvane.ini");
    return ScriptedDialogs::Input(prompt, title);
  }
  const TempFolder& dir;
  std::string fileDuringInput;
};

TEST_F(Records, TimeIsWrittenBeforeTheNameIsAsked) {
  FileWatchingDialogs watching(dir);
  RecordClear(ini, watching, JapaneseWords(), Dimension::Two, Grade::Beginner, 42.0);
  EXPECT_EQ(watching.fileDuringInput, "[Orvane]\r\nTime10=42\r\n");
}

TEST_F(Records, CancelledNameIsStoredEmptyAndShownAsPellion) {
  const ClearRecord r =
      RecordClear(ini, dialogs, JapaneseWords(), Dimension::Three, Grade::Expert, 80.0);  // no answer queued: cancelled
  EXPECT_TRUE(r.newRecord);
  EXPECT_EQ(Stored("Name23"), "");
  const RankingTable table = LoadRanking(ini);
  EXPECT_EQ(table.times[7], "1:20");
  EXPECT_EQ(table.names[7], "Pellion");
  EXPECT_EQ(Stored("Name23"), "Pellion");
}

TEST_F(Records, SaveFailureIsReportedAndNoNameIsAsked) {
  SettingsFile broken;
  broken.SetFolder(dir.File("no-such-folder"));
  const ClearRecord r = RecordClear(broken, dialogs, JapaneseWords(), Dimension::Three, Grade::Expert, 80.0);
  EXPECT_TRUE(r.newRecord);
  EXPECT_FALSE(r.saveFailure.ok());
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_NE(JapaneseWords().RecordSaveFailedText(broken.Path(), r.saveFailure).find("no-such-folder"),
            std::string::npos);
}

TEST_F(Records, ReadOnlyFileKeepsItsRecordAndThePlayerIsToldWhy) {
  dir.Write("Orvane.ini", "[Orvane]\r\nTime23=95\r\n");
  std::filesystem::permissions(dir.File("Orvane.ini"), std::filesystem::perms(0444));
  const ClearRecord r = RecordClear(ini, dialogs, JapaneseWords(), Dimension::Three, Grade::Expert, 80.0);
  EXPECT_FALSE(r.saveFailure.ok());
  EXPECT_EQ(Stored("Time23"), "95");
  EXPECT_EQ(r.saveFailure, FileStatus::Because(FileFault::ReadOnly));
  EXPECT_NE(JapaneseWords().RecordSaveFailedText(ini.Path(), r.saveFailure).find("読み取り専用"), std::string::npos);
}

// "山田" and "太郎" as a Japanese Windows system writes them (CP932).
const std::string YamadaCp932 = "\x8E\x52\x93\x63";

TEST_F(Records, Cp932NamesAreShownAndNewNamesJoinThemInCp932) {
  dir.Write("Orvane.ini", "[Orvane]\r\nTime23=95\r\nName23=" + YamadaCp932 + "\r\n");
  EXPECT_EQ(LoadRanking(ini).names[7], "山田");
  dialogs.inputs.push_back("太郎");
  ASSERT_TRUE(RecordClear(ini, dialogs, JapaneseWords(), Dimension::Two, Grade::Beginner, 30.0).saveFailure.ok());
  EXPECT_EQ(Stored("Name10"), "\x91\xBE\x98\x59");
  EXPECT_EQ(LoadRanking(ini).names[0], "太郎");
  // A letter CP932 has no code for becomes "?", never UTF-8 bytes among CP932 ones.
  dialogs.inputs.push_back("Bob😀");
  ASSERT_TRUE(RecordClear(ini, dialogs, JapaneseWords(), Dimension::Two, Grade::Intermediate, 30.0).saveFailure.ok());
  EXPECT_EQ(Stored("Name11"), "Bob?");
}

TEST_F(Records, Utf8FileKeepsUtf8NamesAndBrokenBytesShowAsReplacement) {
  dialogs.inputs.push_back("太郎");
  RecordClear(ini, dialogs, JapaneseWords(), Dimension::Two, Grade::Beginner, 30.0);
  EXPECT_EQ(Stored("Name10"), "太郎");
  // Neither UTF-8 nor CP932 (0xFF), then a CP932 letter cut off at the end of the value.
  dir.Write("Orvane.ini",
            "[Orvane]\r\nName10=a\xFF"
            "b\x8E\r\n");
  EXPECT_EQ(LoadRanking(ini).names[0], "a\uFFFDb");
}

TEST_F(Records, RankingOfAnEmptyFileWritesAll24DefaultsInOrder) {
  const RankingTable table = LoadRanking(ini);
  std::string expected = "[Orvane]\r\n";
  for (int d = 1; d <= 3; ++d)
    for (int g = 0; g <= 3; ++g)
      expected += "Time" + std::to_string(d) + std::to_string(g) + "=3600\r\nName" + std::to_string(d) +
                  std::to_string(g) + "=Pellion\r\n";
  EXPECT_EQ(dir.Read("Orvane.ini"), expected);
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(table.times[k], "60:00");
    EXPECT_EQ(table.names[k], "Pellion");
  }
}

TEST_F(Records, RankingCellsFollowDimensionAndGrade) {
  dir.Write("Orvane.ini", "[Orvane]\r\nTime23=95\r\nName23=山田\r\nTime31=5.5\r\nTime12=40000\r\n");
  const RankingTable table = LoadRanking(ini);
  EXPECT_EQ(table.times[7], "1:35");
  EXPECT_EQ(table.names[7], "山田");
  EXPECT_EQ(table.times[9], "0:06");     // 5.5 rounds half to even
  EXPECT_EQ(table.times[2], "60:00");    // out of range: the default
  EXPECT_EQ(Stored("Time12"), "40000");  // but the player's text is left alone
}

TEST_F(Records, AnimationSetting) {
  EXPECT_EQ(ReadAnimationSetting(ini).level(), 3);
  EXPECT_EQ(Stored("Animation"), "3");
  const std::pair<const char*, int32_t> cases[] = {{"5", 5},  {"-1", -1}, {"0", 0},   {"6", 6}, {"7", 3},
                                                   {"-2", 3}, {"2.5", 3}, {"abc", 3}, {"4x", 3}};
  for (const auto& [text, level] : cases) {
    dir.Write("Orvane.ini", std::string("[Orvane]\r\nAnimation=") + text + "\r\n");
    EXPECT_EQ(ReadAnimationSetting(ini).level(), level) << text;
  }
  EXPECT_TRUE(WriteAnimationSetting(ini, AnimationSetting::Off()).ok());
  EXPECT_EQ(Stored("Animation"), "-1");
}

}  // namespace
}  // namespace orvane
