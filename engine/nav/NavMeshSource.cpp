/*
 * Enabling creates or finds the nav system; disabling skips the removal when there is none.
 */
#include "engine/nav/NavMeshSource.h"

#include "engine/core/Engine.h"
#include "engine/nav/NavSystem.h"

namespace engine {

void NavMeshSource::OnEnable() { NavSystem::Get().Add(*this); }

void NavMeshSource::OnDisable() {
  if (NavSystem* nav = Engine::Current().FindSubsystem<NavSystem>()) nav->Remove(*this);
}

}  // namespace engine
