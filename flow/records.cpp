/*
 * Reads and writes the practice records and the player's switches in the settings file's one
 * section. Stored times are parsed by hand and range-checked before use. A clear compares its
 * unrounded time with the stored one and asks for a name only when the file can take it. The time,
 * the name and the table's missing defaults then go in one edit, which checks the stored time
 * again. Each switch writer except the animation one reads first and writes only on a change.
 */
#include "flow/records.h"

#include <cmath>
#include <limits>

#include "files/whole_number.h"
#include "flow/player_words.h"
#include "play/clock.h"

namespace orvane {
namespace {

// Used when a stored time is missing or out of range; it matches the DefaultTime text.
constexpr double DefaultSeconds = 3600;

// The number at the start of a text, as the old records were read: blanks, a sign, digits and a
// decimal fraction; 0 when the text does not start with a number. Parsed by hand so the player's
// locale never changes the decimal point.
double LeadingNumber(const std::string& s) {
  // Example: "  -12.5s" skips two blanks, takes the minus, reads 12, then .5, and returns -12.5;
  // "abc" stops at once and gives 0.
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  double sign = 1;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) sign = s[i++] == '-' ? -1 : 1;
  double v = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') v = v * 10 + (s[i++] - '0');
  if (i < s.size() && s[i] == '.') {
    double scale = 0.1;
    // Each fraction digit is weighted by a scale that shrinks tenfold per digit: "0.25" adds 0.2,
    // then 0.05.
    for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, scale /= 10) v += (s[i] - '0') * scale;
  }
  return sign * v;
}

// Stored times were 16-bit whole seconds.
bool ValidSeconds(double r) {
  // Rounding comes before the range check, so 32767.4 passes, while 32767.5 (rounded to 32768) and
  // 40000 fail; a digit string too long for a double parses to infinity and fails too.
  const double rounded = std::nearbyint(r);
  return rounded >= 0 && rounded <= std::numeric_limits<int16_t>::max();
}

}  // namespace

int32_t WholeSeconds(double elapsed) {
  constexpr int32_t Longest = std::numeric_limits<int32_t>::max();
  // The negated test also sends NaN to 0, since every comparison with NaN is false; times at or
  // past the int32 limit are clamped instead of converted, which would overflow.
  if (!(elapsed > 0)) return 0;
  if (elapsed >= static_cast<double>(Longest)) return Longest;
  // Truncates, so 59.9 seconds becomes 59.
  return static_cast<int32_t>(std::trunc(elapsed));
}

std::string RecordKey(const std::string& word, Dimension dimension, Grade grade) {
  return word + std::to_string(DimensionNumber(dimension)) + std::to_string(GradeIndex(grade));
}

double RecordSeconds(const std::string& text) {
  const double r = LeadingNumber(text);
  // Example: "95abc" gives 95; "40000" is out of range and gives 3600.
  return ValidSeconds(r) ? r : DefaultSeconds;
}

namespace {

constexpr Dimension RecordDimensions[] = {Dimension::Two, Dimension::Three, Dimension::Four};

// The 24 record keys with their defaults, in the table's order, each set only where it is missing.
std::vector<SettingsText::Value> RankingDefaults() {
  std::vector<SettingsText::Value> defaults;
  defaults.reserve(2 * std::size(RecordDimensions) * GradeCount);
  for (const Dimension d : RecordDimensions) {
    for (int g = 0; g < GradeCount; ++g) {
      const Grade grade = static_cast<Grade>(g);
      defaults.push_back({RecordKey("Time", d, grade), DefaultTime, true});
      defaults.push_back({RecordKey("Name", d, grade), DefaultName, true});
    }
  }
  return defaults;
}

void SetRankingDefaults(SettingsText& text) { text.Change(SettingsSection, RankingDefaults()); }

double StoredSeconds(const SettingsText& text, const std::string& timeKey) {
  // A key absent from the file reads as DefaultTime, so an untouched record is 3600 seconds.
  return RecordSeconds(text.Stored(SettingsSection, timeKey).value_or(DefaultTime));
}

}  // namespace

ClearRecord RecordClear(SettingsFile& settings, Dialogs& dialogs, const Words& words, Dimension dimension, Grade grade,
                        double elapsed) {
  ClearRecord result;
  const std::string timeKey = RecordKey("Time", dimension, grade);
  const double r = StoredSeconds(settings.Snapshot(), timeKey);
  // Ties are no record: with 95 stored, 95.0 is not new but 94.99 is.
  if (elapsed >= r) return result;
  result.newRecord = true;
  // newRecord is already set, so an unwritable file still reports the record, but the name box is
  // skipped.
  result.saveFailure = settings.Writable();
  if (!result.saveFailure.ok()) return result;
  const std::string name = dialogs.Input(words.NewRecordPrompt(WholeSeconds(elapsed), r), words.NameBoxTitle());
  result.saveFailure = settings.Edit([&](SettingsText& text) { StoreRecord(text, dimension, grade, elapsed, name); });
  return result;
}

void StoreRecord(SettingsText& text, Dimension dimension, Grade grade, double elapsed, const std::string& name) {
  const std::string timeKey = RecordKey("Time", dimension, grade), nameKey = RecordKey("Name", dimension, grade);
  std::vector<SettingsText::Value> values = RankingDefaults();
  // text is the file as the edit sees it, so a better time another game wrote after the snapshot
  // makes this false and only the defaults are applied.
  if (elapsed < StoredSeconds(text, timeKey)) {
    for (SettingsText::Value& v : values) {
      // Stored truncated: 94.99 seconds becomes "94".
      if (v.key == timeKey) v = {timeKey, std::to_string(WholeSeconds(elapsed))};
      // A cancelled box stores an empty name, which reads as the default.
      if (v.key == nameKey) v = {nameKey, name};
    }
  }
  // The pair replaces its defaults in place, so one Change carries everything in the table's
  // order.
  text.Change(SettingsSection, values);
}

RankingTable LoadRanking(const SettingsFile& settings) { return LoadRanking(settings.Snapshot()); }

RankingTable LoadRanking(const SettingsText& text) {
  RankingTable table;
  for (const Dimension d : RecordDimensions) {
    for (int g = 0; g < GradeCount; ++g) {
      // AxisCount minus 2 gives the header's d: a dimension with 3 axes at grade index 2 lands in
      // cell 4 + 2 = 6.
      const int k = 4 * (AxisCount(d) - 2) + g;
      const Grade grade = static_cast<Grade>(g);
      const double t = StoredSeconds(text, RecordKey("Time", d, grade));
      // The table rounds to the nearest second, so 89.6 shows as 90, though RecordClear compares
      // the unrounded value.
      table.times[k] = MinutesSeconds(static_cast<int32_t>(std::nearbyint(t)));
      table.names[k] = text.Shown(SettingsSection, RecordKey("Name", d, grade)).value_or(DefaultName);
    }
  }
  return table;
}

FileStatus WriteRankingDefaults(SettingsFile& settings) {
  SettingsText text = settings.Snapshot();
  // The defaults are applied to a copy first; comparing bytes shows whether anything is missing
  // before the file is locked at all.
  const std::string before = text.bytes();
  SetRankingDefaults(text);
  if (text.bytes() == before) return FileStatus::Ok();  // nothing missing: no lock to wait for
  return settings.Edit(SetRankingDefaults, 0);
}

AnimationSetting ReadAnimationSetting(SettingsFile& settings) {
  return AnimationSettingOf(settings.Read(SettingsSection, "Animation", "3"));
}

AnimationSetting AnimationSettingOf(const std::string& stored) {
  constexpr AnimationSetting Default = AnimationSetting::Level(3);
  // Only a whole number counts; blanks around it are allowed, a fraction or a trailing word is not.
  const std::optional<int16_t> v = ParseInt16(stored);
  // -1 is accepted; "-2" or a level above MaxLevel falls back to level 3.
  return (v && *v >= -1 && *v <= AnimationSetting::MaxLevel) ? AnimationSetting::Level(*v) : Default;
}

FileStatus WriteAnimationSetting(SettingsFile& settings, AnimationSetting animation) {
  // Unlike the other writers, this one does not compare with the stored value first.
  return settings.Write(SettingsSection, "Animation", std::to_string(animation.level()));
}

namespace {
constexpr const char* MusicKey = "Music";
constexpr const char* EffectsKey = "Effects";
// A switch missing from the file is on, and is not written back: only the player's switching writes.
bool ReadSwitch(const SettingsFile& settings, const char* key) {
  // A missing key reads as "1"; only a value that parses to 0 turns a switch off, so "abc" reads
  // as on.
  const std::optional<int16_t> v = ParseInt16(settings.Stored(SettingsSection, key).value_or("1"));
  return !(v && *v == 0);
}
}  // namespace

constexpr const char* GoalHintKey = "GoalHint";

bool ReadGoalHint(const SettingsFile& settings) {
  const std::optional<std::string> stored = settings.Stored(SettingsSection, GoalHintKey);
  const std::optional<int16_t> v = stored ? ParseInt16(*stored) : std::nullopt;
  // Only a value that parses to 1 is on; missing, empty or "yes" is off.
  return v && *v == 1;
}

FileStatus WriteGoalHint(SettingsFile& settings, bool on) {
  // Because it compares first, switching off a hint that was never stored writes nothing, and the
  // key stays absent.
  if (ReadGoalHint(settings) == on) return FileStatus::Ok();
  return settings.Write(SettingsSection, GoalHintKey, on ? "1" : "0");
}

constexpr const char* LanguageKey = "Language";

std::string ReadLanguage(const SettingsFile& settings) {
  return settings.Stored(SettingsSection, LanguageKey).value_or("");
}

FileStatus WriteLanguage(SettingsFile& settings, const std::string& code) {
  // An empty code with no key stored equals what is read, so nothing is written.
  if (ReadLanguage(settings) == code) return FileStatus::Ok();
  return settings.Write(SettingsSection, LanguageKey, code);
}

SoundSwitches ReadSoundSwitches(const SettingsFile& settings) {
  const bool music = ReadSwitch(settings, MusicKey);
  return {music, ReadSwitch(settings, EffectsKey)};
}

FileStatus WriteSoundSwitch(SettingsFile& settings, SoundSwitch which, bool on) {
  // Any value other than Music selects the Effects key.
  const char* key = which == SoundSwitch::Music ? MusicKey : EffectsKey;
  if (ReadSwitch(settings, key) == on) return FileStatus::Ok();
  return settings.Write(SettingsSection, key, on ? "1" : "0");
}

}  // namespace orvane
