#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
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

void RenderSystem::Add(MeshRenderer* renderer) {
  if (renderer->renderIndex >= 0) return;
  renderer->renderIndex = int(meshRenderers_.size());
  meshRenderers_.push_back(renderer);
}

void RenderSystem::Remove(MeshRenderer* renderer) {
  int i = renderer->renderIndex;
  if (i < 0 || i >= int(meshRenderers_.size()) || meshRenderers_[i] != renderer) return;
  meshRenderers_[i] = meshRenderers_.back();
  meshRenderers_[i]->renderIndex = i;
  meshRenderers_.pop_back();
  renderer->renderIndex = -1;
}

}  // namespace engine
