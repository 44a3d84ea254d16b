#pragma once
// Small maths and formatting: money text, percentages, range mapping, month names, a
// red-to-green colour scale, curve points and point layouts. Angles are in degrees.
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class CameraProjection;
class Canvas;
class LineRenderer;
class Rigidbody;
class Transform;
}  // namespace engine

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
  // A throw under world gravity that peaks maxHeight above the body and lands on targetPos:
  // sets the body's velocity. An impossible throw (no height, or a target above the peak)
  // is reported and leaves the body alone.
  static void ObliqueLaunch(engine::Rigidbody& rb, const glm::vec3& targetPos, float maxHeight);
  // The points of that flight from start at resolution + 1 even times; none when impossible.
  static std::vector<glm::vec3> ObliquePathPoints(const glm::vec3& start, const glm::vec3& targetPos, float maxHeight,
                                                  int resolution);
  // The same flight from the transform's position, as a line of resolution + 1 points.
  static void DrawObliquePath(const engine::Transform& transform, const glm::vec3& targetPos, float maxHeight,
                              engine::LineRenderer& lineRenderer, int resolution = 10);
  // (cos a, sin a, 0).
  static glm::vec3 GetVectorFromAngle(int angle);
  static glm::vec3 GetVectorFromAngle(float angle);

  // Camera helpers; a null camera means the main camera (the object tagged "MainCamera").
  // Without any camera they log an error and give the origin, or false.
  // Where the camera's ray through a screen point (pixels, origin bottom-left) meets z = 0.
  static glm::vec3 GetWorldPositionFromUI_Perspective(glm::vec2 screenPosition,
                                                      const engine::CameraProjection* worldCamera = nullptr);
  // In front of the camera and strictly inside its view.
  static bool IsPositionInsideCamera(const glm::vec3& posTarget, const engine::CameraProjection* cam = nullptr);
  // t's position through the main camera, in canvas units from the canvas's centre.
  static glm::vec2 WorldToCanvasPosition(const engine::Transform& t, const engine::Canvas& c);
  // Where a physics ray through the primary pointer first hits a collider; (0, 0, 0) on a miss.
  static glm::vec3 GetMouseWorldPosition3D(const engine::CameraProjection& camera);
  static glm::vec3 GetDirToMouseWorld(const glm::vec3& fromPosition, const engine::CameraProjection* camera = nullptr);
  // For sorting bodies: a missing one first, then the higher before the lower (-1, 0, 1).
  static int YPositionComparison(const engine::Rigidbody* a, const engine::Rigidbody* b);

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
