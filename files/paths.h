// Joining folder and file names the same way everywhere.
#pragma once

#include <string>

namespace orvane {

// Joins a folder and a file name with exactly one separator; an empty folder gives the name alone.
std::string JoinPath(const std::string& dir, const std::string& file);

}  // namespace orvane
