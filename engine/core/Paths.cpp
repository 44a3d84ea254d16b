/*
 * Finds the content and data directories and reads and writes whole text files. The first two
 * directories come from the current engine's settings, while the default data directory comes from
 * the environment alone and needs no engine. Both file functions return false on failure, with a
 * message that starts with the file's name.
 */
#include "engine/core/Paths.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>

#include <unistd.h>

#include "engine/core/Engine.h"

namespace engine {

std::filesystem::path ContentDir() { return Engine::Current().settings().contentDir; }
std::filesystem::path DataDir() { return Engine::Current().settings().dataDir; }

std::filesystem::path DefaultDataDir(const std::string& dirName) {
  // An empty variable counts as unset. With neither variable set, the result is
  // ./.local/share/<dirName>, relative to the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / dirName;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local/share" / dirName;
}

bool ReadTextFile(const std::string& file, std::string& text, std::string& error) {
  std::error_code ec;
  // On Linux a directory can be opened for reading and fails only at the first read, so it is
  // refused here with a clearer message.
  if (std::filesystem::is_directory(file, ec)) {
    error = file + ": is a directory, not a file";
    return false;
  }
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), std::fclose);
  if (!in) {
    error = file + ": cannot be read (" + std::strerror(errno) + ")";
    return false;
  }
  text.clear();
  char buffer[65536];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, in.get())) > 0) {
    // Counts the bytes actually read, since a pipe or device has no useful size to ask for. A file
    // of exactly 64 MB passes; one byte more is refused.
    if (text.size() + n > kMaxTextFileBytes) {
      error = file + ": larger than " + std::to_string(kMaxTextFileBytes >> 20) + " MB; not read";
      text.clear();
      return false;
    }
    text.append(buffer, n);
  }
  if (std::ferror(in.get())) {
    error = file + ": cannot be read (" + std::strerror(errno) + ")";
    return false;
  }
  return true;
}

bool WriteTextFileAtomically(const std::string& file, const std::string& text, std::string& error) {
  // Beside the target, so the rename stays within one directory; the process id keeps two
  // processes from sharing a temporary file.
  const std::string temp = file + ".tmp-" + std::to_string(::getpid());
  std::error_code ec;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = file + ": cannot be written (cannot create " + temp + ")";
      return false;
    }
    out << text;
    // Pushes buffered bytes out so that a full disk shows in the stream's state before the rename
    // replaces the old file.
    out.flush();
    if (!out) {
      error = file + ": write failed";
      out.close();
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    // The message is taken first because the remove below overwrites ec.
    error = file + ": cannot be written (" + ec.message() + ")";
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace engine
