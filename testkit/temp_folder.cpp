/*
 * Makes a uniquely named folder under the system temporary folder with mkdtemp. Tests read and
 * write whole files in it as raw bytes, and the destructor removes the folder with everything in
 * it.
 */
#include "testkit/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace orvane {

namespace fs = std::filesystem;

TempFolder::TempFolder(const std::string& prefix) {
  std::string pattern = (fs::temp_directory_path() / (prefix + "XXXXXX")).string();
  // mkdtemp replaces the trailing XXXXXX in place, so pattern holds the path of the folder it
  // made.
  if (!mkdtemp(pattern.data()))
    throw fs::filesystem_error("cannot make a scratch folder", pattern,
                               std::error_code(errno, std::generic_category()));
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ec);
}

void TempFolder::Write(const std::string& name, const std::string& bytes) const {
  // The temporary stream is flushed and closed at the end of this statement.
  std::ofstream(File(name), std::ios::binary) << bytes;
}

std::string TempFolder::Read(const std::string& name) const {
  std::ifstream in(File(name), std::ios::binary);
  // A missing file gives an empty string, because the stream yields nothing.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> TempFolder::Temporaries() const {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(path_))
    if (e.path().filename().string().ends_with(".tmp")) names.push_back(e.path().filename().string());
  return names;
}

}  // namespace orvane
