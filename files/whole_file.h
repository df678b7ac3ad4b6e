// Reading a file whole and replacing one atomically: what the settings file and the tower's
// progress file are both saved and loaded with.
#pragma once

#include <string>

namespace orvane {

enum class FileRead { Ok, Missing, Failed };
FileRead ReadWholeFile(const std::string& path, std::string& bytes);

// Writes a temporary file beside path, flushes it to disk and renames it over path, so a crash or a
// full disk leaves either the old file or the new one. On failure path is untouched, the temporary
// file is removed and error says why.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace orvane
