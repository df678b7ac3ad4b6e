// The player's keys in the settings file: every bindable key survives a write and a read (quotes,
// '=' and ';' among them), only changed keys are written, and entries that clash or are no keys
// read as their defaults.
#include <gtest/gtest.h>

#include <filesystem>

#include "flow/key_settings.h"
#include "testkit/temp_folder.h"

namespace orvane {
namespace {

struct KeysFile : ::testing::Test {
  TempFolder dir;
  SettingsFile ini;
  void SetUp() override { ini.SetFolder(dir.Path().string()); }
};

TEST_F(KeysFile, AwkwardKeyNamesRoundTrip) {
  // Characters the file's own syntax uses, quotes the reader strips in pairs, a key beyond ASCII.
  const struct {
    KeyAction action;
    const char* key;
  } keys[] = {{KeyAction::Forward, "'"}, {KeyAction::Back, "\""},    {KeyAction::Left, ";"},
              {KeyAction::Right, "="},   {KeyAction::Up, "["},       {KeyAction::Down, "É"},
              {KeyAction::Map, "Alt+="}, {KeyAction::Mark, "Pause"}, {KeyAction::FullScreen, "Shift+F12"}};
  KeyBindings wanted = DefaultKeyBindings();
  for (const auto& k : keys) wanted[k.action] = k.key;
  ASSERT_TRUE(WriteKeyBindings(ini, wanted).ok());
  const KeyBindings read = ReadKeyBindings(ini);
  for (int i = 0; i < KeyActionCount; ++i)
    EXPECT_EQ(read[KeyActionAt(i)], wanted[KeyActionAt(i)]) << KeyActionName(KeyActionAt(i)) << "\n"
                                                            << dir.Read("Orvane.ini");
}

TEST_F(KeysFile, OnlyChangedKeysAreWrittenAndAClashIsWrittenOver) {
  KeyBindings keys = DefaultKeyBindings();
  ASSERT_TRUE(WriteKeyBindings(ini, keys).ok());
  EXPECT_FALSE(dir.Exists("Orvane.ini"));  // the defaults need no file

  dir.Write("Orvane.ini", "[Orvane]\r\nMusic=0\r\n[Keys]\r\nForward=S\r\nMark=X\r\n");
  keys[KeyAction::Mark] = "X";  // Forward=S takes Back's key: every key reads as its default
  EXPECT_EQ(ReadKeyBindings(ini), DefaultKeyBindings());
  keys[KeyAction::RollLeft] = "Z";
  ASSERT_TRUE(WriteKeyBindings(ini, keys).ok());
  EXPECT_EQ(ReadKeyBindings(ini), keys);
  EXPECT_EQ(dir.Read("Orvane.ini"), "[Orvane]\r\nMusic=0\r\n[Keys]\r\nForward=W\r\nMark=X\r\nRollLeft=Z\r\n");
}

// Names no key has, typed into the file: each reads as its action's default, the rest as written.
TEST_F(KeysFile, HostileNamesReadAsTheirDefaults) {
  dir.Write("Orvane.ini",
            "[Keys]\r\nBack=\xe2\x80\xae\r\nLeft=\xc2\x85\r\nRight=\xe2\x80\x8b"
            "D\r\n"
            "Down=\xc2\xa0\r\nMap=Ctrl+\xef\xbb\xbf\r\nMark=\xc3\x89\r\n");
  KeyBindings expected = DefaultKeyBindings();
  expected[KeyAction::Mark] = "\xc3\x89";  // É is a key
  EXPECT_EQ(ReadKeyBindings(ini), expected);
  // Bytes that are no UTF-8 (an overlong NUL, a surrogate; a CP932 letter): in a CP932 file a key
  // name is still UTF-8 or nothing, and a file that is neither encoding is no text at all.
  for (const std::string name : {"\xc0\x80", "\xed\xa0\x80", "\x83\x41"}) {
    dir.Write("Orvane.ini", "[Keys]\r\nForward=" + name + "\r\nMark=X\r\n");
    EXPECT_EQ(ReadKeyBindings(ini)[KeyAction::Forward], DefaultKeyBindings()[KeyAction::Forward]);
  }
}

TEST_F(KeysFile, AFailedWriteIsReportedAndTheFileKept) {
  dir.Write("Orvane.ini", "[Keys]\r\nForward=I\r\n");
  std::filesystem::permissions(dir.File("Orvane.ini"), std::filesystem::perms(0444));
  KeyBindings keys = DefaultKeyBindings();
  keys[KeyAction::Back] = "K";
  EXPECT_EQ(WriteKeyBindings(ini, keys), FileStatus::Because(FileFault::ReadOnly));
  EXPECT_EQ(dir.Read("Orvane.ini"), "[Keys]\r\nForward=I\r\n");
}

}  // namespace
}  // namespace orvane
