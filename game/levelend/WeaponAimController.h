#pragma once
// WeaponAimController: lets the player point the city weapon with a finger. The shots leave
// along the barrel, so aiming means turning the weapon: a drag proposes a new direction, and
// the weapon only takes it when the ground or a building is found that way close enough to
// the middle of the screen for the crosshair to sit on it. That keeps the crosshair on
// something worth shooting and off the screen's edges.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Layers.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class WeaponController;

class WeaponAimController : public engine::Behaviour {
  ENGINE_COMPONENT(WeaponAimController)

 public:
  static constexpr float kScreenMargin = 0.05f;  // viewport fraction the aim never enters

  void Reflect(engine::Reflector& r) override;
  void OnEnable() override;
  void FixedUpdate() override;

  engine::RectTransform* Crosshair();
  WeaponController* Controller();
  const glm::vec3& CrosshairWorldPosition() const { return _crosshairWorldPosition; }

  float aimSpeed = 2;  // degrees per unit of drag
  engine::LayerMask _aimingFloorLayer;
  engine::LayerMask targetLayers;
  engine::Ref<engine::Transform> crosshairPivot;

 private:
  void Aim();
  void SetCrosshair();
  void SetCrosshairPositionAtFirstTime();

  engine::Ref<engine::RectTransform> crosshair;
  engine::RaycastHit _hit;
  glm::vec3 _crosshairWorldPosition{0};
  engine::Ref<WeaponController> _weaponController;
};

}  // namespace game
