/*
 * Ties a behaviour's enabled flag and activation to the engine's update lists, its queue of
 * pending Starts and its routine scheduler.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Behaviour::~Behaviour() {
  // With no current engine there is nothing to withdraw from.
  if (Engine* e = Engine::TryCurrent()) {
    if (live_) e->UnregisterLive(this);
    if (startQueued_) e->CancelStart(this);
    if (routineCount_ > 0) e->routines().StopAll(this);
  }
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  RefreshEnabled();
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Behaviour::InternalEnable() {
  Engine& e = Engine::Current();
  // Registering comes before OnEnable, so a behaviour that disables itself there is taken off the
  // lists again and does not stay on them.
  e.RegisterLive(this);
  // Once started, a re-enabled behaviour gets OnEnable again but not Start.
  if (!started_) e.QueueStart(this);
  OnEnable();
}

void Behaviour::InternalDisable() {
  Engine::Current().UnregisterLive(this);
  OnDisable();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!gameObject_ || !gameObject_->activeInHierarchy()) {
    Log::Warning("Routine not started: \"" + name() + "\" is inactive", this);
    // Callers get an empty handle, and the routine is dropped.
    return {};
  }
  return Engine::Current().routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) { Engine::Current().routines().Stop(handle); }

void Behaviour::StopAllRoutines() { Engine::Current().routines().StopAll(this); }

}  // namespace engine
