#pragma once
// RenderSystem: the engine subsystem that knows what is to be drawn (mesh renderers, cameras,
// lights, debug lines) and hands each frame to the attached backend in the render step.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Registry.h"
#include "engine/core/Subsystem.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

class Camera;
class Light;
class RenderBackend;

struct DebugLine {
  glm::vec3 from;
  glm::vec3 to;
  glm::vec4 color;
  float until;  // game time
};

struct RenderStats {
  int drawCalls = 0;
  int instances = 0;
  int cameras = 0;
};

class RenderSystem : public Subsystem {
 public:
  // Draws in Render; at the end of the frame expired debug lines go.
  static constexpr std::array kPhases{FramePhase::Render, FramePhase::EndOfFrame};
  void Run(FramePhase phase) override;

  // Not owned; null detaches.
  void SetBackend(RenderBackend* backend) { backend_ = backend; }
  // Screenshot runs skip drawing until the frame they capture.
  void SetRenderingEnabled(bool enabled) { renderingEnabled_ = enabled; }

  void Add(MeshRenderer* renderer) { meshRenderers_.Add(*renderer); }
  void Remove(MeshRenderer* renderer) { meshRenderers_.Remove(*renderer); }
  const std::vector<MeshRenderer*>& meshRenderers() const { return meshRenderers_.items(); }

  // Enabled cameras and lights, in the order they were enabled.
  Registry<Camera>& cameras() { return cameras_; }
  Registry<Light>& lights() { return lights_; }

  void AddDebugLine(const DebugLine& line) { debugLines_.push_back(line); }
  const std::vector<DebugLine>& debugLines() const { return debugLines_; }

  RenderStats& stats() { return stats_; }

 private:
  RenderBackend* backend_ = nullptr;
  bool renderingEnabled_ = true;
  // Pooled objects come and go often; the render queue sorts what is drawn anyway.
  Registry<MeshRenderer, &MeshRenderer::renderIndex> meshRenderers_;
  Registry<Camera> cameras_;
  Registry<Light> lights_;
  std::vector<DebugLine> debugLines_;
  RenderStats stats_;
};

}  // namespace engine
