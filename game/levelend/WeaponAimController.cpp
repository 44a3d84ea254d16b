/*
 * Steers the weapon in two stages, trying each turn on a pivot before committing it. FixedUpdate
 * waits for the shooter game to start, then runs Aim, which may update the weapon's rotation and
 * the world point aimed at, and SetCrosshair, which projects that point to the screen. A rejected
 * turn leaves both as they were. SetCrosshairPositionAtFirstTime supplies the first point when the
 * crosshair manager reports ready.
 */
#include "game/levelend/WeaponAimController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/levelend/CrosshairManager.h"
#include "game/framework/Handler.h"
#include "game/runner/InputValue.h"
#include "game/framework/Lookup.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/WeaponInformation.h"

namespace game {

void WeaponAimController::Reflect(engine::Reflector& r) {
  r("aimSpeed", aimSpeed);
  r("_aimingFloorLayer", _aimingFloorLayer);
  r("targetLayers", targetLayers);
  r("crosshairPivot", crosshairPivot);
}

void WeaponAimController::OnEnable() {
  if (CrosshairManager* manager = CrosshairManager::Instance())
    manager->OnCrossHairReady.Add(Handler(this, &WeaponAimController::SetCrosshairPositionAtFirstTime));
}

engine::RectTransform* WeaponAimController::Crosshair() {
  if (!crosshair) {
    if (CrosshairManager* manager = CrosshairManager::Instance())
      crosshair.Reset(engine::RectTransform::Of(manager->gameObject()));
  }
  return crosshair.get();
}

WeaponController* WeaponAimController::Controller() { return CachedOnObject(_weaponController, *this); }

void WeaponAimController::FixedUpdate() {
  WeaponController* controller = Controller();
  WeaponInformation* info = controller ? controller->Information() : nullptr;
  if (!info || !info->DidShooterGameStart()) return;
  Aim();
  SetCrosshair();
}

void WeaponAimController::Aim() {
  // Needs no null check here: FixedUpdate has already found the controller and its information.
  WeaponInformation* info = Controller()->Information();
  if (!InputValue::HaveInput || !info->IsShooting() || !crosshairPivot) return;
  engine::Transform& weapon = transform();
  engine::Transform& pivot = *crosshairPivot;
  pivot.SetRotation(weapon.rotation());
  const glm::vec2 d = InputValue::Value;
  // Vertical drag changes pitch and horizontal drag yaw: with aimSpeed 2, a drag of (3, 1) adds -2
  // degrees of pitch and 6 of yaw. The base is the weapon's own angles, so accepted turns add up.
  pivot.SetEulerAngles(weapon.eulerAngles() + glm::vec3(-d.y * aimSpeed, d.x * aimSpeed, 0));
  if (!engine::Physics::Raycast(pivot.position(), pivot.forward(), _hit, info->WeaponRange(), _aimingFloorLayer))
    return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const glm::vec3 viewport = camera->ScreenToViewportPoint(camera->WorldToScreenPoint(_hit.point));
  const float lo = kScreenMargin, hi = 1 - kScreenMargin;
  // With a margin of 0.05 the point must lie strictly between 0.05 and 0.95 on both axes;
  // otherwise the last accepted aim stays.
  if (viewport.x <= lo || viewport.x >= hi || viewport.y <= lo || viewport.y >= hi) return;
  weapon.SetRotation(pivot.rotation());
  _crosshairWorldPosition = _hit.point;
}

void WeaponAimController::SetCrosshair() {
  engine::RectTransform* rect = Crosshair();
  engine::Camera* camera = engine::Camera::main();
  // Runs even without input, so the crosshair stays on the same world point while the camera
  // moves.
  if (rect && camera) rect->SetPosition(camera->WorldToScreenPoint(_crosshairWorldPosition));
}

void WeaponAimController::SetCrosshairPositionAtFirstTime() {
  WeaponController* controller = Controller();
  WeaponInformation* info = controller ? controller->Information() : nullptr;
  if (!info) return;
  engine::Transform& weapon = transform();
  if (engine::Physics::Raycast(weapon.position(), weapon.forward(), _hit, info->WeaponRange(), _aimingFloorLayer))
    _crosshairWorldPosition = _hit.point;
}

}  // namespace game
