// Moving a damaged file out of the way under a name of its own, never over an earlier one.
#pragma once

#include <optional>
#include <string>

namespace orvane {

// Renames path to the first free name of "<path><suffix>", "<path><suffix>.1", "<path><suffix>.2",
// ... without ever replacing an existing file, and returns that name. Nothing when the file could
// not be moved; error then says why.
std::optional<std::string> KeepAside(const std::string& path, const std::string& suffix, std::string& error);

}  // namespace orvane
