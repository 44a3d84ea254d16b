#pragma once
// BulletDetector: the hit test every flying bullet runs once a frame, looking a short way
// ahead for a building or a breakable prop (struck, the bullet flies on), an enemy (which
// takes the bullet) or, for exploding bullets, static scenery.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Layers.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RaycastHit.h"

namespace game {

class Bullet;
class ExplosiveBullet;

class BulletDetector : public engine::Behaviour {
  ENGINE_COMPONENT(BulletDetector)

 public:
  static constexpr float kLookAhead = 2;  // world units

  void Reflect(engine::Reflector& r) override {
    r("layerMask", layerMask);
    r("buildingLayerMask", buildingLayerMask);
  }
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  engine::LayerMask layerMask;          // enemies and the scenery exploding bullets burst on
  engine::LayerMask buildingLayerMask;  // building damage boxes and breakable pieces

 private:
  void DetectBuilding();
  void DetectEnemyOrBlast();

  engine::Ref<Bullet> _bullet;
  engine::RaycastHit _hit;
  engine::Ref<ExplosiveBullet> explosiveBullet;
  glm::vec3 lastPosition{0};
  glm::vec3 deltaPosition{0};
};

}  // namespace game
