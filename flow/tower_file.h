// The tower's progress file "tower": the floor about to be played, the start cell and the start
// orientation, 21 decimal lines ended by CR LF. Written whole and atomically on every climb; read
// when the tower is chosen.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/file_status.h"
#include "platform/wait_room.h"
#include "world/world.h"

namespace orvane {

inline constexpr const char* TowerFileName = "tower";
// The file holds 21 short lines; anything bigger is damaged.
inline constexpr size_t MaxTowerFileBytes = 64 * 1024;

struct TowerProgress {
  int16_t floor = 1;
  TowerStart start;
  bool operator==(const TowerProgress&) const = default;
};

// Floor 1 at the practice start cell facing +x: a new tower.
TowerProgress NewTowerProgress();

// Unreadable: the file is there but could not be read (a folder, a FIFO, no permission); it is left
// as it is.
enum class TowerLoadStatus { Missing, Loaded, Damaged, Unreadable };
struct TowerLoad {
  TowerLoadStatus status;
  TowerProgress progress;  // a new tower unless Loaded
  std::string keptAs;      // Damaged: where the file was kept aside
  FileStatus keepFailure;  // Damaged: why it could not be kept aside, when it could not
  FileStatus readFailure;  // Unreadable: why
};

// The 21 lines: floor, start x y z w, then the facing's entry (i, j) for world axis i = 0..3
// (outer) and view axis j = 0..3 (inner).
std::string FormatTower(const TowerProgress& p);
// Reads 21 integers separated by line ends or commas. A short or non-numeric file, a floor outside
// 1..32767, a start cell off the even lattice 4..16 or an orientation that is not a proper signed
// permutation gives Damaged.
TowerLoad ParseTower(const std::string& text);

// Missing file: a new tower. Damaged file (one bigger than MaxTowerFileBytes is not even read): a
// new tower, and the file is kept under the first free name of "<path>.bad", "<path>.bad.1", ... so
// neither the next climb nor a later damaged file overwrites it. A file that cannot be read is not
// touched: a new tower, and the reason. A damaged file is read again holding the file's lock before it
// is kept aside, so a good file another game wrote meanwhile is never the one moved away; a good
// file is read without waiting for anyone (it is always one save's whole text). A wait for the lock
// is spent in the room (none: this thread waits).
TowerLoad LoadTower(const std::string& path, WaitRoom* room = nullptr);
// Replaces the file atomically, holding its lock; on failure the old file is intact.
FileStatus SaveTower(const std::string& path, const TowerProgress& p, WaitRoom* room = nullptr);

}  // namespace orvane
