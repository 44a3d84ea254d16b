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
  // What the physics library is handed, checked where it is handed over (the sync and the
  // step), whoever set it: positions within kMaxPosition of the origin, a collider's extent
  // (its size, radius or points times its scale) within kMaxExtent. A collider or body past
  // them leaves the simulation, with one error naming it, until it is back within them. A body
  // pushed past kMaxSpeed (or kMaxSpin) by a velocity or force from code is held at it.
  static constexpr float kMaxPosition = 1e7f;     // m
  static constexpr float kMaxExtent = 1e6f;       // m
  static constexpr float kMaxSpeed = 1e5f;        // m/s
  static constexpr float kMaxSpin = 1e4f;         // rad/s
  // At most this many colliders and bodies take part at once (a level's city peaks near 500
  // and 400): colliders in one place cost a pair test each, each step too, so 150,000 of
  // them took minutes; 10,000 take about 2 s to place and 15 ms a step. Past the cap, one
  // that is enabled takes no part until it is enabled again; the first is reported by name.
  static constexpr size_t kMaxColliders = 10000;
  static constexpr size_t kMaxBodies = 5000;
  // Other caps for this world (tests meet them with fewer objects).
  void SetCapacity(size_t colliders, size_t bodies);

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
