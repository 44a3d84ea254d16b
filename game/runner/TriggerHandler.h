#pragma once
// TriggerHandler: the template's generic track trigger. Collectables, obstacles and the
// finish line that enter it are forwarded to asset events.
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "game/framework/GameEvents.h"

namespace game {

class TriggerHandler : public engine::Behaviour {
  ENGINE_COMPONENT(TriggerHandler)

 public:
  void Reflect(engine::Reflector& r) override {
    r("onCollectableTriggered", onCollectableTriggered);
    r("onObstacleTriggered", onObstacleTriggered);
    r("onFinishlineTriggered", onFinishlineTriggered);
  }
  void OnTriggerEnter(engine::Collider& other) override;

  engine::AssetRef<VoidEvent> onCollectableTriggered;
  engine::AssetRef<VoidEvent> onObstacleTriggered;
  engine::AssetRef<VoidEvent> onFinishlineTriggered;
};

// Destroys its own object when created (scene-editing leftovers).
class SelfDestroy : public engine::Behaviour {
  ENGINE_COMPONENT(SelfDestroy)

 public:
  void Awake() override;
};

}  // namespace game
