#include "files/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace orvane {
namespace {

bool FlushToDisk(std::FILE* f) {
  if (std::fflush(f) != 0) return false;
#ifdef _WIN32
  return _commit(_fileno(f)) == 0;
#else
  return fsync(fileno(f)) == 0;
#endif
}

// Makes the rename itself durable; best effort, a failure here does not undo the save.
void SyncFolderOf(const std::filesystem::path& p) {
#ifndef _WIN32
  std::filesystem::path dir = p.parent_path();
  if (dir.empty()) dir = ".";
  int fd = open(dir.c_str(), O_RDONLY);
  if (fd < 0) return;
  (void)fsync(fd);
  close(fd);
#else
  (void)p;
#endif
}

}  // namespace

FileRead ReadWholeFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  std::error_code ec;
  const auto st = std::filesystem::status(path, ec);
  if (st.type() == std::filesystem::file_type::not_found) return FileRead::Missing;
  if (ec || st.type() != std::filesystem::file_type::regular) return FileRead::Failed;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return FileRead::Failed;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok ? FileRead::Ok : FileRead::Failed;
}

bool ReplaceFileAtomically(const std::string& path, const std::string& bytes, std::string& error) {
  const std::string tmp = path + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) {
    error = std::strerror(errno);
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && FlushToDisk(f);
  int savedErrno = errno;
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    savedErrno = errno;
  }
  std::error_code ec;
  if (ok) {
    // Keep the old file's permissions on the new one.
    const auto st = std::filesystem::status(path, ec);
    if (!ec && st.type() == std::filesystem::file_type::regular)
      std::filesystem::permissions(tmp, st.permissions(), ec);
    ec.clear();
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
      ok = false;
      error = ec.message();
    }
  } else {
    error = std::strerror(savedErrno);
  }
  if (!ok) {
    std::error_code ignored;
    std::filesystem::remove(tmp, ignored);
    return false;
  }
  SyncFolderOf(path);
  return true;
}

}  // namespace orvane
