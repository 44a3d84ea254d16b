#pragma once
// The authored settings of a ParticleSystem, grouped the way effect artists think of them.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Reflect.h"

namespace engine {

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

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShapeType { Sphere, Cone, Box };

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
