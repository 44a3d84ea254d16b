/*
 * Turns keyframes into values at a given time. Prepare has to run once after loading: sampling
 * searches the keys by time and reads rotations that Prepare converts from the Euler values.
 * ClipTime then maps played seconds into the clip, and the curves are sampled at that time.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void TransformKey::Reflect(Reflector& r) {
  r("time", time);
  r("value", value);
}

void TransformCurve::Reflect(Reflector& r) {
  r("path", path);
  r("property", property);
  r("keys", keys);
}

void AnimationClip::Reflect(Reflector& r) {
  r("length", length);
  r("loop", loop);
  r("curves", curves);
}

namespace {
// The pair of keys around time and the fraction between them.
template <class Out, class Lerp>
Out Sample(const std::vector<TransformKey>& keys, float time, Out (*get)(const TransformKey&), Lerp lerp) {
  if (keys.empty()) return Out{};
  if (time <= keys.front().time) return get(keys.front());
  if (time >= keys.back().time) return get(keys.back());
  // The early returns leave a time strictly between the first and last key, so next has a
  // predecessor. With keys at 0 and 0.5, time 0.2 gives f = 0.4.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const TransformKey& k) { return t < k.time; });
  auto prev = next - 1;
  float span = next->time - prev->time;
  float f = span > 0 ? (time - prev->time) / span : 1.0f;
  return lerp(get(*prev), get(*next), f);
}
glm::vec3 KeyValue(const TransformKey& k) { return k.value; }
glm::quat KeyRotation(const TransformKey& k) { return k.rotation; }
}  // namespace

glm::vec3 TransformCurve::SampleVector(float time) const {
  return Sample(keys, time, &KeyValue, [](glm::vec3 a, glm::vec3 b, float f) { return glm::mix(a, b, f); });
}

glm::quat TransformCurve::SampleRotation(float time) const {
  return Sample(keys, time, &KeyRotation, [](glm::quat a, glm::quat b, float f) { return glm::slerp(a, b, f); });
}

void AnimationClip::Prepare() {
  float last = 0;
  for (TransformCurve& c : curves) {
    // Stable, so keys that share a time keep their order from the file.
    std::stable_sort(c.keys.begin(), c.keys.end(),
                     [](const TransformKey& a, const TransformKey& b) { return a.time < b.time; });
    for (TransformKey& k : c.keys) k.rotation = EulerToQuat(k.value);
    if (!c.keys.empty()) last = std::max(last, c.keys.back().time);
  }
  // A clip without keys stays at 0, and ClipTime then returns 0.
  if (length <= 0) length = last;
}

float AnimationClip::ClipTime(float elapsed) const {
  if (length <= 0) return 0;
  if (loop) {
    // fmod keeps the sign of elapsed: -0.25 in a 1 s clip becomes 0.75.
    float t = std::fmod(elapsed, length);
    return t < 0 ? t + length : t;
  }
  return std::clamp(elapsed, 0.0f, length);
}

}  // namespace engine
