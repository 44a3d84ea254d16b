/*
 * Locates the content and data directories and does whole-file reads and writes of text. Reading
 * goes through one guarded open that accepts regular files only, then gathers bytes up to a size
 * cap; writing goes through a temporary file and a rename. A failure comes back as a false or null
 * result plus a message beginning with the file's name, and nothing here logs it.
 */
#include "engine/core/Paths.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Engine.h"

namespace engine {

std::filesystem::path ContentDir() { return Engine::Current().settings().contentDir; }
std::filesystem::path DataDir() { return Engine::Current().settings().dataDir; }

// An empty variable counts as unset. With neither XDG_DATA_HOME nor HOME, the name "saves" gives
// "./.local/share/saves", relative to the working directory.
std::filesystem::path DefaultDataDir(const std::string& dirName) {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / dirName;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local/share" / dirName;
}

std::FILE* OpenRegularFile(const std::string& file, const char* mode, std::string& error) {
  const bool append = mode[0] == 'a';
  // Non-blocking, so that opening a FIFO returns at once rather than waiting for its other end.
  int fd = ::open(file.c_str(), (append ? O_WRONLY | O_APPEND | O_CREAT : O_RDONLY) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                  0644);
  if (fd < 0) {
    // ENXIO: a FIFO with no reader, opened to write.
    error = file + (errno == ENXIO ? std::string(": is not a regular file (a pipe or a device); not opened")
                                   : ": cannot be " + std::string(append ? "written" : "read") + " (" +
                                         std::strerror(errno) + ")");
    return nullptr;
  }
  // Checked on the open descriptor, not the path, so the file tested is the file returned. The
  // zeroed st gives S_ISDIR a defined value to look at when fstat itself fails.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = file + (S_ISDIR(st.st_mode) ? ": is a directory, not a file" : ": is not a regular file (a pipe or a device); not opened");
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* f = ::fdopen(fd, append ? "a" : "rb");
  if (!f) {
    error = file + ": cannot be opened (" + std::strerror(errno) + ")";
    ::close(fd);
  }
  return f;
}

bool ReadTextFile(const std::string& file, std::string& text, std::string& error) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(OpenRegularFile(file, "rb", error), std::fclose);
  if (!in) return false;
  text.clear();
  char buffer[65536];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, in.get())) > 0) {
    // Tested before the append, so text never grows past the cap, while a file of exactly
    // kMaxTextFileBytes still passes. The count is of bytes that arrive, not of the size the file
    // reports.
    if (text.size() + n > kMaxTextFileBytes) {
      error = file + ": larger than " + std::to_string(kMaxTextFileBytes >> 20) + " MB; not read";
      text.clear();
      return false;
    }
    text.append(buffer, n);
  }
  // fread returns 0 both at the end and on an error; ferror tells them apart.
  if (std::ferror(in.get())) {
    error = file + ": cannot be read (" + std::strerror(errno) + ")";
    return false;
  }
  return true;
}

bool WriteTextFileAtomically(const std::string& file, const std::string& text, std::string& error) {
  const std::string temp = file + ".tmp-" + std::to_string(::getpid());
  std::error_code ec;
  // Renaming over a device or a FIFO would replace it with a plain file.
  if (std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec)) {
    error = file + ": is not a regular file; it is left as it is";
    return false;
  }
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = file + ": cannot be written (cannot create " + temp + ")";
      return false;
    }
    out << text;
    // Pushes the buffered bytes out now, so a full disk shows up in the test below, before the
    // rename can replace the old file.
    out.flush();
    if (!out) {
      error = file + ": write failed";
      out.close();
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::filesystem::rename(temp, file, ec);
  // The message is taken from ec before remove overwrites it.
  if (ec) {
    error = file + ": cannot be written (" + ec.message() + ")";
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace engine
