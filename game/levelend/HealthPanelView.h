#pragma once
// HealthPanelView: keeps a building's health panel readable and out of the HUD's way. The
// panel stands over its roof; where the main camera would see it in the HUD's band along
// the top of the screen, it comes down the building's height to just under the band, and
// forward towards the camera (by frontOffset, so that its own building does not hide it).
// A panel that cannot get clear - the whole building under the band, or past the screen's
// sides - fades out until it can.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
class Camera;
}

namespace game {

class HealthPanelView : public engine::Behaviour {
  ENGINE_COMPONENT(HealthPanelView)

 public:
  static constexpr float kFadeSeconds = 0.15f;  // from shown to hidden

  void Reflect(engine::Reflector& r) override {
    r("hudTop", hudTop);
    r("sideMargin", sideMargin);
    r("frontOffset", frontOffset);
  }
  void Awake() override;
  void LateUpdate() override;

  // Where the panel stands for this camera: its authored place, or lowered and brought
  // forward; false when no place along the building's height is clear of the HUD.
  bool Place(const engine::Camera& camera, glm::vec3& at) const;

  float hudTop = 0.8f;       // viewport y (0 bottom, 1 top) where the HUD's band begins: under the town banner
  float sideMargin = 0.04f;  // viewport x kept clear at either side
  float frontOffset = 3;     // m towards the camera when lowered: about half the footprint

 private:
  engine::Ref<engine::CanvasGroup> group;
  glm::vec3 home_{0};  // the authored local position, over the roof
};

}  // namespace game
