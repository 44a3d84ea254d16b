#pragma once
// AnimationClip: keyframed local transforms of named objects below an animator.
//
//   { "length": 1.0, "loop": true,
//     "curves": [ { "path": "Arm/Hand", "property": "Rotation",
//                   "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 0.5, "value": [0, 90, 0] } ] } ] }
//
// Paths are child names joined by "/" from the animator's object ("" is the object itself).
// Position and scale keys are metres and factors; rotation keys Euler degrees. Values are
// interpolated linearly (rotations spherically) and held before the first and after the
// last key.
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Reflect.h"

namespace engine {

enum class AnimatedProperty { Position, Rotation, Scale };

struct TransformKey {
  float time = 0;  // s
  glm::vec3 value{0};
  glm::quat rotation{1, 0, 0, 0};  // value as a rotation, filled by Prepare

  void Reflect(Reflector& r);
};

struct TransformCurve {
  std::string path;
  AnimatedProperty property = AnimatedProperty::Position;
  std::vector<TransformKey> keys;

  void Reflect(Reflector& r);
  glm::vec3 SampleVector(float time) const;
  glm::quat SampleRotation(float time) const;
};

struct AnimationClip {
  float length = 0;  // s; 0: the time of the last key
  bool loop = true;
  std::vector<TransformCurve> curves;

  void Reflect(Reflector& r);
  // Sorts the keys, converts rotations and settles the length; once after loading.
  void Prepare();
  // Time inside the clip for a state that has played `elapsed` seconds.
  float ClipTime(float elapsed) const;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::AnimatedProperty, "Position", "Rotation", "Scale");
