// Any bytes as a font file: refused with a message, or loaded and used to lay out and draw
// text, outlined too; never a crash, a read past the data or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"

namespace {
std::unique_ptr<engine::Engine> g_engine;  // the atlas textures belong to an engine
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderrEnabled(false);
  engine::RegisterEngineTypes();
  g_engine = std::make_unique<engine::Engine>(engine::EngineSettings{CITYSIEGE_CONTENT_DIR, {}, "City Siege (fuzzing)", std::nullopt, {}},
                                              std::make_unique<engine::ManualClock>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  std::unique_ptr<engine::Font> font = engine::Font::FromData(std::vector<uint8_t>(data, data + size), error);
  if (!font) return 0;
  for (float px : {9.0f, 40.0f, 300.0f}) {
    engine::TextLayout layout = font->Layout("LEVEL 12\nMoney \xE2\x98\x85 AV To", px, {300, 200}, {0.5f, 0.5f});
    font->OutlineQuads(layout, 5);
    font->LineHeight(px);
  }
  return 0;
}
