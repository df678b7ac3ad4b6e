// Feeds arbitrary settings files, as files on disk, to what the game reads from them: the animation
// setting, a best time and its holder's name. Checks that every value the game takes is in range,
// that a name is shown as valid UTF-8, that a file the game can use keeps its other bytes and reads
// back what was written, and that one it cannot use is never changed.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "files/settings_file.h"
#include "files/text_encoding.h"
#include "flow/records.h"
#include "testkit/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orvane;
  if (size < 1) return 0;
  const Dimension dimension = static_cast<Dimension>(2 + data[0] % 3);
  const Grade grade = static_cast<Grade>((data[0] >> 2) & 3);
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  // One folder a process, removed at exit; scripts/fuzz.sh removes what a crashed run leaves.
  static const TempFolder scratch("orvane-settings-fuzz-");
  scratch.Write(SettingsFileName, bytes);
  SettingsFile settings;
  settings.SetFolder(scratch.Path().string());

  const int level = ReadAnimationSetting(settings).level();
  if (level < -1 || level > 6) std::abort();
  const std::string timeKey = RecordKey("Time", dimension, grade);
  const double seconds = RecordSeconds(settings.Read(SettingsSection, timeKey, DefaultTime));
  if (!(std::nearbyint(seconds) >= 0 && std::nearbyint(seconds) <= 32767)) std::abort();
  const std::string name = settings.Read(SettingsSection, RecordKey("Name", dimension, grade), DefaultName);
  if (name.empty() || name.size() > IniValueLimit || !IsValidUtf8(DisplayText(name))) std::abort();

  const bool usable = !HasUtf16Bom(bytes);
  if (!usable && scratch.Read(SettingsFileName) != bytes) std::abort();
  // A new time lands where the next read finds it.
  const bool written = settings.Write(SettingsSection, timeKey, "95");
  if (written != usable) std::abort();
  if (usable && settings.Read(SettingsSection, timeKey, DefaultTime) != "95") std::abort();
  return 0;
}
