/*
 * Forwards name and tag to the owning object, and turns changes of enabled state into paired
 * enable and disable hooks.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentIndex.h"
#include "engine/core/GameObject.h"

namespace engine {

Component::~Component() {
  if (index_) index_->Remove(*this);
}

const std::string& Component::name() const { return gameObject_->name(); }
void Component::SetName(std::string name) { gameObject_->SetName(std::move(name)); }
void Component::RefreshEnabled() {
  if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
  const bool enabled = enabledSelf();
  if (enabled && !enableCalled_) {
    // Set before the hook runs, so a SetEnabled(false) inside OnEnable finds it true and runs the
    // disable hook.
    enableCalled_ = true;
    InternalEnable();
  } else if (!enabled && enableCalled_) {
    enableCalled_ = false;
    InternalDisable();
  }
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

}  // namespace engine
