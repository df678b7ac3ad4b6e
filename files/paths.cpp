/*
 * Joins a folder and a file name, adding "/" only when the folder lacks a trailing separator.
 */
#include "files/paths.h"

namespace orvane {

std::string JoinPath(const std::string& dir, const std::string& file) {
  if (dir.empty()) return file;
  // A trailing backslash also counts as a separator: "saves\" and "x.ini" give "saves\x.ini".
  if (dir.back() == '/' || dir.back() == '\\') return dir + file;
  return dir + "/" + file;
}

}  // namespace orvane
