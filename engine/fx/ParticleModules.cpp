#include "engine/fx/ParticleModules.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
// A lifetime, speed or size past this is no particle anyone sees.
constexpr float kMaxRangeValue = 1e6f;

bool ReadRangeEnd(const Json& j, float& v, ReadContext& c) {
  if (!ReadFloat(j, v, c)) return false;
  if (std::fabs(v) <= kMaxRangeValue) return true;
  c.Fail(j.dump() + " is outside -1e+06 to 1e+06");
  return false;
}
}  // namespace

bool FieldIO<FloatRange>::Read(const Json& j, FloatRange& v, ReadContext& c) {
  if (j.is_number()) {
    float value = 0;
    if (!ReadRangeEnd(j, value, c)) return false;
    v = FloatRange(value);
    return true;
  }
  if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
    float lo = 0, hi = 0;
    if (!ReadRangeEnd(j[0], lo, c) || !ReadRangeEnd(j[1], hi, c)) return false;
    v = FloatRange(lo, hi);
    return true;
  }
  return c.Fail("expected a number or [min, max]"), false;
}

void FieldIO<FloatRange>::Write(const FloatRange& v, Json& out, WriteContext&) {
  if (v.min == v.max) out = v.min;
  else out = Json::array({v.min, v.max});
}

void ParticleMainModule::Reflect(Reflector& r) {
  r("duration", duration);
  r("loop", loop);
  r("startLifetime", startLifetime);
  r("startSpeed", startSpeed);
  r("startSize", startSize);
  r("startColor", startColor);
  r("gravityModifier", gravityModifier);
  r("maxParticles", maxParticles);
  r("simulationSpace", simulationSpace);
  r("playOnAwake", playOnAwake);
  r.Within("duration", duration, 0.001f, 3600);
  r.Within("maxParticles", maxParticles, 0, kMaxParticles);
}

void ParticleBurst::Reflect(Reflector& r) {
  r("time", time);
  r("count", count);
  r.Within("time", time, 0, 3600);
  r.Within("count", count, 0, kMaxParticles);
}

void ParticleEmissionModule::Reflect(Reflector& r) {
  r("enabled", enabled);
  r("rateOverTime", rateOverTime);
  r("bursts", bursts);
  r.Within("rateOverTime", rateOverTime, 0, kMaxParticles);
}

void ParticleShapeModule::Reflect(Reflector& r) {
  r("enabled", enabled);
  r("shapeType", shapeType);
  r("radius", radius);
  r("angle", angle);
  r("boxSize", boxSize);
  r.Limit("radius", radius, 1e5f);
  r.Limit("angle", angle, 360);
  r.Limit("boxSize", boxSize, 1e5f);
}

}  // namespace engine
