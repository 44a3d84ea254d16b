#pragma once
// The authored settings of a ParticleSystem, grouped the way effect artists think of them.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Reflect.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {

class Material;

// A value picked at random between min and max for each particle; authored as a number
// (both ends equal) or as [min, max].
struct FloatRange {
  float min = 0;
  float max = 0;
  FloatRange() = default;
  FloatRange(float value) : min(value), max(value) {}
  FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

template <>
struct FieldIO<FloatRange> {
  static bool Read(const Json& j, FloatRange& v, ReadContext& c);
  static void Write(const FloatRange& v, Json& out, WriteContext& c);
};

// Colour keys over a particle's life (0 at birth, 1 at death), blended in a straight line
// between neighbours; authored as [[time, r, g, b, a], ...] in time order.
struct ColorKey {
  float time = 0;
  glm::vec4 color{1};
};

class ColorGradient {
 public:
  ColorGradient() = default;
  explicit ColorGradient(std::vector<ColorKey> keys) : keys_(std::move(keys)) {}
  glm::vec4 Evaluate(float t) const;  // white when there is no key
  const std::vector<ColorKey>& keys() const { return keys_; }

 private:
  std::vector<ColorKey> keys_;
};

template <>
struct FieldIO<ColorGradient> {
  static bool Read(const Json& j, ColorGradient& v, ReadContext& c);
  static void Write(const ColorGradient& v, Json& out, WriteContext& c);
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShapeType { Sphere, Cone, Box };
// Billboard: a square facing the camera, turned by the particle's rotation. Stretched: a
// streak along the particle's motion on screen, longer the faster it goes (sparks, tracers).
enum class ParticleRenderMode { Billboard, Stretched };

// The most particles a system holds, or emits in a burst or a second: each is drawn every
// frame, and an emission loop runs once per particle.
constexpr int kMaxParticles = 100000;

struct ParticleMainModule {
  float duration = 5;            // s, one cycle of emission
  bool loop = true;
  FloatRange startLifetime{5};   // s
  FloatRange startSpeed{5};      // m/s along the shape's direction
  FloatRange startSize{1};       // m
  glm::vec4 startColor{1, 1, 1, 1};  // RGBA, 0..1
  FloatRange startRotation{0};   // degrees, in the view's plane
  float gravityModifier = 0;     // multiples of 9.81 m/s² downwards
  int maxParticles = 1000;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  bool playOnAwake = true;       // starts playing whenever the component is enabled

  void Reflect(Reflector& r);
};

struct ParticleBurst {
  float time = 0;  // s into the cycle
  int count = 30;

  void Reflect(Reflector& r);
};

struct ParticleEmissionModule {
  bool enabled = true;
  float rateOverTime = 10;  // particles per second
  std::vector<ParticleBurst> bursts;

  void Reflect(Reflector& r);
};

// Multiplies the start size over a particle's life: a curve from 0 (birth) to 1 (death).
struct ParticleSizeOverLifetimeModule {
  bool enabled = false;
  AnimationCurve size = AnimationCurve::Linear(0, 1, 1, 1);

  void Reflect(Reflector& r);
};

// Multiplies the start colour over a particle's life.
struct ParticleColorOverLifetimeModule {
  bool enabled = false;
  ColorGradient color;

  void Reflect(Reflector& r);
};

struct ParticleRotationOverLifetimeModule {
  bool enabled = false;
  FloatRange angularVelocity{0};  // degrees per second, picked per particle

  void Reflect(Reflector& r);
};

// Air drag: speed falls by this fraction per second (smoke that slows as it spreads).
struct ParticleLimitVelocityModule {
  bool enabled = false;
  float drag = 0;  // 1/s

  void Reflect(Reflector& r);
};

struct ParticleRendererModule {
  ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
  float lengthScale = 2;     // Stretched: length in sizes at rest
  float velocityScale = 0;   // Stretched: extra length in s of motion
  // A Particle-shader material with its sprite (a cell of the effects sheet); none: a soft spot.
  std::shared_ptr<Material> material;

  void Reflect(Reflector& r);
};

// Shapes emit around the local origin: a sphere outwards from its centre, a cone along
// local +Z from a disc of `radius`, a box along local +Z from anywhere inside it.
struct ParticleShapeModule {
  bool enabled = true;
  ParticleShapeType shapeType = ParticleShapeType::Cone;
  float radius = 1;           // m (sphere, cone base)
  float angle = 25;           // degrees, cone half-angle
  glm::vec3 boxSize{1, 1, 1};  // m

  void Reflect(Reflector& r);
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::ParticleSimulationSpace, "Local", "World");
ENGINE_ENUM_NAMES(engine::ParticleShapeType, "Sphere", "Cone", "Box");
ENGINE_ENUM_NAMES(engine::ParticleRenderMode, "Billboard", "Stretched");
