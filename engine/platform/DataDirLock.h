#pragma once
// One process at a time on a data dir: each keeps its own copy of the stored values, so a
// second one would write over the first's changes from a stale copy. The lock is an flock
// on "<dir>/instance.lock", held while the object lives and let go by the system when the
// process ends in any way (a kill included); the file holds the holder's process id.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class DataDirLock {
 public:
  // The lock, or null with error saying why (held by another process: its id).
  static std::unique_ptr<DataDirLock> Acquire(const std::filesystem::path& dir, std::string& error);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

 private:
  explicit DataDirLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine
