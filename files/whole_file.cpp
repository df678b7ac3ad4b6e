/*
 * Opens the path read-only and refuses anything but a regular file, or one whose reported size
 * exceeds maxBytes. It then reads in 4096-byte chunks until end of file, a read error, or the
 * running total passing maxBytes. The descriptor is closed on every path past open.
 */
#include "files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace orvane {

FileStatus ReadWholeFile(const std::string& path, std::string& bytes, size_t maxBytes) {
  bytes.clear();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);  // a FIFO must not block the game
  if (fd < 0)
    return (errno == ENOENT || errno == ENOTDIR) ? FileStatus::Because(FileFault::Missing)
                                                 : FileStatus::FromErrno(errno);
  struct stat st {};
  FileStatus result;
  if (fstat(fd, &st) != 0) result = FileStatus::FromErrno(errno);
  else if (!S_ISREG(st.st_mode)) result = FileStatus::Because(FileFault::NotRegularFile);
  else if (static_cast<unsigned long long>(st.st_size) > maxBytes) result = FileStatus::Because(FileFault::TooLarge);
  // The size is checked again while reading: the file may grow after fstat.
  char buf[4096];
  while (result.ok()) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) result = FileStatus::FromErrno(errno);
    if (n <= 0) break;
    // A chunk that would push the total past maxBytes ends the loop with TooLarge before it is
    // appended.
    if (bytes.size() + static_cast<size_t>(n) > maxBytes) result = FileStatus::Because(FileFault::TooLarge);
    else bytes.append(buf, static_cast<size_t>(n));
  }
  close(fd);
  if (!result.ok()) bytes.clear();
  return result;
}

}  // namespace orvane
