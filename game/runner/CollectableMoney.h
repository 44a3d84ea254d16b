#pragma once
// CollectableMoney: one money bundle. Free on the track, carried in the player's stack,
// flying after an obstacle knocked it loose, or gone once paid or removed.
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace engine {
class Collider;
}

namespace game {

class CollectableMoney : public engine::Behaviour {
  ENGINE_COMPONENT(CollectableMoney)

 public:
  void Reflect(engine::Reflector& r) override;

  int StackIndex() const { return _stackIndex; }
  void SetStackIndex(int index) { _stackIndex = index; }
  float Worth() const { return _worth; }
  bool BeingCarried() const { return _beingCarried; }

  void SetCollectedByPlayer() { _beingCarried = true; }
  void SetDroppedByPlayer() { _beingCarried = false; }
  // Off the stack and out of sight.
  void Pop();
  // The bundle's part of the stack's wave: a quick swell after delay seconds.
  void CollectAnimation(float delay);
  // Knocked loose: flies ahead onto the track, collectable again once it lands.
  void Sprink();

  engine::Ref<engine::Transform> modelHolder;  // the visual model, scaled by the wave
  engine::Ref<engine::Collider> moneyCollider;  // off while the bundle flies loose

 private:
  int _stackIndex = 0;   // 1 = first after the pivot
  float _worth = 10;     // paid into a gate
  bool _beingCarried = false;
};

}  // namespace game
