#include "engine/core/Paths.h"

#include <cstdlib>

namespace engine {
namespace {
std::filesystem::path g_dataDir;
}

std::filesystem::path ContentDir() {
  if (const char* env = std::getenv("CITYSIEGE_CONTENT_DIR"); env && *env) return env;
  return CITYSIEGE_CONTENT_DIR;
}

std::filesystem::path DataDir() { return g_dataDir.empty() ? DefaultDataDir() : g_dataDir; }
void SetDataDir(const std::filesystem::path& dir) { g_dataDir = dir; }

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "citysiege";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local/share/citysiege";
}

}  // namespace engine
