#pragma once
// PhysicsWorld: the engine subsystem that owns the simulation. Each fixed step: push moved
// transforms and pending moves into the bodies, step, write the bodies back to their
// transforms, then deliver contacts. Components reach it through Engine::GetSubsystem.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Subsystem.h"

namespace engine {

class Collider;
class Joint;
class Rigidbody;
namespace physics_detail {
struct WorldState;
}

class PhysicsWorld : public Subsystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The current engine's world, made on first use.
  static PhysicsWorld& Get();
  // Null when there is no engine or no world yet.
  static PhysicsWorld* Find();

  // A fixed step in Physics; the end of a frame forgets which transforms were synced.
  static constexpr std::array kPhases{FramePhase::Physics, FramePhase::EndOfFrame};
  void Run(FramePhase phase) override;

  // Simulates dt seconds now (what each fixed step does).
  void Step(float dt);
  // Brings new or changed components and moved transforms into the simulation.
  void SyncTransforms();
  // Before a query: registrations always, transforms once per frame.
  void PrepareQuery();

  void Add(Collider& c);
  void Remove(Collider& c);
  void Destroyed(Collider& c);
  void ShapeChanged(Collider& c);
  // Raised after a collider joins the world (enabled on an active object: true) or leaves
  // it (disabled or deactivated: false), for modules that follow colliders (navigation).
  Event<Collider&, bool> colliderEnabledChanged;
  void Add(Rigidbody& b);
  void Remove(Rigidbody& b);
  void SettingsChanged(Rigidbody& b);
  void Add(Joint& j);
  void Remove(Joint& j);
  void LimitsChanged(Joint& j);

  physics_detail::WorldState& state() { return *state_; }

 private:
  std::unique_ptr<physics_detail::WorldState> state_;
};

}  // namespace engine
