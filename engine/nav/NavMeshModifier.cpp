/*
 * Adds the colliders at and below its object for which Deciding, walking up from the collider,
 * returns this very modifier, so that nested modifiers do not add one collider twice.
 */
#include "engine/nav/NavMeshModifier.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavGeometry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void NavMeshModifier::Reflect(Reflector& r) { r("area", area); }

void NavMeshModifier::AddGeometry(NavGeometry& geometry) const {
  for (const Collider* c : gameObject().GetComponentsInChildren<Collider>()) {
    if (!c->enabled() || c->isTrigger() || Deciding(*c) != this) continue;
    const Rigidbody* body = c->attachedRigidbody();
    if (body && !body->isKinematic()) continue;
    geometry.AddCollider(*c, area == NavMeshArea::Walkable);
  }
}

const NavMeshModifier* NavMeshModifier::Deciding(const Collider& collider) {
  for (const Transform* t = &collider.transform(); t; t = t->parent()) {
    for (const auto& component : t->gameObject().components()) {
      // Of two enabled modifiers on the same object, the first in component order decides.
      auto* modifier = ComponentCast<const NavMeshModifier>(component.get());
      if (modifier && modifier->isActiveAndEnabled()) return modifier;
    }
  }
  return nullptr;
}

}  // namespace engine
