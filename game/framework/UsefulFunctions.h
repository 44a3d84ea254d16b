#pragma once
// Small maths and formatting: money text, percentages, range mapping, month names, a
// red-to-green colour scale, curve points and point layouts. Angles are in degrees.
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace game {

class UsefulFunctions {
 public:
  // Below 1000 as it is; then K, M, B with the general number format (up to 15
  // significant digits, no trailing zeros) and a decimal point in every locale: the
  // shown money must not change with the device's language.
  static std::string FormatMoney(double money);
  // f x 100, rounded half to even, then "%" when includeSign.
  static std::string GetPercentString(float f, bool includeSign = true);
  // Linear, not clamped.
  static float Map(float value, float min1, float max1, float min2, float max2);
  // 0 < a < 1.
  static bool Is01(float a) { return a > 0 && a < 1; }
  // Months from 0; any other number gives "January".
  static std::string GetMonthName(int month);
  static std::string GetMonthNameShort(int month);
  // Red at 0, yellow at 0.5, green at 1 (r, g, b, a).
  static glm::vec4 GetRedGreenColor(float value);
  static glm::vec3 GetQuadraticCurvePoint(float t, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2);
  // (cos a, sin a, 0).
  static glm::vec3 GetVectorFromAngle(int angle);
  static glm::vec3 GetVectorFromAngle(float angle);

  // positionCount points on a circle in the x-y plane, from (0, 1, 0) (or direction) on,
  // a whole number of degrees apart (360 / n, rounded down).
  static std::vector<glm::vec3> GetPositionListAround(const glm::vec3& position, float distance, int positionCount);
  static std::vector<glm::vec3> GetPositionListAround(const glm::vec3& position, float distance, int positionCount,
                                                      const glm::vec3& direction);
  // Ring k has radius ringDistance x (k + 1).
  static std::vector<glm::vec3> GetPositionListAround(const glm::vec3& position, float ringDistance,
                                                      const std::vector<int>& ringPositionCount);
  static std::vector<glm::vec3> GetPositionListAround(const glm::vec3& position,
                                                      const std::vector<float>& ringDistance,
                                                      const std::vector<int>& ringPositionCount);
  static std::vector<glm::vec3> GetPositionListAlongDirection(const glm::vec3& position, const glm::vec3& direction,
                                                              float distancePerPosition, int positionCount);
  // Without includeStart the first point is one step after the start; the last is the end.
  static std::vector<glm::vec3> GetPositionListAlongAxis(const glm::vec3& positionStart,
                                                         const glm::vec3& positionEnd, int positionCount,
                                                         bool includeStart = false);
};

}  // namespace game
