/*
 * Measures, turns and converts vectors to angles without keeping any state. Directions are
 * normalised before their angle is taken, and a zero vector ends up with angle 0. Turning goes
 * through the engine's Euler conversion, about z for the x-y plane and about y for the ground
 * plane.
 */
#include "game/framework/VectorExtensions.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace game {
namespace {
// A zero vector stays zero instead of becoming NaN.
glm::vec3 SafeNormalize(const glm::vec3& v) {
  float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec3(0);
}
// One added turn is enough, as atan2 gives -180 to 180: -90 becomes 270.
float Wrap360(float degrees) { return degrees < 0 ? degrees + 360 : degrees; }
}  // namespace

// Relies on the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }

float VectorExtensions::FlatDistance(const glm::vec3& origin, const glm::vec3& destination) {
  return glm::distance(Flattened(origin), Flattened(destination));
}

float VectorExtensions::ManhattanDistance(const glm::vec3& a, const glm::vec3& b) {
  glm::vec3 d = glm::abs(a - b);
  return d.x + d.y + d.z;
}

glm::vec3 VectorExtensions::ApplyRotationToVector(const glm::vec3& vec, float angle) {
  return engine::EulerToQuat(glm::vec3(0, 0, angle)) * vec;
}

// vecRotation supplies just an angle, measured from +x; its length has no effect.
glm::vec3 VectorExtensions::ApplyRotationToVector(const glm::vec3& vec, const glm::vec3& vecRotation) {
  return ApplyRotationToVector(vec, GetAngleFromVectorFloat(vecRotation));
}

glm::vec3 VectorExtensions::ApplyRotationToVectorXZ(const glm::vec3& vec, float angle) {
  return engine::EulerToQuat(glm::vec3(0, angle, 0)) * vec;
}

float VectorExtensions::GetAngleFromVectorFloat(const glm::vec3& dir) {
  glm::vec3 n = SafeNormalize(dir);
  return Wrap360(std::atan2(n.y, n.x) * Rad2Deg);
}

// Rounding follows the wrap, so 359.7 comes out as 360, not 0.
int VectorExtensions::GetAngleFromVector(const glm::vec3& dir) { return RoundToInt(GetAngleFromVectorFloat(dir)); }

float VectorExtensions::GetAngleFromVectorFloatXZ(const glm::vec3& dir) {
  glm::vec3 n = SafeNormalize(dir);
  return Wrap360(std::atan2(n.z, n.x) * Rad2Deg);
}

int VectorExtensions::GetAngleFromVector180(const glm::vec3& dir) {
  glm::vec3 n = SafeNormalize(dir);
  return RoundToInt(std::atan2(n.y, n.x) * Rad2Deg);
}

}  // namespace game
