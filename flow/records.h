// Best times of practice mazes: the record keys, the clear sequence's record check and name prompt,
// the ranking table's contents and the animation setting, all kept in the settings file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "flow/ini.h"
#include "platform/desktop.h"

namespace orvane {

inline constexpr const char* IniSection = "Orvane";
inline constexpr const char* DefaultTime = "3600";
inline constexpr const char* DefaultName = "Pellion";
inline constexpr const char* NameBoxTitle = "名前入力";

// The grade digit of the record keys: (d - 1) \ 2, truncating toward zero (0 for no grade yet).
int16_t GradeIndex(int16_t difficulty);
// "Time" or "Name", the dimension digit and the grade digit, e.g. "Time23".
std::string RecordKey(const std::string& word, int16_t dimLevel, int16_t difficulty);
// "Clear Time :   m:ss" from the elapsed time, truncated to whole seconds.
std::string ClearTimeText(double elapsed);

// A stored time as the game uses it: the number at the start of the text (0 when there is none);
// a value that does not round to 0..32767 counts as the default 3600.
double RecordSeconds(const std::string& text);
// The four lines of the name box: new time w, old time r.
std::string NewRecordPrompt(int32_t w, double r);

struct ClearRecord {
  bool newRecord = false;
  bool saveFailed = false;  // the new record could not be stored; tell the player once
};
// After the beep: read the record, compare the unrounded time, write the new time, ask the name
// (Dialogs::Input), write the name. When the time cannot be stored the name is not asked, so a
// name never lands beside a time that is not its own.
ClearRecord RecordClear(Ini& ini, Dialogs& dialogs, int16_t dimLevel, int16_t difficulty, double elapsed);
// What the game tells the player when a record could not be stored.
std::string RecordSaveFailedText(const Ini& ini);

// Cell k = 4 (D - 1) + G: the time as m:ss and the holder's name.
struct RankingTable {
  std::array<std::string, 12> times;
  std::array<std::string, 12> names;
};
// Reads the twelve records in the order Time10, Name10, Time11, ...; missing ones are written back
// with their defaults.
RankingTable LoadRanking(Ini& ini);

// AnimLevel from the settings file: a whole number -1..6, anything else gives the default 3.
int32_t ReadAnimationSetting(Ini& ini);
bool WriteAnimationSetting(Ini& ini, int32_t animLevel);

}  // namespace orvane
