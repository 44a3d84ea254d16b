#pragma once
// RenderBackend: the GPU side of the render system. The window attaches one; headless runs
// and tests have none, so nothing is drawn and no GL is touched.
namespace engine {

class RenderSystem;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void RenderFrame(RenderSystem& system) = 0;
};

}  // namespace engine
