/*
 * Tests SettingsFile, which reads and writes Orvane.ini in a folder it is given, using real files
 * in a TempFolder. Read returns the stored value or the default. It writes the default back only
 * when the key is missing or its cleaned value is empty, and leaves every other byte, line end and
 * spelling as it found them. Write replaces only the key's line. Files that are not usable text
 * are never written: SetAsideIfNotText moves them whole under a ".bad" name so a fresh file can
 * begin, and Problem holds the fault. SetIniValue and FindIniValue do the same edits and lookups
 * on text alone.
 */
#include <gtest/gtest.h>

#include "files/settings_file.h"
#include "testkit/temp_folder.h"

namespace orvane {
namespace {

// One Read scenario: the file's bytes (none are written when fileExists is false), the key and
// default asked for, the value Read must return, and the file's exact bytes afterwards, which for
// a missing file shows what the first Read creates.
struct IniCase {
  const char* name;
  bool fileExists;
  std::string before;
  const char* key;
  const char* def;
  std::string expectRead;
  std::string after;  // the whole file afterwards, byte for byte
};

// Each value given to INSTANTIATE_TEST_SUITE_P below is named by its name field, through the
// lambda at the end of that list.
class IniFile : public ::testing::TestWithParam<IniCase> {};

// Whether or not Read rewrote the file, it must leave no ".tmp" file in the folder.
TEST_P(IniFile, ReadGivesValueAndLeavesFileAsExpected) {
  const IniCase& c = GetParam();
  TempFolder dir;
  if (c.fileExists) dir.Write("Orvane.ini", c.before);
  SettingsFile ini;
  ini.SetFolder(dir.Path().string());
  EXPECT_EQ(ini.Read("Orvane", c.key, c.def), c.expectRead);
  EXPECT_EQ(dir.Read("Orvane.ini"), c.after);
  EXPECT_TRUE(dir.Temporaries().empty());
}

// Longer than the 254-byte limit LongValueIsCut checks: the value read is cut to 254 bytes while
// the file keeps all 300.
const std::string Long300(300, 'a');
// 253 ASCII bytes, then a three-byte letter straddling the 254-byte cut.
const std::string Straddle = std::string(253, 'b') + "名";

// The rules these cases pin down: section and key names match in any case and with blanks around
// them; one matching pair of double or single quotes is stripped; control characters are dropped;
// a value is cut to 254 bytes without splitting a UTF-8 or CP932 letter, so 253 'b' plus a letter
// of either kind leaves 253 'b'; the first of duplicate sections wins; a new key goes after the
// section's last non-blank line and uses the line end the file already has.
INSTANTIATE_TEST_SUITE_P(
    Settings, IniFile,
    ::testing::Values(
        IniCase{"MissingFile", false, "", "Animation", "3", "3", "[Orvane]\r\nAnimation=3\r\n"},
        IniCase{"MissingSection", true, "[Other]\r\nx=1\r\n", "Time10", "3600", "3600",
                "[Other]\r\nx=1\r\n[Orvane]\r\nTime10=3600\r\n"},
        IniCase{"KeyInAnotherCase", true, "[ORVANE]\r\nANIMATION=5\r\n", "Animation", "3", "5",
                "[ORVANE]\r\nANIMATION=5\r\n"},
        IniCase{"BlanksAroundNames", true, "[ Orvane ]\r\n  time10 = 95 \r\n", "Time10", "3600", "95",
                "[ Orvane ]\r\n  time10 = 95 \r\n"},
        IniCase{"EmptyValueIsRewritten", true, "[Orvane]\r\nName21=\r\nTime21=80\r\n", "Name21", "Pellion", "Pellion",
                "[Orvane]\r\nName21=Pellion\r\nTime21=80\r\n"},
        IniCase{"LongValueIsCut", true, "[Orvane]\r\nName10=" + Long300 + "\r\n", "Name10", "Pellion",
                std::string(254, 'a'), "[Orvane]\r\nName10=" + Long300 + "\r\n"},
        IniCase{"CutNeverSplitsALetter", true, "[Orvane]\r\nName10=" + Straddle + "\r\n", "Name10", "P",
                std::string(253, 'b'), "[Orvane]\r\nName10=" + Straddle + "\r\n"},
        IniCase{"CutNeverSplitsACp932Letter", true, "[Orvane]\r\nName10=" + std::string(253, 'b') + "\x8E\x52\r\n",
                "Name10", "P", std::string(253, 'b'), "[Orvane]\r\nName10=" + std::string(253, 'b') + "\x8E\x52\r\n"},
        IniCase{"ControlCharactersReadAsNothing", true,
                "[Orvane]\r\nName10= Bo\x1B"
                "b\x07 \r\n",
                "Name10", "P", "Bob",
                "[Orvane]\r\nName10= Bo\x1B"
                "b\x07 \r\n"},
        IniCase{"OnlyControlCharactersIsEmpty", true, "[Orvane]\r\nName10=\x1B\x08\r\n", "Name10", "Pellion", "Pellion",
                "[Orvane]\r\nName10=Pellion\r\n"},
        IniCase{"JapaneseName", true, "[Orvane]\r\nName33=山田太郎\r\n", "Name33", "Pellion", "山田太郎",
                "[Orvane]\r\nName33=山田太郎\r\n"},
        IniCase{"LfFileKeepsLf", true, "[Orvane]\nTime10=95\n", "Name10", "Pellion", "Pellion",
                "[Orvane]\nTime10=95\nName10=Pellion\n"},
        IniCase{"NewKeyAfterStrayLineBeforeBlank", true, "[Orvane]\r\nTime10=95\r\njust text\r\n\r\n[Next]\r\nk=v\r\n",
                "Name10", "Pellion", "Pellion",
                "[Orvane]\r\nTime10=95\r\njust text\r\nName10=Pellion\r\n\r\n[Next]\r\nk=v\r\n"},
        IniCase{"NoFinalLineEnd", true, "[Orvane]\r\nTime10=95", "Name10", "Pellion", "Pellion",
                "[Orvane]\r\nTime10=95\r\nName10=Pellion\r\n"},
        IniCase{"ByteOrderMark", true, "\xEF\xBB\xBF[Orvane]\r\nAnimation=2\r\n", "Animation", "3", "2",
                "\xEF\xBB\xBF[Orvane]\r\nAnimation=2\r\n"},
        IniCase{"KeyOfAnotherSectionIgnored", true, "Name10=x\r\n[Other]\r\nName10=y\r\n[Orvane]\r\n", "Name10",
                "Pellion", "Pellion", "Name10=x\r\n[Other]\r\nName10=y\r\n[Orvane]\r\nName10=Pellion\r\n"},
        IniCase{"LoneCrLineEnds", true, "[Orvane]\rAnimation=5\rTime10=95\r", "Name10", "Pellion", "Pellion",
                "[Orvane]\rAnimation=5\rTime10=95\rName10=Pellion\r"},
        IniCase{"LoneCrKeyFound", true, "[Orvane]\rAnimation=5\rTime10=95\r", "Time10", "3600", "95",
                "[Orvane]\rAnimation=5\rTime10=95\r"},
        IniCase{"MixedLineEnds", true, "[Orvane]\r\nTime10=95\rName10=Bob\nTime11=60", "Time11", "3600", "60",
                "[Orvane]\r\nTime10=95\rName10=Bob\nTime11=60"},
        IniCase{"QuotedTime", true, "[Orvane]\r\nTime10=\"95\"\r\n", "Time10", "3600", "95",
                "[Orvane]\r\nTime10=\"95\"\r\n"},
        IniCase{"EmptyQuotesAreEmpty", true, "[Orvane]\r\nName11=\"\"\r\n", "Name11", "Pellion", "Pellion",
                "[Orvane]\r\nName11=Pellion\r\n"},
        IniCase{"OnlyOnePairOfQuotes", true, "[Orvane]\r\nName11= \"\"Bob\"\" \r\n", "Name11", "P", "\"Bob\"",
                "[Orvane]\r\nName11= \"\"Bob\"\" \r\n"},
        IniCase{"SingleQuotedTime", true, "[Orvane]\r\nTime10='95'\r\n", "Time10", "3600", "95",
                "[Orvane]\r\nTime10='95'\r\n"},
        IniCase{"SingleQuotedName", true, "[Orvane]\r\nName10= 'Taro' \r\n", "Name10", "P", "Taro",
                "[Orvane]\r\nName10= 'Taro' \r\n"},
        IniCase{"EmptySingleQuotesAreEmpty", true, "[Orvane]\r\nName11=''\r\n", "Name11", "Pellion", "Pellion",
                "[Orvane]\r\nName11=Pellion\r\n"},
        IniCase{"MismatchedQuotesStay", true, "[Orvane]\r\nName11='Bob\"\r\n", "Name11", "P", "'Bob\"",
                "[Orvane]\r\nName11='Bob\"\r\n"},
        IniCase{"OnlyOnePairOfSingleQuotes", true, "[Orvane]\r\nName11=''Bob''\r\n", "Name11", "P", "'Bob'",
                "[Orvane]\r\nName11=''Bob''\r\n"},
        IniCase{"LoneQuoteStays", true, "[Orvane]\r\nName11=\"\r\n", "Name11", "P", "\"", "[Orvane]\r\nName11=\"\r\n"},
        IniCase{"FirstOfDuplicateSections", true, "[Orvane]\r\nTime10=90\r\n[orvane]\r\nTime10=80\r\n", "Time10",
                "3600", "90", "[Orvane]\r\nTime10=90\r\n[orvane]\r\nTime10=80\r\n"}),
    [](const auto& info) { return info.param.name; });

// Write keeps the stored key's spelling (TIME10), drops the blanks around "=", and leaves
// comments, stray lines and blank lines alone. An empty value keeps the line as "Name10=" instead
// of removing it.
TEST(IniWrite, ReplacesOnlyTheKeyLineKeepingItsSpelling) {
  TempFolder dir;
  const std::string other = "; made by hand\r\n[Orvane]\r\nstray line\r\nTIME10 = 95\r\n\r\nName10=Bob\r\n";
  dir.Write("Orvane.ini", other);
  SettingsFile ini;
  ini.SetFolder(dir.Path().string());
  EXPECT_TRUE(ini.Write("Orvane", "Time10", "80").ok());
  EXPECT_EQ(dir.Read("Orvane.ini"), "; made by hand\r\n[Orvane]\r\nstray line\r\nTIME10=80\r\n\r\nName10=Bob\r\n");
  EXPECT_TRUE(ini.Write("Orvane", "Name10", "").ok());
  EXPECT_EQ(dir.Read("Orvane.ini"), "; made by hand\r\n[Orvane]\r\nstray line\r\nTIME10=80\r\n\r\nName10=\r\n");
}

// Each CR and each LF in the value becomes one blank, so "\r\n" gives two blanks and the value
// stays on one line. A later read of Animation therefore finds no such key and returns the
// default.
TEST(IniWrite, LineBreaksInAValueCannotAddKeys) {
  TempFolder dir;
  SettingsFile ini;
  ini.SetFolder(dir.Path().string());
  ASSERT_TRUE(ini.Write("Orvane", "Name10", "Bob\r\nAnimation=6\n[Evil]").ok());
  EXPECT_EQ(dir.Read("Orvane.ini"), "[Orvane]\r\nName10=Bob  Animation=6 [Evil]\r\n");
  EXPECT_EQ(ini.Read("Orvane", "Animation", "3"), "3");
}

// When the folder is missing, Write returns a non-ok status and Read falls back to the default
// without creating anything.
TEST(IniWrite, UnwritablePlaceFailsQuietlyAndReadsGiveDefaults) {
  TempFolder dir;
  SettingsFile missingFolder;
  missingFolder.SetFolder(dir.File("no-such-folder"));
  EXPECT_FALSE(missingFolder.Write("Orvane", "Time10", "95").ok());
  EXPECT_EQ(missingFolder.Read("Orvane", "Time10", "3600"), "3600");

  // A folder where the file should be: never replaced, never read as records.
  std::filesystem::create_directory(dir.File("Orvane.ini"));
  SettingsFile ini;
  // The trailing slash also checks that the folder and the file name are still joined with a
  // single separator.
  ini.SetFolder(dir.Path().string() + "/");
  EXPECT_FALSE(ini.Write("Orvane", "Time10", "95").ok());
  EXPECT_EQ(ini.Read("Orvane", "Time10", "3600"), "3600");
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("Orvane.ini")));
  EXPECT_TRUE(dir.Temporaries().empty());
}

// The 11 bytes the fuzzer found: a header without its bracket closed by a lone CR. A time written
// into it must be read back, not land where reads never look.
TEST(IniWrite, HeaderEndedByLoneCrTakesTheNewKey) {
  TempFolder dir;
  dir.Write("Orvane.ini", "\n[Orvane\r");
  SettingsFile ini;
  ini.SetFolder(dir.Path().string());
  ASSERT_TRUE(ini.Write("Orvane", "Time10", "95").ok());
  // The key lands right after the lone CR that ends the unclosed header. Its line ends in LF, like
  // the file's first line.
  EXPECT_EQ(dir.Read("Orvane.ini"), "\n[Orvane\rTime10=95\n");
  EXPECT_EQ(ini.Read("Orvane", "Time10", "3600"), "95");
}

// The settings file of a scratch folder.
SettingsFile IniIn(const TempFolder& dir) {
  SettingsFile ini;
  ini.SetFolder(dir.Path().string());
  return ini;
}

// Settings files that are not this game's text, each with the reason it is not.
struct NotTextCase {
  const char* what;
  std::string bytes;
  // The fault that Write, Problem and SetAsideIfNotText are each expected to report for these
  // bytes.
  FileFault reason;
};

std::vector<NotTextCase> NotTextFiles() {
  const std::string text = "[Orvane]\r\nTime10=95\r\n";
  // One text gives three UTF-16 forms: little-endian with its mark, big-endian with its mark, and
  // little-endian with no mark. Only the two with a mark are reported as Utf16; the unmarked one
  // is NotText.
  std::string utf16le = "\xFF\xFE", utf16be = "\xFE\xFF", utf16plain;
  for (char c : text) {
    utf16le += std::string{c, '\0'};
    utf16be += std::string{'\0', c};
    utf16plain += std::string{c, '\0'};
  }
  // The binary case passes its length of 25 because the literal holds NUL bytes, and a bare char
  // pointer would stop at the first one. The large case is exactly text.size() bytes over
  // MaxSettingsFileBytes.
  return {{"UTF-16 little-endian", utf16le, FileFault::Utf16},
          {"UTF-16 big-endian", utf16be, FileFault::Utf16},
          {"UTF-16 without a byte-order mark", utf16plain, FileFault::NotText},
          {"binary garbage",
           std::string("\x7F"
                       "ELF\x02\x01\x01\0\0\0[Orvane]\r\nTime10=95\x03\x1B",
                       25),
           FileFault::NotText},
          {"neither UTF-8 nor CP932",
           "[Orvane]\r\nName10=a\xFF"
           "b\r\n",
           FileFault::NotText},
          {"a CP932 letter cut off", "[Orvane]\r\nName10=\x8E\r\n", FileFault::NotText},
          {"over 16 MB", text + std::string(MaxSettingsFileBytes, ';'), FileFault::TooLarge}};
}

// Files the game cannot use as its text are never written to, and a write says why.
TEST(IniWrite, UnusableFilesAreNeverTouched) {
  // The default is read, the write is refused with the reason, Problem repeats it, and the bytes
  // stay as they were. The comparison uses == inside EXPECT_TRUE, so a failure does not print
  // megabytes of content.
  for (const NotTextCase& c : NotTextFiles()) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    dir.Write("Orvane.ini", c.bytes);
    SettingsFile ini = IniIn(dir);
    EXPECT_EQ(ini.Read("Orvane", "Time10", "3600"), "3600");
    EXPECT_EQ(ini.Write("Orvane", "Time10", "80"), FileStatus::Because(c.reason));
    EXPECT_EQ(ini.Problem(), FileStatus::Because(c.reason));
    EXPECT_TRUE(dir.Read("Orvane.ini") == c.bytes);
  }
}

// At the start such a file goes whole under the first free ".bad" name, and a fresh one can begin.
TEST(IniWrite, FileThatIsNotTextIsKeptAsideWhole) {
  // "Orvane.ini.bad" is already taken, so the file goes to ".bad.1" and the earlier one is kept.
  // Problem then clears, and the next Write starts a new file holding only the section and the
  // key.
  for (const NotTextCase& c : NotTextFiles()) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    dir.Write("Orvane.ini", c.bytes);
    dir.Write("Orvane.ini.bad", "an earlier one");
    SettingsFile ini = IniIn(dir);
    const SettingsFile::SetAside aside = ini.SetAsideIfNotText();
    EXPECT_EQ(aside.reason, c.reason);
    EXPECT_TRUE(aside.failure.ok());
    EXPECT_EQ(aside.keptAs, dir.File("Orvane.ini.bad.1"));
    EXPECT_TRUE(dir.Read("Orvane.ini.bad.1") == c.bytes);
    EXPECT_EQ(dir.Read("Orvane.ini.bad"), "an earlier one");
    EXPECT_TRUE(ini.Problem().ok());
    EXPECT_TRUE(ini.Write("Orvane", "Time10", "80").ok());
    EXPECT_EQ(dir.Read("Orvane.ini"), "[Orvane]\r\nTime10=80\r\n");
  }
}

// Text, CP932 names and a file that could not be read at all stay where they are.
TEST(IniWrite, TextAndUnreadableFilesStayWhereTheyAre) {
  // One SettingsFile is reused, so each SetAsideIfNotText call looks at the file as it is now.
  // CP932 bytes and a trailing 0x1A byte still count as text. A folder is not set aside (reason
  // None), but Problem still reports NotRegularFile.
  TempFolder dir;
  SettingsFile ini = IniIn(dir);
  EXPECT_EQ(ini.SetAsideIfNotText().reason, FileFault::None);  // no file at all
  const std::string cp932 = "[Orvane]\r\nName10=\x8E\x52\x93\x63\r\n\x1A";
  dir.Write("Orvane.ini", cp932);
  EXPECT_EQ(ini.SetAsideIfNotText().reason, FileFault::None);
  EXPECT_EQ(dir.Read("Orvane.ini"), cp932);
  std::filesystem::remove(dir.File("Orvane.ini"));
  std::filesystem::create_directory(dir.File("Orvane.ini"));
  EXPECT_EQ(ini.SetAsideIfNotText().reason, FileFault::None);
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("Orvane.ini")));
  EXPECT_FALSE(dir.Exists("Orvane.ini.bad"));
  EXPECT_EQ(ini.Problem(), FileStatus::Because(FileFault::NotRegularFile));
}

// Stored reads never write: a missing key stays missing.
TEST(IniRead, StoredNeverWrites) {
  // Stored strips the single quotes and gives nullopt for both an empty value and a missing key,
  // without writing either back.
  TempFolder dir;
  dir.Write("Orvane.ini", "[Orvane]\r\nMusic='0'\r\nName10=\r\n");
  SettingsFile ini = IniIn(dir);
  EXPECT_EQ(ini.Stored("Orvane", "Music"), "0");
  EXPECT_EQ(ini.Stored("Orvane", "Name10"), std::nullopt);
  EXPECT_EQ(ini.Stored("Orvane", "Effects"), std::nullopt);
  EXPECT_EQ(dir.Read("Orvane.ini"), "[Orvane]\r\nMusic='0'\r\nName10=\r\n");
}

// Path adds "/" only when the folder does not already end in a separator, and a trailing backslash
// counts as one.
TEST(IniPath, OneSeparatorBetweenFolderAndName) {
  SettingsFile ini;
  ini.SetFolder("/opt/orvane");
  EXPECT_EQ(ini.Path(), "/opt/orvane/Orvane.ini");
  ini.SetFolder("/opt/orvane/");
  EXPECT_EQ(ini.Path(), "/opt/orvane/Orvane.ini");
  ini.SetFolder("/");
  EXPECT_EQ(ini.Path(), "/Orvane.ini");
  ini.SetFolder("C:\\");
  EXPECT_EQ(ini.Path(), "C:\\Orvane.ini");
}

// The section and key match in any case, the stored spelling "k" is kept, and a key that lives
// only in another section is not found.
TEST(IniText, SetThenFindReturnsTheValueAndKeepsOtherLines) {
  const std::string text = "[a]\r\nx=1\r\n[Orvane]\r\nk=old\r\n[b]\r\ny=2";
  const std::string out = SetIniValue(text, "orvane", "K", "new");
  EXPECT_EQ(out, "[a]\r\nx=1\r\n[Orvane]\r\nk=new\r\n[b]\r\ny=2");
  EXPECT_EQ(FindIniValue(out, "ORVANE", "k"), "new");
  EXPECT_EQ(FindIniValue(out, "b", "x"), std::nullopt);
}

}  // namespace
}  // namespace orvane
