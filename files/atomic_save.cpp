#include "files/atomic_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace orvane {
namespace {

namespace fs = std::filesystem;

constexpr const char* TempSuffix = ".tmp";
constexpr size_t TempTagLength = 6;
constexpr const char TagLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string SystemReason(int err) { return std::strerror(err); }

// The file a chain of symbolic links ends at; the path itself when it is no link. A dangling link
// gives the missing file it names, which the save then creates.
bool FollowLinks(fs::path& p, std::string& error) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return true;
    const fs::path target = fs::read_symlink(p, ec);
    if (ec) {
      error = ec.message();
      return false;
    }
    p = target.is_absolute() ? target : p.parent_path() / target;
  }
  error = SystemReason(ELOOP);
  return false;
}

std::string TempName(const std::string& fileName) {
  std::random_device source;
  std::uniform_int_distribution<size_t> pick(0, sizeof TagLetters - 2);
  std::string tag;
  for (size_t i = 0; i < TempTagLength; ++i) tag += TagLetters[pick(source)];
  return fileName + "." + tag + TempSuffix;
}

// A new temporary file beside target, opened for writing; never an existing file or a link.
int CreateTemporary(const fs::path& target, fs::path& temp, std::string& error) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = target.parent_path() / TempName(target.filename().string());
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  error = SystemReason(errno);
  return -1;
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Makes the rename itself durable; best effort, a failure here does not undo the save.
void SyncFolder(const fs::path& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)fsync(fd);
  close(fd);
}

// The old file's owner and permissions carry over to the new one; a file that is read-only
// (no write permission for anyone) is the player's way of saying "keep this", so it is refused.
bool CheckWritable(const fs::path& target, struct stat& old, bool& exists, std::string& error) {
  exists = stat(target.c_str(), &old) == 0;
  if (!exists) return true;
  if (!S_ISREG(old.st_mode)) {
    error = "通常のファイルではありません";
    return false;
  }
  if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(target.c_str(), W_OK) != 0) {
    error = "読み取り専用のファイルです";
    return false;
  }
  return true;
}

}  // namespace

bool ReplaceFileAtomically(const std::string& path, const std::string& bytes, std::string& error) {
  fs::path target = path;
  if (!FollowLinks(target, error)) return false;
  struct stat old {};
  bool exists = false;
  if (!CheckWritable(target, old, exists, error)) return false;
  fs::path temp;
  const int fd = CreateTemporary(target, temp, error);
  if (fd < 0) return false;
  if (exists) {
    (void)fchown(fd, old.st_uid, old.st_gid);  // only root can, and only root needs to
    (void)fchmod(fd, old.st_mode & 07777);
  }
  bool ok = WriteAll(fd, bytes) && fsync(fd) == 0;
  int err = errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    error = SystemReason(err);
    unlink(temp.c_str());
    return false;
  }
  SyncFolder(target.parent_path());
  return true;
}

bool IsTemporaryNameOf(const std::string& candidate, const std::string& fileName) {
  const size_t expected = fileName.size() + 1 + TempTagLength + std::strlen(TempSuffix);
  if (candidate.size() != expected || candidate.compare(0, fileName.size(), fileName) != 0) return false;
  if (candidate[fileName.size()] != '.' || !candidate.ends_with(TempSuffix)) return false;
  const std::string tag = candidate.substr(fileName.size() + 1, TempTagLength);
  return tag.find_first_not_of(TagLetters) == std::string::npos;
}

void RemoveLeftoverSaves(const std::string& path) {
  fs::path target = path;
  std::string ignored;
  if (!FollowLinks(target, ignored)) return;
  const std::string name = target.filename().string();
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    const bool legacy = entry == name + TempSuffix;
    if (!legacy && !IsTemporaryNameOf(entry, name)) continue;
    // remove() takes a file, a link (not what it points at) or an empty folder; anything else stays.
    std::error_code removeError;
    fs::remove(it->path(), removeError);
  }
}

}  // namespace orvane
