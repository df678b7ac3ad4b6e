// Best times of practice mazes: the record keys, the clear sequence's record check and name prompt,
// the ranking table's contents and the animation setting, all kept in the settings file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "files/settings_file.h"
#include "platform/desktop.h"
#include "play/animation.h"
#include "world/maze_kind.h"

namespace orvane {

class Words;

inline constexpr const char* SettingsSection = "Orvane";
inline constexpr const char* DefaultTime = "3600";
inline constexpr const char* DefaultName = "Pellion";

// "Time" or "Name", the dimension digit (1..3 for 2-D..4-D) and the grade digit (0..3), e.g. "Time23".
std::string RecordKey(const std::string& word, Dimension dimension, Grade grade);
// An elapsed time truncated to whole seconds, within what the records hold.
int32_t WholeSeconds(double elapsed);

// A stored time as the game uses it: the number at the start of the text (0 when there is none);
// a value that does not round to 0..32767 counts as the default 3600.
double RecordSeconds(const std::string& text);

struct ClearRecord {
  bool newRecord = false;
  FileStatus saveFailure;  // not ok: the new record could not be stored; tell the player once
};
// After the beep: the stored record is read (never written) and the unrounded time compared with it.
// On a new record the name is asked (Dialogs::Input), and then the time, the name and the defaults the
// ranking table shows are kept in one change of the file. A time another running game stored in the
// meantime that is better still stands. When the file surely cannot take the record, the name is not
// asked, so nobody types a name for nothing.
ClearRecord RecordClear(SettingsFile& settings, Dialogs& dialogs, const Words& words, Dimension dimension, Grade grade,
                        double elapsed);
// What that one edit does to the file's text: the ranking table's missing defaults, then the time
// (whole seconds) and the name, unless the stored time is already as good.
void StoreRecord(SettingsText& text, Dimension dimension, Grade grade, double elapsed, const std::string& name);

// Cell k = 4 d + g (d = 0..2 for 2-D..4-D, g the grade index): the time as m:ss and the name.
struct RankingTable {
  std::array<std::string, 12> times;
  std::array<std::string, 12> names;
  bool operator==(const RankingTable&) const = default;
};
// Reads the twelve records; missing ones show their defaults. Never writes.
RankingTable LoadRanking(const SettingsFile& settings);
RankingTable LoadRanking(const SettingsText& text);
// The records missing from the file (or empty) get their defaults, in the order Time10, Name10,
// Time11, ..., in one change of the file; nothing is written when none is missing, and nothing when
// another game holds the file's lock: defaults are not worth a wait, they read the same unwritten.
FileStatus WriteRankingDefaults(SettingsFile& settings);

// The animation setting: a whole number -1..6 in the file, anything else gives the default 3.
AnimationSetting ReadAnimationSetting(SettingsFile& settings);
AnimationSetting AnimationSettingOf(const std::string& stored);
FileStatus WriteAnimationSetting(SettingsFile& settings, AnimationSetting animation);

// The "設定" menu's sound switches, keys "Music" and "Effects": "1" on (the default), "0" off; any
// other value counts as on, so a damaged file never silences the game.
struct SoundSwitches {
  bool music = true;
  bool effects = true;
  bool operator==(const SoundSwitches&) const = default;
};
// Reading never writes: a missing switch is on and stays missing.
SoundSwitches ReadSoundSwitches(const SettingsFile& settings);
// The one switch the player just switched; nothing is written when the file already reads that way.
enum class SoundSwitch { Music, Effects };
FileStatus WriteSoundSwitch(SettingsFile& settings, SoundSwitch which, bool on);

// "ゴールの方向", key "GoalHint": "1" on, anything else (or nothing) off, the default. Read without
// writing anything back; written when the player switches it.
bool ReadGoalHint(const SettingsFile& settings);
FileStatus WriteGoalHint(SettingsFile& settings, bool on);

// The player's language, key "Language": "ja" or "en" as stored (empty when there is none); the
// window reads it. Written when the player chooses one.
std::string ReadLanguage(const SettingsFile& settings);
FileStatus WriteLanguage(SettingsFile& settings, const std::string& code);

}  // namespace orvane
