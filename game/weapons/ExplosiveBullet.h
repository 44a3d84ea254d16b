#pragma once
// ExplosiveBullet: the blast of an exploding bullet against static scenery, which damages
// every enemy in its radius.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "game/weapons/WeaponType.h"

namespace game {

class ExplosiveBullet : public engine::Behaviour {
  ENGINE_COMPONENT(ExplosiveBullet)

 public:
  void Reflect(engine::Reflector& r) override {
    r("radius", radius);
    r("force", force);
  }
  void Explosive(const glm::vec3& explosionCenterPosition, WeaponType type);

  float radius = 0;  // world units
  float force = 0;   // kept for the scene; the blast does not push
};

}  // namespace game
