#pragma once
// ParticleSystem: a CPU-simulated particle emitter. The fx subsystem steps every enabled
// system once per frame in game time; renderers read particles() and never write them.
//
// States: playing (emitting, or a finished non-looping cycle whose particles still live),
// paused (frozen), stopped (not playing and no particle left). Stop() ends emission at
// once; the live particles then run out their lifetimes and the system becomes stopped.
// While they do, the system is neither playing, nor paused, nor stopped.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/fx/ParticleModules.h"

namespace engine {

struct Particle {
  glm::vec3 position{0};  // in the simulation space (local: relative to the system)
  glm::vec3 velocity{0};  // m/s, same space
  glm::vec4 color{1};     // now: the start colour through the colour over lifetime
  float size = 1;         // m now: the start size through the size over lifetime
  float rotation = 0;     // radians in the view's plane
  float angularVelocity = 0;  // radians per second
  float remainingLifetime = 0;  // s
  float startLifetime = 0;      // s
  glm::vec4 startColor{1};
  float startSize = 1;
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Behaviour {
  ENGINE_COMPONENT(ParticleSystem)

 public:
  void Reflect(Reflector& r) override;
  void OnValidate() override;

  ParticleMainModule& main() { return main_; }
  ParticleEmissionModule& emission() { return emission_; }
  ParticleShapeModule& shape() { return shape_; }
  ParticleSizeOverLifetimeModule& sizeOverLifetime() { return sizeOverLifetime_; }
  ParticleColorOverLifetimeModule& colorOverLifetime() { return colorOverLifetime_; }
  ParticleRotationOverLifetimeModule& rotationOverLifetime() { return rotationOverLifetime_; }
  ParticleLimitVelocityModule& limitVelocityOverLifetime() { return limitVelocity_; }
  ParticleRendererModule& renderer() { return renderer_; }
  const ParticleMainModule& main() const { return main_; }
  const ParticleRendererModule& renderer() const { return renderer_; }

  // withChildren: also the particle systems of the descendants.
  // Play resumes a paused system and restarts a cycle that has finished emitting; a system
  // that is still emitting carries on unchanged.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Emits count particles at once, whatever the state.
  void Emit(int count);

  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
  bool isEmitting() const { return emitting_; }
  float time() const { return time_; }  // s into the current cycle
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  // One simulation step of dt seconds (the fx subsystem calls it).
  void Simulate(float dt);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class F>
  void ForSelfAndChildren(bool withChildren, F&& f);
  void PlaySelf();
  void StopSelf(ParticleStopBehavior behavior);
  void PauseSelf();
  void ClearSelf();
  void EmitBurstsBetween(float from, float to);
  void EmitOne();
  float RandomUnit();
  float Pick(const FloatRange& range);
  void Age(Particle& p, float dt, const glm::vec3& gravity) const;
  void ApplyLifetimeModules(Particle& p) const;  // size and colour for the particle's age

  ParticleMainModule main_;
  ParticleEmissionModule emission_;
  ParticleShapeModule shape_;
  ParticleSizeOverLifetimeModule sizeOverLifetime_;
  ParticleColorOverLifetimeModule colorOverLifetime_;
  ParticleRotationOverLifetimeModule rotationOverLifetime_;
  ParticleLimitVelocityModule limitVelocity_;
  ParticleRendererModule renderer_;

  std::vector<Particle> particles_;
  float time_ = 0;
  float emitCarry_ = 0;  // fraction of a particle owed by the rate
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  uint32_t rng_ = 0;
  int registryIndex_ = -1;
  friend class FxSystem;
};

}  // namespace engine
