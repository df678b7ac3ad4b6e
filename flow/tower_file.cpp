/*
 * Turns tower progress into 21 CR LF lines and back, and loads and saves the file that holds them.
 * Loading reads once without the lock and returns at once unless the text is damaged. Damaged text
 * is read again under the lock and, if it is still damaged, moved aside. Saving takes the lock and
 * replaces the whole file, so a reader sees either the old text or the new.
 */
#include "flow/tower_file.h"

#include <optional>
#include <vector>

#include "files/atomic_save.h"
#include "files/file_lock.h"
#include "files/keep_aside.h"
#include "files/whole_file.h"
#include "files/whole_number.h"
#include "world/builders.h"

namespace orvane {
namespace {

constexpr int TowerValues = 21;

// The non-empty fields between line ends and commas (a CR LF gives no empty field).
std::vector<std::string> Fields(const std::string& text) {
  std::vector<std::string> fields;
  std::string cur;
  bool any = false;
  for (char c : text) {
    if (c == '\r' || c == '\n' || c == ',') {
      // A comma always ends a field, even an empty one, but a line end ends one only after text:
      // "1\r\n\r\n2" gives two fields, while "1,,2" gives three, the middle one empty.
      if (any || c == ',') fields.push_back(cur);
      cur.clear();
      any = false;
    } else {
      cur += c;
      any = true;
    }
  }
  if (any) fields.push_back(cur);
  return fields;
}

bool Valid(const TowerProgress& p) {
  // No upper floor check is needed, since int16_t already caps the floor at 32767.
  return p.floor >= 1 && IsLatticeCell(p.start.cell) && IsProperSignedPermutation(p.start.facing);
}

}  // namespace

TowerProgress NewTowerProgress() { return {1, FirstTowerStart()}; }

std::string FormatTower(const TowerProgress& p) {
  std::string s = std::to_string(p.floor) + "\r\n";
  // The write order must match ParseTower's indices: the cell is values 1 to 4, and facing (i, j)
  // is value 5 + 4i + j.
  for (int k = 0; k < 4; ++k) s += std::to_string(p.start.cell[k]) + "\r\n";
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) s += std::to_string(At(p.start.facing, i, j)) + "\r\n";
  return s;
}

TowerLoad ParseTower(const std::string& text) {
  const TowerLoad damaged{TowerLoadStatus::Damaged, NewTowerProgress(), "", {}, {}};
  const auto fields = Fields(text);
  // Anything after the 21st value is ignored, as the file was always read.
  if (fields.size() < TowerValues) return damaged;
  std::array<int16_t, TowerValues> v{};
  for (int n = 0; n < TowerValues; ++n) {
    const std::optional<int16_t> value = ParseInt16(fields[n]);
    if (!value) return damaged;
    v[n] = *value;
  }
  TowerProgress p;
  p.floor = v[0];
  for (int k = 0; k < 4; ++k) p.start.cell[k] = v[1 + k];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) At(p.start.facing, i, j) = v[5 + 4 * i + j];
  if (!Valid(p)) return damaged;
  return {TowerLoadStatus::Loaded, p, "", {}, {}};
}

namespace {

TowerLoad ReadTower(const std::string& path) {
  std::string text;
  const FileStatus read = ReadWholeFile(path, text, MaxTowerFileBytes);
  if (read.fault == FileFault::Missing) return {TowerLoadStatus::Missing, NewTowerProgress(), "", {}, {}};
  if (read.fault == FileFault::NotRegularFile || read.fault == FileFault::System)
    return {TowerLoadStatus::Unreadable, NewTowerProgress(), "", {}, read};
  // Other read faults, such as a file over MaxTowerFileBytes, count as Damaged, so LoadTower keeps
  // the file aside.
  return read.ok() ? ParseTower(text) : TowerLoad{TowerLoadStatus::Damaged, NewTowerProgress(), "", {}, {}};
}

}  // namespace

TowerLoad LoadTower(const std::string& path, WaitRoom* room) {
  if (const TowerLoad first = ReadTower(path); first.status != TowerLoadStatus::Damaged) return first;
  const FileLock lock(path, room);  // without it (a read-only folder) the file is still read
  // The second read decides: it may now give Loaded, Missing or Unreadable, and that result is
  // returned unchanged.
  TowerLoad load = ReadTower(path);
  // The file is kept aside even when the lock could not be taken.
  if (load.status == TowerLoadStatus::Damaged) load.keepFailure = KeepAside(path, DamagedSuffix, load.keptAs);
  return load;
}

FileStatus SaveTower(const std::string& path, const TowerProgress& p, WaitRoom* room) {
  const FileLock lock(path, room);
  // Without the lock nothing is written, and the file on disk stays as it was.
  if (!lock.status().ok()) return lock.status();
  return ReplaceFileAtomically(path, FormatTower(p));
}

}  // namespace orvane
