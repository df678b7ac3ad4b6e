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
constexpr int MaxLinkHops = 40;  // as the kernel allows in one path
constexpr int MaxNameAttempts = 100;
constexpr mode_t NewFileMode = 0666;  // before the umask
constexpr mode_t PermissionBits = 07777;
constexpr const char TagLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The file a chain of symbolic links ends at; the path itself when it is no link. A dangling link
// gives the missing file it names, which the save then creates.
FileStatus FollowLinks(fs::path& p) {
  for (int hops = 0; hops < MaxLinkHops; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return FileStatus::Ok();
    const fs::path target = fs::read_symlink(p, ec);
    if (ec) return FileStatus::FromErrno(ec.value());
    p = target.is_absolute() ? target : p.parent_path() / target;
  }
  return FileStatus::FromErrno(ELOOP);
}

std::string TempName(const std::string& fileName) {
  std::random_device source;
  std::uniform_int_distribution<size_t> pick(0, sizeof TagLetters - 2);
  std::string tag;
  for (size_t i = 0; i < TempTagLength; ++i) tag += TagLetters[pick(source)];
  return fileName + "." + tag + TempSuffix;
}

// A new temporary file beside target, opened for writing; never an existing file or a link.
int CreateTemporary(const fs::path& target, fs::path& temp, FileStatus& status) {
  for (int attempt = 0; attempt < MaxNameAttempts; ++attempt) {
    temp = target.parent_path() / TempName(target.filename().string());
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NewFileMode);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  status = FileStatus::FromErrno(errno);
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
  (void)!fsync(fd);
  close(fd);
}

// The old file's owner and permissions carry over to the new one; a file that is read-only
// (no write permission for anyone) is the player's way of saying "keep this", so it is refused.
FileStatus CheckWritable(const fs::path& target, struct stat& old, bool& exists) {
  exists = stat(target.c_str(), &old) == 0;
  if (!exists) return FileStatus::Ok();
  if (!S_ISREG(old.st_mode)) return FileStatus::Because(FileFault::NotRegularFile);
  if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(target.c_str(), W_OK) != 0)
    return FileStatus::Because(FileFault::ReadOnly);
  return FileStatus::Ok();
}

}  // namespace

FileStatus ReplaceFileAtomically(const std::string& path, const std::string& bytes) {
  fs::path target = path;
  if (const FileStatus followed = FollowLinks(target); !followed.ok()) return followed;
  struct stat old {};
  bool exists = false;
  if (const FileStatus writable = CheckWritable(target, old, exists); !writable.ok()) return writable;
  fs::path temp;
  FileStatus created;
  const int fd = CreateTemporary(target, temp, created);
  if (fd < 0) return created;
  if (exists) {
    (void)!fchown(fd, old.st_uid, old.st_gid);  // only root can, and only root needs to
    (void)!fchmod(fd, old.st_mode & PermissionBits);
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
    unlink(temp.c_str());
    return FileStatus::FromErrno(err);
  }
  SyncFolder(target.parent_path());
  return FileStatus::Ok();
}

FileStatus CheckReplaceable(const std::string& path) {
  fs::path target = path;
  if (const FileStatus followed = FollowLinks(target); !followed.ok()) return followed;
  struct stat old {};
  bool exists = false;
  if (const FileStatus writable = CheckWritable(target, old, exists); !writable.ok()) return writable;
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  struct stat st {};
  if (stat(folder.c_str(), &st) != 0) return FileStatus::FromErrno(errno);
  if (!S_ISDIR(st.st_mode)) return FileStatus::FromErrno(ENOTDIR);
  if (access(folder.c_str(), W_OK | X_OK) != 0) return FileStatus::FromErrno(errno);
  return FileStatus::Ok();
}

bool IsTemporaryNameOf(const std::string& candidate, const std::string& fileName) {
  const size_t expected = fileName.size() + 1 + TempTagLength + std::strlen(TempSuffix);
  if (candidate.size() != expected || candidate.compare(0, fileName.size(), fileName) != 0) return false;
  if (candidate[fileName.size()] != '.' || !candidate.ends_with(TempSuffix)) return false;
  const std::string tag = candidate.substr(fileName.size() + 1, TempTagLength);
  return tag.find_first_not_of(TagLetters) == std::string::npos;
}

void RemoveLeftoverSaves(const std::string& path) {
  // Only the game's own folder: where a link points is someone else's, whatever lies beside it.
  const fs::path file = path;
  const std::string name = file.filename().string();
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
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
