/*
 * Evaluates a piecewise cubic curve over keys and converts it to and from JSON. Construction and
 * AddKey both keep the keys in time order, which Evaluate relies on for its binary search. Reading
 * checks the keys, then fills in missing slopes from neighbouring keys, so evaluation finds both
 * slopes stored in each key.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys sharing a time keep their given order; that order decides which value holds on
  // each side of the jump.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::AddKey(const Keyframe& key) {
  // Lands after any keys of equal time, matching the constructor's order.
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The early returns leave time strictly inside the range, so next is neither begin() nor end()
  // and next - 1 is valid.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  const float s = (time - a.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Slopes are per unit time while s runs 0..1, hence the dt factor. Flat keys (0, 0) and (2, 4)
  // at time 0.5 give s = 0.25, h01 = 0.15625 and a result of 0.625.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

bool FieldIO<AnimationCurve>::Read(const Json& j, AnimationCurve& v, ReadContext& c) {
  const char* shape = "expected a list of keys [time, value] or [time, value, inTangent, outTangent]";
  if (!j.is_array()) return c.Fail(shape), false;
  std::vector<Keyframe> keys;
  // Tells a bare key from one whose slopes were written as zero.
  std::vector<bool> hasSlopes;
  for (size_t i = 0; i < j.size(); ++i) {
    const Json& k = j[i];
    bool ok = k.is_array() && (k.size() == 2 || k.size() == 4);
    for (size_t n = 0; ok && n < k.size(); ++n) ok = k[n].is_number() && std::isfinite(k[n].get<double>());
    if (!ok) {
      c.Fail("key " + std::to_string(i) + ": " + shape);
      return false;
    }
    Keyframe key{k[0].get<float>(), k[1].get<float>(), 0, 0};
    if (k.size() == 4) key.inTangent = k[2].get<float>(), key.outTangent = k[3].get<float>();
    keys.push_back(key);
    hasSlopes.push_back(k.size() == 4);
  }
  // Keys are expected in time order; the bare-key slopes need the neighbours of that order.
  for (size_t i = 1; i < keys.size(); ++i) {
    if (keys[i].time < keys[i - 1].time) {
      c.Fail("key " + std::to_string(i) + ": times must not decrease");
      return false;
    }
  }
  for (size_t i = 0; i < keys.size(); ++i) {
    if (hasSlopes[i]) continue;
    auto slope = [&](size_t a, size_t b) {
      float dt = keys[b].time - keys[a].time;
      return dt > 0 ? (keys[b].value - keys[a].value) / dt : 0.0f;
    };
    // Bare keys [0, 0], [1, 2], [3, 2] give the middle one slope 2 in and 0 out; an end key uses
    // its only segment for both.
    keys[i].inTangent = i > 0 ? slope(i - 1, i) : (i + 1 < keys.size() ? slope(i, i + 1) : 0.0f);
    keys[i].outTangent = i + 1 < keys.size() ? slope(i, i + 1) : keys[i].inTangent;
  }
  // Assigned only after every check, so a failed read leaves v unchanged.
  v = AnimationCurve(std::move(keys));
  return true;
}

void FieldIO<AnimationCurve>::Write(const AnimationCurve& v, Json& out, WriteContext&) {
  out = Json::array();
  for (const Keyframe& k : v.keys()) out.push_back({k.time, k.value, k.inTangent, k.outTangent});
}

}  // namespace engine
