/*
 * Reads the file on every call but parses it only when its text differs from that of the kept
 * parse; one static table serves all callers.
 */
#include "engine/core/SharedFiles.h"

#include "engine/core/Paths.h"
#include "engine/core/Resources.h"

namespace engine {

std::shared_ptr<const Json> ReadJsonFileShared(const std::string& file, std::string& error) {
  static SharedFileProducts<Json> parses;
  std::string text;
  if (!ReadTextFile(file, text, error)) return nullptr;
  return parses.Get(file, std::move(text), error, [&file](const std::string& bytes, std::string& why) {
    auto json = ParseJson(bytes, file, why);
    return json ? std::make_shared<const Json>(std::move(*json)) : nullptr;
  });
}

}  // namespace engine
