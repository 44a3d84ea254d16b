/*
 * Render clears the stats and calls the backend; EndOfFrame expires debug lines even when drawing
 * is off, so they don't pile up.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/RenderBackend.h"

namespace engine {

void RenderSystem::Run(FramePhase phase) {
  if (phase == FramePhase::EndOfFrame) {
    float now = Time::time();
    std::erase_if(debugLines_, [now](const DebugLine& l) { return l.until <= now; });
    return;
  }
  if (!backend_ || !renderingEnabled_) return;
  stats_ = RenderStats{};
  backend_->RenderFrame(*this);
}

}  // namespace engine
