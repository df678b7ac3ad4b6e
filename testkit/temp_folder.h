// A scratch folder for tests, fuzz targets and tools that read and write real files: a new private
// folder in the temporary folder ($TMPDIR), removed with everything in it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orvane {

class TempFolder {
 public:
  // The folder's name is `prefix` and six random characters, so a script can find what a process
  // that died left behind. Throws std::filesystem::filesystem_error when no folder can be made.
  explicit TempFolder(const std::string& prefix = "orvane-");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& Path() const { return path_; }

  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }
  // The names in the folder ending in ".tmp": what a save may have left behind.
  std::vector<std::string> Temporaries() const;

 private:
  std::filesystem::path path_;
};

}  // namespace orvane
