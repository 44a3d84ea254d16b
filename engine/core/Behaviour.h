#pragma once
// Behaviour: a component with an enabled flag, the life-cycle callbacks and routines.
//
// Order: Awake once when the object is first active; OnEnable on every activation while
// enabled; Start once before the first Update; then every frame Update, LateUpdate, and
// every physics step FixedUpdate; OnDisable when disabled or deactivated; OnDestroy.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
struct Collision;
class Collider2D;

class Behaviour : public Component {
 public:
  ~Behaviour() override;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Routines run while the host object is active, whether or not this component is enabled.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Unless its type names itself (ENGINE_COMPONENT), a behaviour is called in all three.
  unsigned frameCallbacks() const override { return kAllFrameCallbacks; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Contacts, delivered after each physics step to both objects (and the attached body's).
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}

 protected:
  void InternalAwake() override { Awake(); }
  void InternalEnable() override;
  void InternalDisable() override;
  void InternalDestroy() override { OnDestroy(); }
  bool enabledSelf() const override { return enabled_; }

 private:
  friend class Engine;
  friend class RoutineScheduler;
  bool enabled_ = true;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;  // on the engine's update lists
  // Slot in the engine's list per frame callback, -1 in those it is not on.
  std::array<int, kFrameCallbackCount> liveSlots_{-1, -1, -1};
  int routineCount_ = 0;
};

}  // namespace engine
