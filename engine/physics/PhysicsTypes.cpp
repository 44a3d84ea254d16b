// The physics module's types by name, for scenes, prefabs and resources.
#include "engine/EngineTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

// Hands ten component classes, one call each, to the static TypeRegistry and keeps no state of its
// own; the calls neither pass values to each other nor check a result, and a new component type
// needs both its header above and its own line here.
void RegisterPhysicsTypes() {
  TypeRegistry::RegisterComponent<BoxCollider>();
  TypeRegistry::RegisterComponent<CapsuleCollider>();
  // Both 2D colliders come from the one header Collider2D.h, unlike the other types here, which
  // each have a header of their own name.
  TypeRegistry::RegisterComponent<BoxCollider2D>();
  TypeRegistry::RegisterComponent<CircleCollider2D>();
  TypeRegistry::RegisterComponent<ConfigurableJoint>();
  TypeRegistry::RegisterComponent<ConstantForce>();
  TypeRegistry::RegisterComponent<FixedJoint>();
  TypeRegistry::RegisterComponent<MeshCollider>();
  TypeRegistry::RegisterComponent<Rigidbody>();
  TypeRegistry::RegisterComponent<SphereCollider>();
}

}  // namespace engine
