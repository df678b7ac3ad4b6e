#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "files/text_encoding.h"
#include "flow/player_words.h"
#include "flow/records.h"
#include "platform/fake/fakes.h"
#include "testkit/case_names.h"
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
                                           ClearCase{nullptr, 3600.0, false, "<missing>"},  // reading never writes
                                           ClearCase{"95 seconds", 94.5, true, "94"},       // the leading number counts
                                           ClearCase{"99999", 100, true, "100"},            // out of range: the default
                                           ClearCase{"-5", 100, true, "100"}));

TEST_F(Records, PromptAndTitleOfTheNameBox) {
  RecordClear(ini, dialogs, JapaneseWords(), Dimension::Four, Grade::Beginner, 95.7);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, "input");
  EXPECT_EQ(dialogs.shown[0].caption, "名前入力");
  EXPECT_EQ(dialogs.shown[0].text,
            "新記録達成！！\r\nお名前をどうぞ。\r\n\r\n新記録は  1分  35秒、旧記録は 60分 0秒でした。");
}

// The file as it is while the name box is open.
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

// Nothing is written while the box is open; then the time, the name and the table's defaults arrive
// in one save, in the table's order.
TEST_F(Records, TimeAndNameAreWrittenTogetherAfterTheNameBox) {
  dir.Write("Orvane.ini", "[Orvane]\r\nAnimation=3\r\nTime10=95\r\n");
  FileWatchingDialogs watching(dir);
  watching.inputs.push_back("Ann");
  ASSERT_TRUE(RecordClear(ini, watching, JapaneseWords(), Dimension::Two, Grade::Beginner, 42.0).saveFailure.ok());
  EXPECT_EQ(watching.fileDuringInput, "[Orvane]\r\nAnimation=3\r\nTime10=95\r\n");
  std::string expected = "[Orvane]\r\nAnimation=3\r\nTime10=42\r\nName10=Ann\r\n";
  for (int d = 1; d <= 3; ++d)
    for (int g = 0; g <= 3; ++g) {
      if (d == 1 && g == 0) continue;
      const std::string dg = std::to_string(d) + std::to_string(g);
      expected += "Time" + dg + "=3600\r\nName" + dg + "=Pellion\r\n";
    }
  EXPECT_EQ(dir.Read("Orvane.ini"), expected);
  EXPECT_TRUE(dir.Temporaries().empty());
}

// Another running game stored a better time while the name box was open: that record stands.
class RivalDialogs : public ScriptedDialogs {
 public:
  explicit RivalDialogs(const TempFolder& d) : dir(d) {}
  std::string Input(const std::string&, const std::string&) override {
    dir.Write("Orvane.ini", "[Orvane]\r\nTime23=30\r\nName23=Rival\r\n");
    return "Ann";
  }
  const TempFolder& dir;
};

TEST_F(Records, ABetterTimeStoredMeanwhileByAnotherGameStands) {
  RivalDialogs rival(dir);
  const ClearRecord r = RecordClear(ini, rival, JapaneseWords(), Dimension::Three, Grade::Expert, 80.0);
  EXPECT_TRUE(r.newRecord);
  EXPECT_TRUE(r.saveFailure.ok());
  EXPECT_EQ(Stored("Time23"), "30");
  EXPECT_EQ(Stored("Name23"), "Rival");
}

TEST_F(Records, CancelledNameIsStoredEmptyAndShownAsPellion) {
  const ClearRecord r =
      RecordClear(ini, dialogs, JapaneseWords(), Dimension::Three, Grade::Expert, 80.0);  // no answer queued: cancelled
  EXPECT_TRUE(r.newRecord);
  EXPECT_EQ(Stored("Name23"), "");
  const RankingTable table = LoadRanking(ini);
  EXPECT_EQ(table.times[7], "1:20");
  EXPECT_EQ(table.names[7], "Pellion");
  EXPECT_EQ(Stored("Name23"), "");  // showing the table reads only
  ASSERT_TRUE(WriteRankingDefaults(ini).ok());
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

// Names as players' files hold them, in either encoding. Each reads as its player wrote it, whatever
// else the bytes could be read as; a new name goes in in the file's own encoding; and every record of
// the file stays byte for byte.
struct NameCase {
  const char* what;
  std::string stored;  // the bytes of Name10
  TextEncoding encoding;
  std::string shown;
};

const std::string TaroCp932 = "\x91\xBE\x98\x59";

const NameCase NameCases[] = {
    // Half-width katakana pairs that are valid UTF-8 letters of other scripts.
    {"CP932 yuki, UTF-8 Armenian", "\xD5\xB7", TextEncoding::Cp932, "ﾕｷ"},
    {"CP932 nao, UTF-8 w circumflex", "\xC5\xB5", TextEncoding::Cp932, "ﾅｵ"},
    {"CP932 masa, UTF-8 Greek", "\xCF\xBB", TextEncoding::Cp932, "ﾏｻ"},
    {"CP932 taro in katakana", "\xC0\xDB\xB3", TextEncoding::Cp932, "ﾀﾛｳ"},
    {"CP932 dio, voiced mark", "\xC3\xDE\xA8\xB5", TextEncoding::Cp932, "ﾃﾞｨｵ"},
    {"CP932 yamada", YamadaCp932, TextEncoding::Cp932, "山田"},
    {"UTF-8 Jose", "Jos\xC3\xA9", TextEncoding::Utf8, "José"},
    {"UTF-8 Zoe", "Zo\xC3\xAB", TextEncoding::Utf8, "Zoë"},
    {"UTF-8 Soren", "S\xC3\xB8ren", TextEncoding::Utf8, "Søren"},
    {"UTF-8 Unal", "\xC3\x9Cnal", TextEncoding::Utf8, "Ünal"},
    {"UTF-8 Ivan", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", TextEncoding::Utf8, "Иван"},
    {"UTF-8 yamada", "山田", TextEncoding::Utf8, "山田"},
    {"UTF-8 yuki in katakana", "ユキ", TextEncoding::Utf8, "ユキ"},
    {"UTF-8 smile", "Bob😀", TextEncoding::Utf8, "Bob😀"},
};

class NameEncodings : public Records, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameEncodings, ReadAsWrittenAndNewNamesJoinInTheFilesEncoding) {
  const NameCase& c = GetParam();
  const std::string file = "[Orvane]\r\nTime10=95\r\nName10=" + c.stored + "\r\nTime20=300\r\n";
  dir.Write("Orvane.ini", file);
  EXPECT_EQ(GuessEncoding(file), c.encoding);
  EXPECT_EQ(ini.SetAsideIfNotText().reason, FileFault::None);
  EXPECT_EQ(LoadRanking(ini).names[0], c.shown);

  dialogs.inputs.push_back("太郎");
  ASSERT_TRUE(RecordClear(ini, dialogs, JapaneseWords(), Dimension::Two, Grade::Intermediate, 30.0).saveFailure.ok());
  EXPECT_EQ(Stored("Name11"), c.encoding == TextEncoding::Cp932 ? TaroCp932 : "太郎");
  EXPECT_EQ(Stored("Name10"), c.stored);
  EXPECT_EQ(Stored("Time10"), "95");
  EXPECT_EQ(Stored("Time20"), "300");
  const RankingTable table = LoadRanking(ini);
  EXPECT_EQ(table.names[0], c.shown);
  EXPECT_EQ(table.names[1], "太郎");
  EXPECT_EQ(table.times[4], "5:00");
}

INSTANTIATE_TEST_SUITE_P(Files, NameEncodings, ::testing::ValuesIn(NameCases), CaseNameOf());

// A letter CP932 has no code for becomes "?", never UTF-8 bytes among CP932 ones; bytes that are
// not UTF-8 never go into a UTF-8 file.
TEST_F(Records, NewNamesNeverMixEncodings) {
  dir.Write("Orvane.ini", "[Orvane]\r\nName23=" + YamadaCp932 + "\r\n");
  dialogs.inputs.push_back("Bob😀");
  ASSERT_TRUE(RecordClear(ini, dialogs, JapaneseWords(), Dimension::Two, Grade::Intermediate, 30.0).saveFailure.ok());
  EXPECT_EQ(Stored("Name11"), "Bob?");
  dir.Write("Orvane.ini", "[Orvane]\r\nName23=山田\r\n");
  dialogs.inputs.push_back(
      "a\xFF"
      "b\xE5\x90");
  ASSERT_TRUE(RecordClear(ini, dialogs, JapaneseWords(), Dimension::Two, Grade::Intermediate, 30.0).saveFailure.ok());
  EXPECT_EQ(Stored("Name11"), "a\uFFFDb\uFFFD\uFFFD");
  EXPECT_EQ(ini.Problem(), FileStatus::Ok());
}

// A UTF-8 name made only of letters that are half-width katakana pairs in CP932 ("بدر", "ϻ") would
// read back as katakana at the next start: the game's file then starts with UTF-8's byte-order mark.
TEST_F(Records, ANameThatCouldPassForKatakanaReadsBackAsWritten) {
  for (const std::string name : {"\xD8\xA8\xD8\xAF\xD8\xB1", "\xCF\xBB"}) {
    SCOPED_TRACE(name);
    std::filesystem::remove(dir.File("Orvane.ini"));
    dialogs.inputs.push_back(name);
    ASSERT_TRUE(RecordClear(ini, dialogs, JapaneseWords(), Dimension::Two, Grade::Beginner, 42.0).saveFailure.ok());
    EXPECT_TRUE(dir.Read("Orvane.ini").starts_with(Utf8Bom));
    EXPECT_EQ(GuessEncoding(dir.Read("Orvane.ini")), TextEncoding::Utf8);
    EXPECT_EQ(LoadRanking(ini).names[0], name);
    EXPECT_EQ(Stored("Name10"), name);
  }
  // The fuzzer's finding (fuzz/seeds/settings/name_that_passes_for_katakana): a name of any bytes,
  // one Arabic letter among ASCII ones, given to a file that was no text and started afresh.
  dir.Write("Orvane.ini", std::string("[Orv@\0\x18", 7));
  EXPECT_EQ(ini.SetAsideIfNotText().reason, FileFault::NotText);
  dialogs.inputs.push_back(std::string("[Orv@\0\x18\xD8\xA8n=\" 4 \"\r\n", 18));
  ASSERT_TRUE(RecordClear(ini, dialogs, JapaneseWords(), Dimension::Two, Grade::Beginner, 1.5).saveFailure.ok());
  EXPECT_EQ(GuessEncoding(dir.Read("Orvane.ini")), TextEncoding::Utf8);
  EXPECT_EQ(LoadRanking(ini).names[0], "[Orv@ \xD8\xA8n=\" 4 \"");
  // The fuzzer's second finding (fuzz/seeds/settings/record_replaces_the_utf8_evidence): an ASCII
  // name whose new time replaces the one value that showed the file was UTF-8.
  dir.Write("Orvane.ini", "[Orvane]\r\nName23=\xCE\xB9\r\nTime10=3600\xF0\x9F\x98\x80\r\n");
  dialogs.inputs.push_back("Bob");
  ASSERT_TRUE(RecordClear(ini, dialogs, JapaneseWords(), Dimension::Two, Grade::Beginner, 42.0).saveFailure.ok());
  EXPECT_EQ(GuessEncoding(dir.Read("Orvane.ini")), TextEncoding::Utf8);
  EXPECT_EQ(LoadRanking(ini).names[7], "\xCE\xB9");
  EXPECT_EQ(Stored("Name10"), "Bob");
  // A name that could not pass for katakana needs no mark.
  std::filesystem::remove(dir.File("Orvane.ini"));
  dialogs.inputs.push_back("José");
  ASSERT_TRUE(RecordClear(ini, dialogs, JapaneseWords(), Dimension::Two, Grade::Beginner, 42.0).saveFailure.ok());
  EXPECT_TRUE(dir.Read("Orvane.ini").starts_with("[Orvane]"));
}

// Control characters in a name (a pasted escape sequence, a bell) are text: the file is read
// whole, the name reads without them, and the game edits the rest of the file around them.
struct ControlCase {
  const char* what;
  std::string stored;
  std::string shown;
};

const ControlCase ControlCases[] = {
    {"escape sequence", "Bob\x1B[31m", "Bob[31m"},
    {"bell and backspace",
     "A\x07"
     "B\x08"
     "C",
     "ABC"},
    {"tab, vertical tab, form feed", "A\tB\vC\fD", "ABCD"},
    {"delete",
     "A\x7F"
     "B",
     "AB"},
    {"only control characters", "\x1B\x07", "Pellion"},
    {"CP932 name with an escape", YamadaCp932 + "\x1B", "山田"},
};

class NameControls : public Records, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(NameControls, FileIsReadWholeAndTheNameWithoutThem) {
  const ControlCase& c = GetParam();
  const std::string file = "[Orvane]\r\nAnimation=5\r\nTime10=42\r\nName10=" + c.stored + "\r\n";
  dir.Write("Orvane.ini", file);
  EXPECT_EQ(ini.SetAsideIfNotText().reason, FileFault::None);
  EXPECT_TRUE(ini.Problem().ok());
  EXPECT_EQ(ReadAnimationSetting(ini).level(), 5);
  const RankingTable table = LoadRanking(ini);
  EXPECT_EQ(table.names[0], c.shown);
  EXPECT_EQ(table.times[0], "0:42");
  ASSERT_TRUE(WriteAnimationSetting(ini, AnimationSetting::Off()).ok());
  EXPECT_EQ(dir.Read("Orvane.ini"), "[Orvane]\r\nAnimation=-1\r\nTime10=42\r\nName10=" + c.stored + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Files, NameControls, ::testing::ValuesIn(ControlCases), CaseNameOf());

// What the game writes it reads back at the next start: control characters never reach the file.
TEST_F(Records, ANameTheGameWroteIsReadWholeAfterARestart) {
  dialogs.inputs.push_back("Ann\x1B[0m\x07\x08\t!");
  ASSERT_TRUE(RecordClear(ini, dialogs, JapaneseWords(), Dimension::Two, Grade::Beginner, 42.0).saveFailure.ok());
  EXPECT_EQ(Stored("Name10"), "Ann[0m!");
  SettingsFile restarted;
  restarted.SetFolder(dir.Path().string());
  EXPECT_EQ(restarted.SetAsideIfNotText().reason, FileFault::None);
  EXPECT_FALSE(dir.Exists("Orvane.ini.bad"));
  EXPECT_EQ(LoadRanking(restarted).names[0], "Ann[0m!");
  EXPECT_EQ(LoadRanking(restarted).times[0], "0:42");
}

TEST_F(Records, RankingOfAnEmptyFileWritesAll24DefaultsInOrderInOneSave) {
  const RankingTable table = LoadRanking(ini);
  EXPECT_FALSE(dir.Exists("Orvane.ini"));  // reading the records never writes
  ASSERT_TRUE(WriteRankingDefaults(ini).ok());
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
