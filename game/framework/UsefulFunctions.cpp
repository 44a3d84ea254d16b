/*
 * Turns plain numbers and positions into results the game can use: throws, camera and mouse
 * positions, display text, colours and point layouts. The functions keep no state; gravity, screen
 * size, pointer and main camera are read on each call. A throw is solved in ObliqueFlight for the
 * launch, the point list and the drawn line alike, so these agree for the same start, target and
 * height. Helpers that accept a null camera settle it through CameraOrMain, and the simpler layout
 * overloads feed the fuller ones.
 */
#include "game/framework/UsefulFunctions.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/core/CharConv.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fx/LineRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/CameraProjection.h"
#include "engine/ui/Canvas.h"
#include "game/framework/VectorExtensions.h"

namespace game {
namespace {

// The general format: shortest of fixed and scientific at 15 significant digits.
std::string General(double value) {
  char buffer[64];
  // Fifteen digits hide the binary noise of arithmetic: 0.1 + 0.2 prints as 0.3.
  auto [end, ec] = engine::ToChars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  if (ec != std::errc()) return "0";
  std::string text(buffer, end);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

const engine::CameraProjection* CameraOrMain(const engine::CameraProjection* camera) {
  if (camera) return camera;
  // The main camera serves only if it is also a CameraProjection; otherwise the cast gives null,
  // which is logged like having none.
  camera = dynamic_cast<const engine::CameraProjection*>(engine::FindMainCamera());
  if (!camera) engine::Log::Error("No camera given and no main camera (an object tagged \"MainCamera\")");
  return camera;
}

// x and y as fractions of the screen, z the distance in front of the camera.
glm::vec3 WorldToViewportPoint(const engine::CameraProjection& camera, const glm::vec3& world) {
  glm::vec3 screen = camera.WorldToScreenPoint(world);
  // At least 1 pixel each way, so a screen size of 0 does not divide by zero.
  glm::vec2 size = glm::max(glm::vec2(engine::Input::ScreenSize()), glm::vec2(1));
  return {screen.x / size.x, screen.y / size.y, screen.z};
}

struct Flight {
  glm::vec3 velocity;
  float time;  // s, up and down
};

// The launch that peaks height above start and comes down on target, or nothing.
std::optional<Flight> ObliqueFlight(const glm::vec3& start, const glm::vec3& target, float height) {
  // Gravity must point down, so g is negative. With g = -10, height 5 and a target level with the
  // start, up and down take 1 s each and the upward launch speed is sqrt(100) = 10.
  const float g = engine::Physics::gravity().y;
  const float up = std::sqrt(-2 * height / g);
  const float down = std::sqrt(2 * (target.y - start.y - height) / g);
  const float total = up + down;
  // A target above the peak, or a negative height, puts a negative number under a root and gives
  // NaN; zero gravity gives infinity or NaN. A total of 0 would divide the horizontal distance by
  // zero.
  if (!std::isfinite(total) || total <= 0) {
    engine::Log::Error("Oblique launch: no flight peaks " + std::to_string(height) + " above its start and lands " +
                       std::to_string(target.y - start.y) + " above it under gravity " + std::to_string(g));
    return std::nullopt;
  }
  return Flight{{(target.x - start.x) / total, std::sqrt(-2 * g * height), (target.z - start.z) / total}, total};
}

}  // namespace

void UsefulFunctions::ObliqueLaunch(engine::Rigidbody& rb, const glm::vec3& targetPos, float maxHeight) {
  if (auto flight = ObliqueFlight(rb.position(), targetPos, maxHeight)) rb.SetVelocity(flight->velocity);
}

std::vector<glm::vec3> UsefulFunctions::ObliquePathPoints(const glm::vec3& start, const glm::vec3& targetPos,
                                                          float maxHeight, int resolution) {
  auto flight = ObliqueFlight(start, targetPos, maxHeight);
  if (!flight || resolution < 1) return {};
  const glm::vec3 gravity = engine::Physics::gravity();
  std::vector<glm::vec3> points;
  for (int i = 0; i <= resolution; ++i) {
    const float t = flight->time * static_cast<float>(i) / static_cast<float>(resolution);
    // With a launch speed of 10 upwards and gravity -10, t = 1 gives 10 - 5 = 5, the peak.
    points.push_back(start + flight->velocity * t + 0.5f * gravity * t * t);
  }
  return points;
}

void UsefulFunctions::DrawObliquePath(const engine::Transform& transform, const glm::vec3& targetPos, float maxHeight,
                                      engine::LineRenderer& lineRenderer, int resolution) {
  std::vector<glm::vec3> points = ObliquePathPoints(transform.position(), targetPos, maxHeight, resolution);
  // Without a flight the renderer is left as it was, earlier points included.
  if (points.empty()) return;
  lineRenderer.SetPositionCount(static_cast<int>(points.size()));
  for (size_t i = 0; i < points.size(); ++i) lineRenderer.SetPosition(static_cast<int>(i), points[i]);
}

glm::vec3 UsefulFunctions::GetMouseWorldPosition3D(const engine::CameraProjection& camera) {
  engine::CameraProjection::ScreenRay ray = camera.ScreenPointToRay(engine::Input::PointerPosition());
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(ray.origin, ray.direction, hit)) return hit.point;
  return glm::vec3(0);
}

glm::vec3 UsefulFunctions::GetDirToMouseWorld(const glm::vec3& fromPosition, const engine::CameraProjection* camera) {
  const engine::CameraProjection* cam = CameraOrMain(camera);
  if (!cam) return glm::vec3(0);
  glm::vec3 d = GetMouseWorldPosition3D(*cam) - fromPosition;
  float length = glm::length(d);
  // A point on top of fromPosition has no usable direction, and dividing by its near-zero length
  // would give a meaningless one.
  return length > 1e-5f ? d / length : glm::vec3(0);
}

int UsefulFunctions::YPositionComparison(const engine::Rigidbody* a, const engine::Rigidbody* b) {
  // A missing body counts 0 and a present one 1: null against a body gives 0 - 1 = -1, two nulls
  // give 0.
  if (!a || !b) return (a ? 1 : 0) - (b ? 1 : 0);
  const float ya = a->position().y, yb = b->position().y;
  return ya > yb ? -1 : (ya < yb ? 1 : 0);
}

glm::vec3 UsefulFunctions::GetWorldPositionFromUI_Perspective(glm::vec2 screenPosition,
                                                              const engine::CameraProjection* worldCamera) {
  const engine::CameraProjection* camera = CameraOrMain(worldCamera);
  if (!camera) return glm::vec3(0);
  engine::CameraProjection::ScreenRay ray = camera->ScreenPointToRay(screenPosition);
  // A ray along the plane never meets it: its origin stands in, as a zero distance would.
  float distance = ray.direction.z != 0 ? -ray.origin.z / ray.direction.z : 0;
  // From z = -10 with a direction z of 0.5 the distance is 20. It is negative when the plane lies
  // behind the ray, and the point is then found backwards along it.
  return ray.origin + ray.direction * distance;
}

bool UsefulFunctions::IsPositionInsideCamera(const glm::vec3& posTarget, const engine::CameraProjection* cam) {
  const engine::CameraProjection* camera = CameraOrMain(cam);
  if (!camera) return false;
  glm::vec3 v = WorldToViewportPoint(*camera, posTarget);
  // x and y alone are not enough: a point behind the camera can still project into the 0 to 1
  // range, so z is tested too.
  return v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1 && v.z > 0;
}

glm::vec2 UsefulFunctions::WorldToCanvasPosition(const engine::Transform& t, const engine::Canvas& c) {
  const engine::CameraProjection* camera = CameraOrMain(nullptr);
  const engine::RectTransform* rect = c.rectTransform();
  if (!camera || !rect) return glm::vec2(0);
  glm::vec3 v = WorldToViewportPoint(*camera, t.position());
  glm::vec2 s = rect->rect().size;
  // The fractions count from a corner, the result from the centre: 0.75 across a canvas 800 wide
  // gives 600 - 400 = 200.
  return {v.x * s.x - s.x / 2, v.y * s.y - s.y / 2};
}

std::string UsefulFunctions::FormatMoney(double money) {
  // Dividing keeps the digits: 1500 gives 1.5K and 1234567 gives 1.234567M. Negative amounts stop
  // at this first test and show without a suffix.
  if (money < 1000) return General(money);
  if (money < 1000000) return General(money / 1000) + "K";
  if (money < 1000000000) return General(money / 1000000) + "M";
  return General(money / 1000000000) + "B";
}

std::string UsefulFunctions::GetPercentString(float f, bool includeSign) {
  // 0.125 gives 12.5 and so 12, while 0.375 gives 37.5 and so 38.
  std::string text = std::to_string(RoundToInt(f * 100));
  return includeSign ? text + "%" : text;
}

float UsefulFunctions::Map(float value, float min1, float max1, float min2, float max2) {
  // Map(5, 0, 10, 100, 200) gives 150, and a value of 15 gives 250. min1 and max1 must differ,
  // since their difference is the divisor.
  return (value - min1) * (max2 - min2) / (max1 - min1) + min2;
}

std::string UsefulFunctions::GetMonthName(int month) {
  static const std::array<const char*, 12> names = {"January", "February", "March",     "April",   "May",      "June",
                                                    "July",    "August",   "September", "October", "November", "December"};
  return month >= 0 && month < 12 ? names[static_cast<size_t>(month)] : names[0];
}

std::string UsefulFunctions::GetMonthNameShort(int month) { return GetMonthName(month).substr(0, 3); }

glm::vec4 UsefulFunctions::GetRedGreenColor(float value) {
  // 0.25 gives (1, 0.5, 0, 1) and 0.75 gives (0.5, 1, 0, 1). The value is not clamped, so one
  // outside 0 to 1 pushes a channel out of that range.
  if (value <= 0.5f) return {1, value * 2, 0, 1};
  return {1 - (value - 0.5f) * 2, 1, 0, 1};
}

glm::vec3 UsefulFunctions::GetQuadraticCurvePoint(float t, const glm::vec3& p0, const glm::vec3& p1,
                                                  const glm::vec3& p2) {
  float u = 1 - t;
  // The curve starts at p0, ends at p2 and is only drawn towards p1: at t = 0.5 the weights are
  // 0.25, 0.5 and 0.25.
  return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

glm::vec3 UsefulFunctions::GetVectorFromAngle(int angle) { return GetVectorFromAngle(static_cast<float>(angle)); }

glm::vec3 UsefulFunctions::GetVectorFromAngle(float angle) {
  float rad = angle * VectorExtensions::Deg2Rad;
  return {std::cos(rad), std::sin(rad), 0};
}

std::vector<glm::vec3> UsefulFunctions::GetPositionListAround(const glm::vec3& position, float distance,
                                                              int positionCount) {
  return GetPositionListAround(position, distance, positionCount, glm::vec3(0, 1, 0));
}

std::vector<glm::vec3> UsefulFunctions::GetPositionListAround(const glm::vec3& position, float distance,
                                                              int positionCount, const glm::vec3& direction) {
  std::vector<glm::vec3> out;
  if (positionCount <= 0) return out;
  // Eight points stand 45 degrees apart; seven stand 51 apart and leave 54 between the last and
  // the first.
  const int step = 360 / positionCount;
  for (int i = 0; i < positionCount; ++i)
    out.push_back(position + VectorExtensions::ApplyRotationToVector(direction, static_cast<float>(step * i)) * distance);
  return out;
}

std::vector<glm::vec3> UsefulFunctions::GetPositionListAround(const glm::vec3& position, float ringDistance,
                                                              const std::vector<int>& ringPositionCount) {
  std::vector<float> distances;
  // A ringDistance of 2 with counts {6, 12} puts 6 points at radius 2 and 12 at radius 4.
  for (size_t k = 0; k < ringPositionCount.size(); ++k) distances.push_back(ringDistance * static_cast<float>(k + 1));
  return GetPositionListAround(position, distances, ringPositionCount);
}

std::vector<glm::vec3> UsefulFunctions::GetPositionListAround(const glm::vec3& position,
                                                              const std::vector<float>& ringDistance,
                                                              const std::vector<int>& ringPositionCount) {
  std::vector<glm::vec3> out;
  // The shorter list sets the number of rings; surplus entries in the other are ignored.
  const size_t rings = std::min(ringDistance.size(), ringPositionCount.size());
  for (size_t k = 0; k < rings; ++k) {
    auto ring = GetPositionListAround(position, ringDistance[k], ringPositionCount[k]);
    out.insert(out.end(), ring.begin(), ring.end());
  }
  return out;
}

std::vector<glm::vec3> UsefulFunctions::GetPositionListAlongDirection(const glm::vec3& position,
                                                                      const glm::vec3& direction,
                                                                      float distancePerPosition, int positionCount) {
  std::vector<glm::vec3> out;
  float length = glm::length(direction);
  // A direction of near-zero length becomes a zero step, which stacks the points on position.
  glm::vec3 unit = length > 1e-5f ? direction / length : glm::vec3(0);
  for (int i = 0; i < positionCount; ++i) out.push_back(position + static_cast<float>(i) * distancePerPosition * unit);
  return out;
}

std::vector<glm::vec3> UsefulFunctions::GetPositionListAlongAxis(const glm::vec3& positionStart,
                                                                 const glm::vec3& positionEnd, int positionCount,
                                                                 bool includeStart) {
  std::vector<glm::vec3> out;
  if (positionCount <= 0) return out;
  glm::vec3 span = positionEnd - positionStart;
  if (includeStart) {
    // A single point would divide by positionCount - 1 = 0 below. Over a span of 8, five points
    // fall at 0, 2, 4, 6 and 8.
    if (positionCount == 1) return {positionStart};
    for (int i = 0; i < positionCount; ++i)
      out.push_back(positionStart + span * (static_cast<float>(i) / static_cast<float>(positionCount - 1)));
  } else {
    // Over the same span of 8, four points fall at 2, 4, 6 and 8.
    for (int i = 1; i <= positionCount; ++i)
      out.push_back(positionStart + span * (static_cast<float>(i) / static_cast<float>(positionCount)));
  }
  return out;
}

}  // namespace game
