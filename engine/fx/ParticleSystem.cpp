/*
 * Emits particles, then moves, ages and removes them, one Simulate step at a time. Play, Stop,
 * Pause and Clear only change flags and the particle list, on this system or a whole subtree, and
 * Simulate acts on the result. Each step emits before it ages, so new particles take part in the
 * step that made them. Playing and emitting are separate flags because live particles outlast
 * emission. EmitOne and Simulate must agree on simulationSpace, which decides whether positions
 * and velocities are local or world.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fx/FxSystem.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;  // m/s²
}

void ParticleSystem::Reflect(Reflector& r) {
  r("main", main_);
  r("emission", emission_);
  r("shape", shape_);
  r("sizeOverLifetime", sizeOverLifetime_);
  r("colorOverLifetime", colorOverLifetime_);
  r("rotationOverLifetime", rotationOverLifetime_);
  r("limitVelocityOverLifetime", limitVelocity_);
  r("renderer", renderer_);
}

void ParticleSystem::OnValidate() {
  if (main_.duration <= 0) {
    Log::Warning(name() + ": ParticleSystem.main.duration must be positive; using 0.05 s", this);
    main_.duration = 0.05f;
  }
  if (main_.maxParticles < 0) {
    Log::Warning(name() + ": ParticleSystem.main.maxParticles must not be negative; using 0", this);
    main_.maxParticles = 0;
  }
}

// The final | 1 keeps the seed from being zero, a state xorshift can never leave.
void ParticleSystem::Awake() {
  // Seeded per system so effects do not draw from the game's own random sequence.
  rng_ = static_cast<uint32_t>(instanceId() * 2654435761u) | 1u;
  particles_.reserve(static_cast<size_t>(std::max(main_.maxParticles, 0)));
}

void ParticleSystem::OnEnable() {
  FxSystem::Get().Add(*this);
  if (main_.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  // The look-up may give null, and then there is nothing to be removed from.
  if (FxSystem* fx = Engine::Current().FindSubsystem<FxSystem>()) fx->Remove(*this);
  // A hidden effect comes back fresh.
  StopSelf(ParticleStopBehavior::StopEmittingAndClear);
}

namespace {
// Depth first without building lists: Play and Stop run on every pooled spawn.
template <class F>
void VisitSystems(Transform& t, F& f) {
  // f must not add or remove components or children, since both lists are being iterated.
  for (auto& c : t.gameObject().components())
    if (auto* s = dynamic_cast<ParticleSystem*>(c.get())) f(*s);
  for (Transform* child : t.children()) VisitSystems(*child, f);
}
}  // namespace

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
  // The walk starts at this object's own components, so it reaches this system, and others beside
  // it, without a separate call.
  if (withChildren)
    VisitSystems(transform(), f);
  else
    f(*this);
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}
void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForSelfAndChildren(withChildren, [behavior](ParticleSystem& s) { s.StopSelf(behavior); });
}
void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.PauseSelf(); });
}
void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.ClearSelf(); });
}

void ParticleSystem::PlaySelf() {
  // Resuming keeps time_, emitCarry_ and emitting_, so a system paused while its last particles
  // drained does not begin emitting again.
  if (paused_) {
    paused_ = false;
    playing_ = true;
    return;
  }
  // Playing again during emission does not restart the cycle. Once emission has ended, the cycle
  // starts over and particles still alive are kept.
  if (playing_ && emitting_) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0;
  emitCarry_ = 0;
}

// Without the clear, live particles fly out their lifetimes, because Simulate checks paused_ and
// not playing_.
void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
  playing_ = false;
  paused_ = false;
  emitting_ = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::PauseSelf() {
  if (!playing_ && particles_.empty()) return;
  playing_ = false;
  paused_ = true;
}

void ParticleSystem::ClearSelf() {
  particles_.clear();
  // A system that is still emitting stays in play and fills up again.
  if (!emitting_) playing_ = false;
}

void ParticleSystem::Emit(int count) {
  // Past the room left nothing more is made: a huge count costs no more than a full system.
  const int room = std::max(0, main_.maxParticles - static_cast<int>(particles_.size()));
  count = std::min(count, room);
  for (int i = 0; i < count; ++i) EmitOne();
}

float ParticleSystem::RandomUnit() {
  // xorshift32: cheap and allocation-free.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // Dropping 8 bits leaves 24, which a float holds exactly; the scale is 1 / 2^24, so the result
  // can be 0 but never 1.
  return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

float ParticleSystem::Pick(const FloatRange& range) { return range.min + (range.max - range.min) * RandomUnit(); }

void ParticleSystem::EmitOne() {
  if (static_cast<int>(particles_.size()) >= main_.maxParticles) return;
  glm::vec3 position(0);
  glm::vec3 direction(0, 0, 1);
  if (shape_.enabled) {
    switch (shape_.shapeType) {
      case ParticleShapeType::Sphere: {
        // Uniform direction, uniform volume.
        float z = RandomUnit() * 2 - 1;
        float a = RandomUnit() * glm::two_pi<float>();
        float s = std::sqrt(std::max(0.0f, 1 - z * z));
        direction = glm::vec3(s * std::cos(a), s * std::sin(a), z);
        // Volume grows with the cube of the radius, so the cube root evens out the density: a draw
        // of 0.125 lands at half the radius.
        position = direction * (shape_.radius * std::cbrt(RandomUnit()));
        break;
      }
      case ParticleShapeType::Cone: {
        float a = RandomUnit() * glm::two_pi<float>();
        // Area grows with the square of the radius: a draw of 0.25 gives r = 0.5, which encloses a
        // quarter of the disc.
        float r = std::sqrt(RandomUnit());
        glm::vec2 disc(std::cos(a) * r, std::sin(a) * r);
        position = glm::vec3(disc * shape_.radius, 0);
        // Particles at the rim leave at the full angle, those at the centre straight ahead.
        float spread = std::tan(glm::radians(std::clamp(shape_.angle, 0.0f, 89.0f)));
        // disc is still in units of the radius here, so the radius does not affect the angle. At
        // 45 degrees spread is 1, and a particle at r = 0.5 leaves at about 27 degrees.
        direction = glm::normalize(glm::vec3(disc * spread, 1));
        break;
      }
      case ParticleShapeType::Box:
        position = (glm::vec3(RandomUnit(), RandomUnit(), RandomUnit()) - 0.5f) * shape_.boxSize;
        break;
    }
  }
  Particle p;
  // A zero lifetime is allowed: ApplyLifetimeModules takes its age as 1, and the next ageing pass
  // removes the particle.
  p.startLifetime = std::max(Pick(main_.startLifetime), 0.0f);
  p.remainingLifetime = p.startLifetime;
  p.startSize = Pick(main_.startSize);
  p.startColor = main_.startColor;
  p.rotation = glm::radians(Pick(main_.startRotation));
  if (rotationOverLifetime_.enabled) p.angularVelocity = glm::radians(Pick(rotationOverLifetime_.angularVelocity));
  // Gives the particle its size and colour at birth, from the lifetime and start values set above.
  ApplyLifetimeModules(p);
  glm::vec3 velocity = direction * Pick(main_.startSpeed);
  if (main_.simulationSpace == ParticleSimulationSpace::World) {
    const Transform& t = transform();
    p.position = t.TransformPoint(position);
    // Unlike the point, the velocity ignores the object's scale, so the start speed holds in world
    // units.
    p.velocity = t.TransformDirection(velocity);
  } else {
    p.position = position;
    p.velocity = velocity;
  }
  particles_.push_back(p);
}

void ParticleSystem::EmitBurstsBetween(float from, float to) {
  for (const ParticleBurst& b : emission_.bursts) {
    // Half-open, so a burst on the boundary between two steps fires in the later one only.
    if (b.time >= from && b.time < to) Emit(b.count);
  }
}

void ParticleSystem::Age(Particle& p, float dt, const glm::vec3& gravity) const {
  p.velocity += gravity * dt;
  // The exponential makes the loss independent of the step size: drag 2 over 0.5 s leaves about
  // 37% of the speed, in one step or in two.
  if (limitVelocity_.enabled) p.velocity *= std::exp(-limitVelocity_.drag * dt);
  p.position += p.velocity * dt;
  // Kept within half a turn either way, so the angle does not lose float precision as it grows.
  p.rotation = std::remainder(p.rotation + p.angularVelocity * dt, glm::two_pi<float>());
  ApplyLifetimeModules(p);
}

void ParticleSystem::ApplyLifetimeModules(Particle& p) const {
  // With a lifetime of 2 s and 0.5 s remaining, age is 0.75. Simulate lowers remainingLifetime
  // before calling Age, so this sees the current step's value.
  const float age = p.startLifetime > 0 ? 1 - p.remainingLifetime / p.startLifetime : 1;
  // A curve may say anything; a particle a kilometre wide is nothing anyone wants drawn.
  p.size = sizeOverLifetime_.enabled ? p.startSize * std::clamp(sizeOverLifetime_.size.Evaluate(age), 0.0f, 1000.0f)
                                     : p.startSize;
  p.color = colorOverLifetime_.enabled ? p.startColor * colorOverLifetime_.color.Evaluate(age) : p.startColor;
}

void ParticleSystem::Simulate(float dt) {
  if (paused_ || dt <= 0) return;

  if (emitting_) {
    const float from = time_;
    float to = time_ + dt;
    bool wrapped = false;
    if (to >= main_.duration) {
      if (main_.loop) {
        // With a duration of 5, a step of 0.3 from 4.9 lands at 0.2, and the bursts in 4.9..5 and
        // 0..0.2 both fire.
        to = std::fmod(to - main_.duration, main_.duration);
        wrapped = true;
      } else {
        to = main_.duration;
        emitting_ = false;
      }
    }
    if (emission_.enabled) {
      if (wrapped) {
        EmitBurstsBetween(from, main_.duration);
        EmitBurstsBetween(0, to);
      } else {
        EmitBurstsBetween(from, to);
      }
      // Bounded before it becomes an int: a rate set from code may be anything.
      const float carry = emitCarry_ + emission_.rateOverTime * dt;
      emitCarry_ = carry >= 0 ? std::min(carry, static_cast<float>(kMaxParticles)) : 0.0f;  // NaN too
      // The fraction waits for the next step: a rate of 10 at 0.25 s gives 2.5, so 2 now and 3
      // next time. Particles refused by a full system are not carried over.
      int count = static_cast<int>(emitCarry_);
      emitCarry_ -= static_cast<float>(count);
      Emit(count);
    }
    time_ = to;
  }

  glm::vec3 gravity(0, -kGravity * main_.gravityModifier, 0);
  // Local particles need world down in the object's own axes, worked out each step because the
  // object may have turned.
  if (main_.simulationSpace == ParticleSimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.remainingLifetime -= dt;
    if (p.remainingLifetime <= 0) {
      // The last particle fills the gap, and i stays put so that it is aged too. Particle order is
      // not kept.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    Age(p, dt, gravity);
    ++i;
  }

  // A cycle that does not loop ends here, once its last particle is gone.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
