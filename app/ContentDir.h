#pragma once
// Where the apps find the authored content: $CITYSIEGE_CONTENT_DIR when set, else content/
// of the source tree they were built from.
#include <cstdlib>
#include <filesystem>

namespace citysiege {

inline std::filesystem::path ContentDirFromEnvironment() {
  if (const char* env = std::getenv("CITYSIEGE_CONTENT_DIR"); env && *env) return env;
  return CITYSIEGE_CONTENT_DIR;
}

}  // namespace citysiege
