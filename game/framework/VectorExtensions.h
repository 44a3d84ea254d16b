#pragma once
// Vector helpers: flattening, distances, turning about an axis, angles of directions.
// Angles are in degrees.
#include <glm/glm.hpp>

namespace game {

class VectorExtensions {
 public:
  static constexpr float Deg2Rad = 0.017453292f;
  static constexpr float Rad2Deg = 57.29578f;

  static glm::vec3 Flattened(const glm::vec3& vector) { return {vector.x, 0, vector.z}; }
  static float FlatDistance(const glm::vec3& origin, const glm::vec3& destination);
  static float ManhattanDistance(const glm::vec3& startPos, const glm::vec3& endPos);
  static glm::vec3 Abs(const glm::vec3& vector) { return glm::abs(vector); }

  // Turned about the z axis (counter-clockwise seen from -z, as the x-y plane is drawn).
  static glm::vec3 ApplyRotationToVector(const glm::vec3& vec, float angle);
  static glm::vec3 ApplyRotationToVector(const glm::vec3& vec, const glm::vec3& vecRotation);
  // Turned about the y axis.
  static glm::vec3 ApplyRotationToVectorXZ(const glm::vec3& vec, float angle);

  // atan2(y, x) in [0, 360).
  static float GetAngleFromVectorFloat(const glm::vec3& dir);
  static int GetAngleFromVector(const glm::vec3& dir);
  // atan2(z, x) in [0, 360).
  static float GetAngleFromVectorFloatXZ(const glm::vec3& dir);
  // atan2(y, x) rounded, in [-180, 180].
  static int GetAngleFromVector180(const glm::vec3& dir);
};

// Nearest integer, halves to even (as the game's rounding everywhere).
int RoundToInt(float value);

}  // namespace game
