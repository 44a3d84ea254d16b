#pragma once
// AnimationCurve: an authored curve of Hermite keys (time, value, in and out slopes).
// Before the first key and after the last the curve holds the end values.
//
// Authored as a list of keys, each [time, value] or [time, value, inTangent, outTangent]:
//   "animationCurve": [[0, 0], [1, 1]]
// A key without slopes takes the straight slope towards its neighbours, so two bare keys
// make a straight line. Keys are sorted by time when read.
#include <vector>

#include "engine/core/Reflect.h"

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope (value per unit time) arriving at the key
  float outTangent = 0;  // slope leaving the key
  bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Straight from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat slopes at both ends: a smooth S from (t0, v0) to (t1, v1).
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  void AddKey(const Keyframe& key);
  bool empty() const { return keys_.empty(); }
  bool operator==(const AnimationCurve&) const = default;

 private:
  std::vector<Keyframe> keys_;
};

template <>
struct FieldIO<AnimationCurve> {
  static bool Read(const Json& j, AnimationCurve& v, ReadContext& c);
  static void Write(const AnimationCurve& v, Json& out, WriteContext& c);
};

}  // namespace engine
