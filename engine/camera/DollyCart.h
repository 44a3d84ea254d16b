#pragma once
// DollyCart: moves its object along a SmoothPath at a constant speed and turns it along the
// path. position is in positionUnits; it stops at the ends of an open path and wraps round
// a looped one.
#include "engine/camera/SmoothPath.h"
#include "engine/core/Behaviour.h"

namespace engine {

enum class DollyCartUpdate { Update, FixedUpdate, LateUpdate };

class DollyCart : public Behaviour {
  ENGINE_COMPONENT(DollyCart)

 public:
  Ref<SmoothPath> path;
  float speed = 0;     // positionUnits per second
  float position = 0;  // positionUnits
  PathUnits positionUnits = PathUnits::Distance;
  DollyCartUpdate updateMethod = DollyCartUpdate::Update;

  void Reflect(Reflector& r) override;

  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  // Moves by speed over dt seconds and places the object on the path.
  void Advance(float dt);

 protected:
  void Start() override { Advance(0); }
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::DollyCartUpdate, "Update", "FixedUpdate", "LateUpdate");
