// Moving a damaged file out of the way under a name of its own, never over an earlier one.
#pragma once

#include <string>

#include "files/file_status.h"

namespace orvane {

// The suffix a damaged file of the game's is kept under.
inline constexpr const char* DamagedSuffix = ".bad";

// Renames path to the first free name of "<path><suffix>", "<path><suffix>.1", "<path><suffix>.2",
// ... without ever replacing an existing file; keptAs is then that name.
FileStatus KeepAside(const std::string& path, const std::string& suffix, std::string& keptAs);

}  // namespace orvane
