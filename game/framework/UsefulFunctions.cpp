#include "game/framework/UsefulFunctions.h"

#include <array>
#include <charconv>
#include <cmath>

#include "game/framework/VectorExtensions.h"

namespace game {
namespace {

// The general format: shortest of fixed and scientific at 15 significant digits.
std::string General(double value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  if (ec != std::errc()) return "0";
  std::string text(buffer, end);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

}  // namespace

std::string UsefulFunctions::FormatMoney(double money) {
  if (money < 1000) return General(money);
  if (money < 1000000) return General(money / 1000) + "K";
  if (money < 1000000000) return General(money / 1000000) + "M";
  return General(money / 1000000000) + "B";
}

std::string UsefulFunctions::GetPercentString(float f, bool includeSign) {
  std::string text = std::to_string(RoundToInt(f * 100));
  return includeSign ? text + "%" : text;
}

float UsefulFunctions::Map(float value, float min1, float max1, float min2, float max2) {
  return (value - min1) * (max2 - min2) / (max1 - min1) + min2;
}

std::string UsefulFunctions::GetMonthName(int month) {
  static const std::array<const char*, 12> names = {"January", "February", "March",     "April",   "May",      "June",
                                                    "July",    "August",   "September", "October", "November", "December"};
  return month >= 0 && month < 12 ? names[static_cast<size_t>(month)] : names[0];
}

std::string UsefulFunctions::GetMonthNameShort(int month) { return GetMonthName(month).substr(0, 3); }

glm::vec4 UsefulFunctions::GetRedGreenColor(float value) {
  if (value <= 0.5f) return {1, value * 2, 0, 1};
  return {1 - (value - 0.5f) * 2, 1, 0, 1};
}

glm::vec3 UsefulFunctions::GetQuadraticCurvePoint(float t, const glm::vec3& p0, const glm::vec3& p1,
                                                  const glm::vec3& p2) {
  float u = 1 - t;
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
  const int step = 360 / positionCount;
  for (int i = 0; i < positionCount; ++i)
    out.push_back(position + VectorExtensions::ApplyRotationToVector(direction, static_cast<float>(step * i)) * distance);
  return out;
}

std::vector<glm::vec3> UsefulFunctions::GetPositionListAround(const glm::vec3& position, float ringDistance,
                                                              const std::vector<int>& ringPositionCount) {
  std::vector<float> distances;
  for (size_t k = 0; k < ringPositionCount.size(); ++k) distances.push_back(ringDistance * static_cast<float>(k + 1));
  return GetPositionListAround(position, distances, ringPositionCount);
}

std::vector<glm::vec3> UsefulFunctions::GetPositionListAround(const glm::vec3& position,
                                                              const std::vector<float>& ringDistance,
                                                              const std::vector<int>& ringPositionCount) {
  std::vector<glm::vec3> out;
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
    if (positionCount == 1) return {positionStart};
    for (int i = 0; i < positionCount; ++i)
      out.push_back(positionStart + span * (static_cast<float>(i) / static_cast<float>(positionCount - 1)));
  } else {
    for (int i = 1; i <= positionCount; ++i)
      out.push_back(positionStart + span * (static_cast<float>(i) / static_cast<float>(positionCount)));
  }
  return out;
}

}  // namespace game
