#pragma once
// WeaponAimController: aims the level-end weapon by dragging. Each physics step the drag
// turns a trial pivot from the weapon's direction; a ray from the pivot, as long as the
// weapon's range, looks for the aiming surface, and when the point it finds lies well inside
// the screen the weapon takes the pivot's direction and the crosshair moves to the point.
// The weapon fires along its barrel, so turning it is what steers the shots.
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
