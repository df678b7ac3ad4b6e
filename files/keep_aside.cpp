#include "files/keep_aside.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

namespace orvane {
namespace {

constexpr int MaxKeptCopies = 10000;

// rename() that fails with EEXIST instead of replacing. Where the file system cannot do that in one
// call, a hard link and an unlink do the same.
int RenameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
  if (link(from.c_str(), to.c_str()) == 0) return unlink(from.c_str());
  if (errno == EEXIST) return -1;
  // No hard links here (or a folder to move): a check just before the rename is the best left.
  if (access(to.c_str(), F_OK) == 0) {
    errno = EEXIST;
    return -1;
  }
  return rename(from.c_str(), to.c_str());
}

}  // namespace

FileStatus KeepAside(const std::string& path, const std::string& suffix, std::string& keptAs) {
  for (int n = 0; n < MaxKeptCopies; ++n) {
    const std::string name = path + suffix + (n == 0 ? "" : "." + std::to_string(n));
    if (RenameNoReplace(path, name) == 0) {
      keptAs = name;
      return FileStatus::Ok();
    }
    if (errno != EEXIST) break;
  }
  return FileStatus::FromErrno(errno);
}

}  // namespace orvane
