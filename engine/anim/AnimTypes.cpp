// The anim module's types by name, for scenes, prefabs and resources.
#include "engine/EngineTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/anim/RotationConstraint.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterAnimTypes() {
  TypeRegistry::RegisterComponent<Animator>();
  TypeRegistry::RegisterAsset<AnimatorController>();
  TypeRegistry::RegisterComponent<PositionConstraint>();
  TypeRegistry::RegisterComponent<RotationConstraint>();
}

}  // namespace engine
