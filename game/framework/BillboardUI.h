#pragma once
// BillboardUI: keeps a world-space canvas parallel to the main camera's image plane.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace game {

class BillboardUI : public engine::Behaviour {
  ENGINE_COMPONENT(BillboardUI)

 public:
  void Awake() override;
  void Update() override;

  engine::Ref<engine::Transform> camTransform;  // the main camera's, taken when created
};

}  // namespace game
