#include "engine/platform/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::unique_ptr<DataDirLock> DataDirLock::Acquire(const std::filesystem::path& dir, std::string& error) {
  const std::string path = (dir / "instance.lock").string();
  // Non-blocking and never through a link: the lock file is only ever a plain file of ours.
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    char holder[32] = {};
    ssize_t n = pread(fd, holder, sizeof holder - 1, 0);
    std::string pid = n > 0 ? std::string(holder, static_cast<size_t>(n)) : "";
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    close(fd);
    if (why == EWOULDBLOCK) {
      error = "the data dir " + dir.string() + " is in use by another citysiege" +
              (pid.empty() ? std::string() : " (process " + pid + ")") +
              "; run one at a time on a data dir, or give this one its own --data-dir";
    } else {
      error = "cannot lock " + path + ": " + std::strerror(why);
    }
    return nullptr;
  }
  const std::string pid = std::to_string(getpid()) + "\n";
  // The note only names the holder to a refused process; the lock holds without it.
  const bool noted = ftruncate(fd, 0) == 0 && pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
  static_cast<void>(noted);
  return std::unique_ptr<DataDirLock>(new DataDirLock(fd));
}

DataDirLock::~DataDirLock() {
  // The note goes before the lock: a process refused after this names no stale holder.
  const bool cleared = ftruncate(fd_, 0) == 0;
  static_cast<void>(cleared);
  close(fd_);
}

}  // namespace engine
