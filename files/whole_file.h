// Reading a file whole, with a limit on its size: what the settings file and the tower's progress
// file are both loaded with.
#pragma once

#include <cstddef>
#include <string>

#include "files/file_status.h"

namespace orvane {

// The whole file in bytes. A file bigger than maxBytes is not read at all (TooLarge), so a huge
// file can never take the game's memory; anything but a regular file gives NotRegularFile, no file
// at all Missing. On any fault the bytes are empty.
FileStatus ReadWholeFile(const std::string& path, std::string& bytes, size_t maxBytes);

}  // namespace orvane
