#pragma once
// Constraints pin an object to weighted source transforms after animation, every frame.
// A constraint acts while it is enabled and constraintActive; switched off, it leaves the
// object where it is. weight blends from the object's own pose (0) to the constrained one (1).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace engine {

struct ConstraintSource {
  Ref<Transform> sourceTransform;
  float weight = 1;

  void Reflect(Reflector& r);
};

class Constraint : public Behaviour {
 public:
  bool constraintActive = true;
  float weight = 1;  // 0..1
  std::vector<ConstraintSource> sources;

  void Reflect(Reflector& r) override;
  // Applies the constraint now (the anim subsystem calls it after the animators).
  void Apply();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The constrained pose from the live sources and their normalised weights.
  virtual void ApplyTo(Transform& self, float blend, float totalSourceWeight) = 0;
};

}  // namespace engine
