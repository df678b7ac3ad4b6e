// Feeds arbitrary settings files, as files on disk, to what the game does with them at start, when
// the ranking table opens and on a record. Checks that a file that cannot be edited safely is kept
// aside whole and a fresh one started, that reading stored values never writes (the file keeps its
// bytes and is not even replaced), that every value the game takes is in range and a name shows as
// valid UTF-8, that writing a time keeps every other line of a usable file byte for byte and reads
// back, and that a name the game writes (whatever bytes it is given) leaves a file it reads whole.
// Each run touches the disk as little as these checks allow: one file written, one read for all the
// reads, one save of a time and one of a name.
#include <sys/stat.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "files/settings_file.h"
#include "files/text_encoding.h"
#include "flow/records.h"
#include "testkit/line_changes.h"
#include "testkit/temp_folder.h"

namespace {

using namespace orvane;

// The longest name taken from the input, as a pasted name could be.
constexpr size_t NameBytes = 40;

// The file's identity: a replaced file is a new one even with the same bytes.
struct FileStamp {
  ino_t inode = 0;
  timespec changed{};
  bool operator==(const FileStamp& o) const {
    return inode == o.inode && changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
  }
};

FileStamp Stamp(const TempFolder& folder) {
  struct stat st {};
  stat(folder.File(SettingsFileName).c_str(), &st);
  return {st.st_ino, st.st_mtim};
}

// A file the game cannot edit as text goes whole to "Orvane.ini.bad"; a usable one stays.
void CheckSetAside(SettingsFile& settings, const TempFolder& folder, const std::string& bytes) {
  const SettingsFile::SetAside aside = settings.SetAsideIfNotText();
  const bool notText = SettingsTextFault(bytes) != FileFault::None;
  if (notText != (aside.reason != FileFault::None)) std::abort();
  if (!notText) return;
  if (!aside.failure.ok() || folder.Exists(SettingsFileName) || folder.Read("Orvane.ini.bad") != bytes) std::abort();
  std::filesystem::remove(folder.Path() / "Orvane.ini.bad");
}

// Reading, as the sound switches, the ranking table and the check of a record do: values in range,
// names shown as UTF-8, and the file neither written nor replaced.
void CheckReads(const SettingsFile& settings, const TempFolder& folder, const std::string& timeKey,
                const std::string& nameKey) {
  const FileStamp before = Stamp(folder);
  const SettingsText text = settings.Snapshot();
  for (const std::string& key : {std::string("Animation"), std::string("Music"), timeKey, nameKey})
    if (const auto value = text.Stored(SettingsSection, key); value && value->size() > IniValueLimit) std::abort();
  const double seconds = RecordSeconds(text.Stored(SettingsSection, timeKey).value_or(DefaultTime));
  if (!(std::nearbyint(seconds) >= 0 && std::nearbyint(seconds) <= 32767)) std::abort();
  for (const std::string& name : LoadRanking(settings).names)
    if (name.empty() || !IsValidUtf8(name)) std::abort();
  if (!(Stamp(folder) == before)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const Dimension dimension = static_cast<Dimension>(2 + data[0] % 3);
  const Grade grade = static_cast<Grade>((data[0] >> 2) & 3);
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  // One folder a process, removed at exit; scripts/fuzz.sh removes what a crashed run leaves.
  static const TempFolder scratch("orvane-settings-fuzz-");
  scratch.Write(SettingsFileName, bytes);
  SettingsFile settings;
  settings.SetFolder(scratch.Path().string());
  const std::string timeKey = RecordKey("Time", dimension, grade);
  const std::string nameKey = RecordKey("Name", dimension, grade);

  CheckSetAside(settings, scratch, bytes);
  CheckReads(settings, scratch, timeKey, nameKey);
  const int level = ReadAnimationSetting(settings).level();
  if (level < -1 || level > AnimationSetting::MaxLevel) std::abort();

  // A new time lands where the next read finds it, and nothing else of the file changes.
  const std::string beforeTime = scratch.Read(SettingsFileName);
  if (!settings.Write(SettingsSection, timeKey, "95").ok()) std::abort();
  const std::string afterTime = scratch.Read(SettingsFileName);
  if (SettingsText(afterTime).Stored(SettingsSection, timeKey) != "95") std::abort();
  if (!OnlyOneKeyChanged(beforeTime, afterTime)) std::abort();

  // A name of any bytes the game is handed: the file stays one the game reads whole, the name shows
  // as UTF-8 without control characters, and nothing else changes.
  const std::string name = bytes.substr(0, NameBytes);
  if (!settings.Write(SettingsSection, nameKey, name).ok()) std::abort();
  const std::string afterName = scratch.Read(SettingsFileName);
  if (SettingsTextFault(afterName) != FileFault::None || !OnlyOneKeyChanged(afterTime, afterName)) std::abort();
  const std::optional<std::string> shown = SettingsText(afterName).Shown(SettingsSection, nameKey);
  if (shown && (!IsValidUtf8(*shown) || shown->find_first_of(std::string("\0\r\n\x1B", 4)) != std::string::npos))
    std::abort();
  return 0;
}
