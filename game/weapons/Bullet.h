#pragma once
// Bullet: one pooled shot of a weapon type. It goes back to its pool by deactivation; its
// trail is cleared then, so a reused bullet draws no streak from where it last was.
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/tween/Tween.h"
#include "game/weapons/WeaponType.h"

namespace game {

class Bullet : public engine::Behaviour {
  ENGINE_COMPONENT(Bullet)

 public:
  void Reflect(engine::Reflector& r) override {
    r("bulletType", bulletType);
    r("bulletTrail", bulletTrail);
  }
  void OnDisable() override;

  WeaponType BulletType() const { return bulletType; }
  // The bullet reached an enemy: a hit effect, and back to the pool.
  void HitPlayer();
  // The tweens of the flight under way; a bullet taken again stops them first.
  void SetFlight(engine::Tween& scale, engine::Tween& move);
  void StopFlight();

  WeaponType bulletType = WeaponType::AXE;
  engine::Ref<engine::TrailRenderer> bulletTrail;

 private:
  engine::TweenHandle scaleTween_;
  engine::TweenHandle moveTween_;
};

}  // namespace game
