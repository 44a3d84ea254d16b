#pragma once
// Where a camera is, where it looks and how wide it sees; what virtual cameras produce
// and the brain blends.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct CameraPose {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  float fieldOfView = 60;  // vertical, degrees
};

// t = 0 gives a, t = 1 gives b.
inline CameraPose Blend(const CameraPose& a, const CameraPose& b, float t) {
  return CameraPose{glm::mix(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t),
                    a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t};
}

}  // namespace engine
