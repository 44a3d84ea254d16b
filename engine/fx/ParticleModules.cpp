/*
 * Maps the particle settings to and from their stored fields. The modules list their fields by
 * name, while a range has its own JSON form of a number or a pair.
 */
#include "engine/fx/ParticleModules.h"

namespace engine {

bool FieldIO<FloatRange>::Read(const Json& j, FloatRange& v, ReadContext& c) {
  if (j.is_number()) {
    v = FloatRange(j.get<float>());
    return true;
  }
  if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
    v = FloatRange(j[0].get<float>(), j[1].get<float>());
    return true;
  }
  // The comma operator records the failure and then yields false; v keeps its previous value.
  return c.Fail("expected a number or [min, max]"), false;
}

Json FieldIO<FloatRange>::Write(const FloatRange& v, WriteContext&) {
  // Equal ends collapse to one number, so a range read from 3 is written back as 3 and not as [3,
  // 3].
  if (v.min == v.max) return v.min;
  return Json::array({v.min, v.max});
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
}

void ParticleBurst::Reflect(Reflector& r) {
  r("time", time);
  r("count", count);
}

void ParticleEmissionModule::Reflect(Reflector& r) {
  r("enabled", enabled);
  r("rateOverTime", rateOverTime);
  r("bursts", bursts);
}

void ParticleShapeModule::Reflect(Reflector& r) {
  r("enabled", enabled);
  r("shapeType", shapeType);
  r("radius", radius);
  r("angle", angle);
  r("boxSize", boxSize);
}

}  // namespace engine
