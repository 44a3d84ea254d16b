/*
 * Converts particle settings between JSON and memory and lists for a Reflector the fields of each
 * settings group. The FieldIO readers build a value in locals and assign it only once the whole
 * input has passed, so a refused value leaves the setting as it was. ColorGradient::Evaluate
 * serves the simulation and relies on the key order its reader enforces.
 */
#include "engine/fx/ParticleModules.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/render/Material.h"

namespace engine {

namespace {
// A lifetime, speed or size past this is no particle anyone sees.
constexpr float kMaxRangeValue = 1e6f;

// v is already overwritten when the range test fails, so callers pass a local.
bool ReadRangeEnd(const Json& j, float& v, ReadContext& c) {
  if (!ReadFloat(j, v, c)) return false;
  // Written as a passing test so that NaN, which compares false, falls through to the failure.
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
    // The order of the ends is not checked: [3, 1] gives min 3 and max 1, and ParticleSystem::Pick
    // interpolates between them either way.
    v = FloatRange(lo, hi);
    return true;
  }
  return c.Fail("expected a number or [min, max]"), false;
}

void FieldIO<FloatRange>::Write(const FloatRange& v, Json& out, WriteContext&) {
  // Equal ends go out as the single number that Read turns back into both.
  if (v.min == v.max) out = v.min;
  else out = Json::array({v.min, v.max});
}

glm::vec4 ColorGradient::Evaluate(float t) const {
  if (keys_.empty()) return glm::vec4(1);
  if (!(t > keys_.front().time)) return keys_.front().color;  // NaN too
  for (size_t i = 1; i < keys_.size(); ++i) {
    const ColorKey &a = keys_[i - 1], &b = keys_[i];
    if (t > b.time) continue;
    const float span = b.time - a.time;
    // For keys at 0.2 and 0.6, t = 0.3 gives 0.1 / 0.4, a quarter of the way from a to b.
    return span > 0 ? a.color + (b.color - a.color) * ((t - a.time) / span) : b.color;
  }
  return keys_.back().color;
}

bool FieldIO<ColorGradient>::Read(const Json& j, ColorGradient& v, ReadContext& c) {
  const char* shape = "expected a list of keys [time, r, g, b, a]";
  if (!j.is_array()) return c.Fail(shape), false;
  std::vector<ColorKey> keys;
  for (size_t i = 0; i < j.size(); ++i) {
    const Json& k = j[i];
    bool ok = k.is_array() && k.size() == 5;
    // The type test comes first because get<double> throws on a non-number.
    for (size_t n = 0; ok && n < k.size(); ++n) ok = k[n].is_number() && std::isfinite(k[n].get<double>());
    if (!ok) return c.Fail("key " + std::to_string(i) + ": " + shape), false;
    ColorKey key{k[0].get<float>(), {k[1].get<float>(), k[2].get<float>(), k[3].get<float>(), k[4].get<float>()}};
    // Equal times are allowed and make a hard step: with two keys at 0.5, Evaluate(0.5) gives the
    // first one's colour and a slightly later t starts from the second.
    if (!keys.empty() && key.time < keys.back().time)
      return c.Fail("key " + std::to_string(i) + ": times must not decrease"), false;
    // A colour channel past 0..1 would only make the blend's edges jump.
    key.color = glm::clamp(key.color, 0.0f, 1.0f);
    keys.push_back(key);
  }
  v = ColorGradient(std::move(keys));
  return true;
}

void FieldIO<ColorGradient>::Write(const ColorGradient& v, Json& out, WriteContext&) {
  // Starts as an array so that a gradient without keys is written as [], which Read accepts, and
  // not as null.
  out = Json::array();
  for (const ColorKey& k : v.keys()) out.push_back({k.time, k.color.r, k.color.g, k.color.b, k.color.a});
}

void ParticleMainModule::Reflect(Reflector& r) {
  r("duration", duration);
  r("loop", loop);
  r("startLifetime", startLifetime);
  r("startSpeed", startSpeed);
  r("startSize", startSize);
  r("startColor", startColor);
  r("startRotation", startRotation);
  r("gravityModifier", gravityModifier);
  r("maxParticles", maxParticles);
  r("simulationSpace", simulationSpace);
  r("playOnAwake", playOnAwake);
  // A looping ParticleSystem::Simulate takes fmod by the duration, so zero must stay out.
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

void ParticleSizeOverLifetimeModule::Reflect(Reflector& r) {
  r("enabled", enabled);
  r("size", size);
}

void ParticleColorOverLifetimeModule::Reflect(Reflector& r) {
  r("enabled", enabled);
  r("color", color);
}

void ParticleRotationOverLifetimeModule::Reflect(Reflector& r) {
  r("enabled", enabled);
  r("angularVelocity", angularVelocity);
}

void ParticleLimitVelocityModule::Reflect(Reflector& r) {
  r("enabled", enabled);
  r("drag", drag);
  // A negative drag would make exp(-drag * dt) exceed 1 and speed particles up.
  r.Within("drag", drag, 0, 1000);
}

void ParticleRendererModule::Reflect(Reflector& r) {
  r("renderMode", renderMode);
  r("lengthScale", lengthScale);
  r("velocityScale", velocityScale);
  r("material", material);
  r.Within("lengthScale", lengthScale, 0, 1000);
  r.Within("velocityScale", velocityScale, 0, 1000);
}

void ParticleShapeModule::Reflect(Reflector& r) {
  r("enabled", enabled);
  r("shapeType", shapeType);
  r("radius", radius);
  r("angle", angle);
  r("boxSize", boxSize);
  r.Limit("radius", radius, 1e5f);
  // EmitOne clamps the cone's angle further, to 0..89, so an authored 120 emits like 89.
  r.Limit("angle", angle, 360);
  r.Limit("boxSize", boxSize, 1e5f);
}

}  // namespace engine
