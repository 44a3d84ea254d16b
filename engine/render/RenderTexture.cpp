/*
 * Keeps a render target's size within 1 to 4096 a side when loaded data is validated or SetSize is
 * called; SetSize also raises the texture version so the GPU copy is refreshed.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void RenderTexture::Reflect(Reflector& r) {
  r("width", width_);
  r("height", height_);
}

void RenderTexture::OnValidate() {
  if (width_ < 1 || height_ < 1 || width_ > 4096 || height_ > 4096) {
    // The message is built before the clamp, so 5000x0 is reported as written and then becomes
    // 4096x1.
    Log::Warning((path().empty() ? std::string() : path() + ".json: ") + "RenderTexture: size " + std::to_string(width_) + "x" + std::to_string(height_) +
                 " is outside 1..4096; clamped");
    SetSize(width_, height_);
  }
}

void RenderTexture::SetSize(int width, int height) {
  width_ = std::clamp(width, 1, 4096);
  height_ = std::clamp(height, 1, 4096);
  Touch();
}

}  // namespace engine
