// Scratch files of the file-level fuzz targets: one folder a process in the temporary folder
// (scripts/fuzz.sh points it at memory and removes the folders afterwards).
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fuzz_scratch {

// The folder for this target's files, made on first use; `kind` names it.
inline const std::filesystem::path& Folder(const char* kind) {
  static const std::filesystem::path folder = [kind] {
    const std::filesystem::path p =
        std::filesystem::temp_directory_path() / ("orvane-" + std::string(kind) + "-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return folder;
}

inline std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace fuzz_scratch
