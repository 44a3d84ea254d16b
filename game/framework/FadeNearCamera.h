#pragma once
// FadeNearCamera: fades a canvas group (or, on an object without one, its renderer's own
// material) out as the main camera comes close, so world-space labels, bars and a gate's
// tinted panel never sweep through or fill the view when the runner passes them: fully shown
// beyond `far` metres of depth (along the camera's view, so a label beside the track fades
// with the one ahead), gone within `near`. With `cut` above zero it also fades out as its
// rect leaves the view at a side: gone once that fraction of its width is off the screen,
// so no half-cut label hangs at the edge. It also fades out once the object has sunk
// `sink` metres below where it started (a gate going down into the road).
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace game {

class FadeNearCamera : public engine::Behaviour {
  ENGINE_COMPONENT(FadeNearCamera)

 public:
  void Reflect(engine::Reflector& r) override;
  void Start() override;
  void LateUpdate() override;

  float near = 3;     // m of depth
  float far = 4.5f;   // m of depth
  float cut = 0;      // fraction of the rect's width off the screen (0..1; 0: never fades for it)
  float sink = 0.4f;  // m below the start

 private:
  // 1 while the whole width of the rect is on the screen, down to 0 at `cut` of it off.
  float InView(const engine::Camera& camera) const;

  float startY_ = 0;
  engine::Material* material_ = nullptr;  // without a canvas group: the renderer's own copy
  glm::vec4 color_{1.0f};                 // its colour when fully shown
};

}  // namespace game
