// Feeds arbitrary settings files to what the game does with them at start, when the ranking table
// opens and on a record. Checks that a file that cannot be edited safely is kept aside whole and a
// fresh one started, that reading never writes (the file keeps its bytes and is not even
// replaced), that every value the game takes is in range and every name shows as valid UTF-8
// without control characters, that writing a time keeps every other line byte for byte and reads
// back, and that a record with a name of any bytes leaves a file the game reads whole.
// What depends on the bytes is looked at in memory, on the text the game's reads and edits work on;
// the disk is touched, for one input in eight, for what the files do: the file written, kept aside or read
// without being written, and the record's one locked edit, which must leave exactly the text the
// same edit made in memory.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "files/settings_file.h"
#include "files/text_encoding.h"
#include "files/whole_file.h"
#include "flow/records.h"
#include "testkit/line_changes.h"
#include "testkit/temp_folder.h"

namespace {

using namespace orvane;

// The longest name taken from the input, as a pasted name could be.
constexpr size_t NameBytes = 40;
// One input in this many also goes through the files on disk (the rest is checked in memory).
constexpr size_t DiskCheckEvery = 8;
// The clear's time: a record against anything stored but 0.
constexpr double ClearSeconds = 1.5;

// A shown name: UTF-8, with nothing that could break a line or a box.
bool Presentable(const std::string& name) {
  return IsValidUtf8(name) && name.find_first_of(std::string("\0\r\n\x1B\x7F", 5)) == std::string::npos;
}

// Every value the game reads from the text is one it can use.
RankingTable CheckReads(const SettingsText& text, const std::string& timeKey, const std::string& nameKey) {
  for (const std::string& key : {std::string("Animation"), std::string("Music"), timeKey, nameKey})
    if (const auto value = text.Stored(SettingsSection, key); value && value->size() > IniValueLimit) std::abort();
  const int level = AnimationSettingOf(text.Stored(SettingsSection, "Animation").value_or("3")).level();
  if (level < -1 || level > AnimationSetting::MaxLevel) std::abort();
  const double seconds = RecordSeconds(text.Stored(SettingsSection, timeKey).value_or(DefaultTime));
  if (!(std::nearbyint(seconds) >= 0 && std::nearbyint(seconds) <= 32767)) std::abort();
  const RankingTable table = LoadRanking(text);
  for (const std::string& name : table.names)
    if (name.empty() || !Presentable(name)) std::abort();
  return table;
}

// A new time lands where the next read finds it, and nothing else of the text changes.
void CheckTimeWrite(const SettingsText& text, const std::string& timeKey) {
  SettingsText written = text;
  written.Set(SettingsSection, timeKey, "95");
  if (written.Stored(SettingsSection, timeKey) != "95") std::abort();
  // The byte-order mark may come first where the old time was the file's one sign of UTF-8.
  std::string after = written.bytes();
  if (!text.bytes().starts_with(Utf8Bom) && after.starts_with(Utf8Bom)) after.erase(0, Utf8Bom.size());
  if (!OnlyOneKeyChanged(text.bytes(), after)) std::abort();
  if (text.encoding() == TextEncoding::Utf8 && SettingsText(written.bytes()).encoding() != TextEncoding::Utf8)
    std::abort();
}

// The record's edit leaves text the game reads whole, with the name shown as the player may see it:
// every time as it was written, and in a UTF-8 file every name too. (In CP932 a new name can make
// the bytes pass for UTF-8, which nothing in the file can pin; the bytes are kept all the same.)
SettingsText CheckRecord(const SettingsText& text, Dimension dimension, Grade grade, const std::string& name) {
  SettingsText recorded = text;
  StoreRecord(recorded, dimension, grade, ClearSeconds, name);
  if (SettingsTextFault(recorded.bytes()) != FileFault::None) std::abort();
  const SettingsText reread(recorded.bytes());
  if (const auto shown = reread.Shown(SettingsSection, RecordKey("Name", dimension, grade));
      shown && !Presentable(*shown))
    std::abort();
  // The same bytes read in the same encoding read the same: only a new guess needs the tables.
  if (reread.encoding() == recorded.encoding()) return recorded;
  const RankingTable before = LoadRanking(recorded), after = LoadRanking(reread);
  if (after.times != before.times) std::abort();
  if (text.encoding() == TextEncoding::Utf8 && after.names != before.names) std::abort();
  return recorded;
}

// The file's identity: a replaced file is a new one even with the same bytes.
struct FileStamp {
  ino_t inode = 0;
  timespec changed{};
  bool operator==(const FileStamp& o) const {
    return inode == o.inode && changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
  }
};

// Plain reads and writes: a stream's buffer would cost more than the file.
void WriteFile(const TempFolder& folder, const std::string& name, const std::string& bytes) {
  const int fd = open(folder.File(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
  close(fd);
}

std::string ReadFile(const TempFolder& folder, const std::string& name) {
  std::string bytes;
  if (!ReadWholeFile(folder.File(name), bytes, MaxSettingsFileBytes).ok()) std::abort();
  return bytes;
}

FileStamp Stamp(const TempFolder& folder) {
  struct stat st {};
  stat(folder.File(SettingsFileName).c_str(), &st);
  return {st.st_ino, st.st_mtim};
}

// On disk: a file the game cannot edit as text goes whole to "Orvane.ini.bad" and a usable one
// stays; reading the records writes nothing; the record's edit leaves the text made in memory.
void CheckFile(const TempFolder& folder, const std::string& bytes, FileFault fault, const RankingTable& read,
               const SettingsText& recorded, Dimension dimension, Grade grade, const std::string& name) {
  WriteFile(folder, SettingsFileName, bytes);
  SettingsFile settings;
  settings.SetFolder(folder.Path().string());
  const SettingsFile::SetAside aside = settings.SetAsideIfNotText();
  if (aside.reason != fault) std::abort();
  if (fault != FileFault::None) {
    if (!aside.failure.ok() || folder.Exists(SettingsFileName) || ReadFile(folder, "Orvane.ini.bad") != bytes)
      std::abort();
    std::filesystem::remove(folder.Path() / "Orvane.ini.bad");
  }
  const FileStamp before = Stamp(folder);
  if (LoadRanking(settings) != read || !(Stamp(folder) == before)) std::abort();
  if (!settings.Edit([&](SettingsText& t) { StoreRecord(t, dimension, grade, ClearSeconds, name); }).ok()) std::abort();
  if (ReadFile(folder, SettingsFileName) != recorded.bytes()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const Dimension dimension = static_cast<Dimension>(2 + data[0] % 3);
  const Grade grade = static_cast<Grade>((data[0] >> 2) & 3);
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string timeKey = RecordKey("Time", dimension, grade);
  const std::string nameKey = RecordKey("Name", dimension, grade);
  const std::string name = bytes.substr(0, NameBytes);

  // A file that cannot be edited safely is replaced by a fresh one: an empty text.
  const FileFault fault = SettingsTextFault(bytes);
  const SettingsText text(fault == FileFault::None ? bytes : std::string());
  const RankingTable read = CheckReads(text, timeKey, nameKey);
  CheckTimeWrite(text, timeKey);
  const SettingsText recorded = CheckRecord(text, dimension, grade, name);

  // What happens on disk is the same for inputs alike in what the checks above look at: a fixed
  // share of inputs, chosen by their bytes so a finding replays, goes through the files too.
  if (std::hash<std::string>{}(bytes) % DiskCheckEvery != 0) return 0;
  // One folder a process, removed at exit; scripts/fuzz.sh removes what a crashed run leaves.
  static const TempFolder scratch("orvane-settings-fuzz-");
  CheckFile(scratch, bytes, fault, read, recorded, dimension, grade, name);
  return 0;
}
