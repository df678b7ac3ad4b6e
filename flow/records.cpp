#include "flow/records.h"

#include <cmath>

#include "play/clock.h"

namespace orvane {
namespace {

constexpr double DefaultSeconds = 3600;

// The number at the start of a text, as the old records were read: blanks, a sign, digits and a
// decimal fraction; 0 when the text does not start with a number. Parsed by hand so the player's
// locale never changes the decimal point.
double LeadingNumber(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  double sign = 1;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) sign = s[i++] == '-' ? -1 : 1;
  double v = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') v = v * 10 + (s[i++] - '0');
  if (i < s.size() && s[i] == '.') {
    double scale = 0.1;
    for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, scale /= 10) v += (s[i] - '0') * scale;
  }
  return sign * v;
}

bool ValidSeconds(double r) {
  const double rounded = std::nearbyint(r);
  return rounded >= 0 && rounded <= 32767;
}

int32_t WholeSeconds(double elapsed) {
  if (!(elapsed > 0)) return 0;
  if (elapsed >= 2147483647.0) return 2147483647;
  return static_cast<int32_t>(std::trunc(elapsed));
}

}  // namespace

int16_t GradeIndex(int16_t difficulty) { return static_cast<int16_t>((difficulty - 1) / 2); }

std::string RecordKey(const std::string& word, int16_t dimLevel, int16_t difficulty) {
  return word + std::to_string(dimLevel) + std::to_string(GradeIndex(difficulty));
}

std::string ClearTimeText(double elapsed) {
  return "Clear Time :   " + MinutesSeconds(WholeSeconds(elapsed));
}

double RecordSeconds(const std::string& text) {
  const double r = LeadingNumber(text);
  return ValidSeconds(r) ? r : DefaultSeconds;
}

std::string NewRecordPrompt(int32_t w, double r) {
  const auto old = static_cast<int32_t>(std::nearbyint(r));
  // The new figures carry the blank of a number's sign position, the old ones do not.
  return std::string("新記録達成！！\r\nお名前をどうぞ。\r\n\r\n新記録は ") + " " + std::to_string(w / 60) +
         "分 " + " " + std::to_string(w % 60) + "秒、旧記録は " + std::to_string(old / 60) + "分 " +
         std::to_string(old % 60) + "秒でした。";
}

ClearRecord RecordClear(Ini& ini, Dialogs& dialogs, int16_t dimLevel, int16_t difficulty, double elapsed) {
  ClearRecord result;
  const std::string timeKey = RecordKey("Time", dimLevel, difficulty);
  const double r = RecordSeconds(ini.ReadIni(IniSection, timeKey, DefaultTime));
  if (elapsed >= r) return result;
  result.newRecord = true;
  const int32_t w = WholeSeconds(elapsed);
  if (!ini.WriteIni(IniSection, timeKey, std::to_string(w))) {
    result.saveFailed = true;
    return result;
  }
  const std::string name = dialogs.Input(NewRecordPrompt(w, r), NameBoxTitle);
  if (!ini.WriteIni(IniSection, RecordKey("Name", dimLevel, difficulty), name)) result.saveFailed = true;
  return result;
}

std::string RecordSaveFailedText(const Ini& ini) {
  return "新記録を保存できませんでした。\n設定ファイル「" + ini.IniPath() +
         "」に書き込めるかどうかお確かめください。";
}

RankingTable LoadRanking(Ini& ini) {
  RankingTable table;
  for (int16_t d = 1; d <= 3; ++d) {
    for (int16_t g = 0; g <= 3; ++g) {
      const int k = 4 * (d - 1) + g;
      const auto difficulty = static_cast<int16_t>(2 * g + 1);
      const double t = RecordSeconds(ini.ReadIni(IniSection, RecordKey("Time", d, difficulty), DefaultTime));
      table.times[k] = MinutesSeconds(static_cast<int32_t>(std::nearbyint(t)));
      table.names[k] = ini.ReadIni(IniSection, RecordKey("Name", d, difficulty), DefaultName);
    }
  }
  return table;
}

int32_t ReadAnimationSetting(Ini& ini) {
  const std::string text = ini.ReadIni(IniSection, "Animation", "3");
  // Only a whole number counts; blanks around it are allowed, a fraction or a trailing word is not.
  size_t i = 0, end = text.size();
  while (i < end && (text[i] == ' ' || text[i] == '\t')) ++i;
  while (end > i && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  bool negative = false;
  if (i < end && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i == end) return 3;
  int32_t v = 0;
  for (; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9' || v > 100) return 3;
    v = v * 10 + (text[i] - '0');
  }
  if (negative) v = -v;
  return (v >= -1 && v <= 6) ? v : 3;
}

bool WriteAnimationSetting(Ini& ini, int32_t animLevel) {
  return ini.WriteIni(IniSection, "Animation", std::to_string(animLevel));
}

}  // namespace orvane
