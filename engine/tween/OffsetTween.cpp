/*
 * Plays a list of offsets on top of a start value. PunchPath or ShakePath builds the list, Startup
 * reads the start value, and Apply interpolates between neighbouring offsets. Path storage
 * circulates: Reuse hands the old vector to a per-thread spare list, and NewPath takes it from
 * there.
 */
#include "engine/tween/OffsetTween.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace engine {
namespace {

// Storage of the paths that reused tweens let go, for the next paths made.
constexpr size_t kSparePaths = 16;
std::vector<std::vector<glm::vec3>>& SparePaths() {
  static thread_local auto* spare = new std::vector<std::vector<glm::vec3>>();  // never freed: exit-safe
  return *spare;
}

std::vector<glm::vec3> NewPath(size_t size) {
  std::vector<glm::vec3> path;
  auto& spare = SparePaths();
  if (!spare.empty()) {
    path = std::move(spare.back());
    spare.pop_back();
    // A spare still holds its old points; clear drops them but keeps the capacity.
    path.clear();
  }
  path.reserve(size);
  return path;
}

}  // namespace

std::vector<glm::vec3> OffsetTween::PunchPath(glm::vec3 punch, int vibrato, float elasticity) {
  const int swings = std::max(1, vibrato);
  std::vector<glm::vec3> path = NewPath(static_cast<size_t>(swings) + 2);
  path.push_back(glm::vec3(0));
  for (int k = 0; k < swings; ++k) {
    float size = static_cast<float>(swings - k) / static_cast<float>(swings);
    // Punch 1, vibrato 4 and elasticity 0.5 give 0, 1, -0.375, 0.5, -0.125, 0.
    float side = k % 2 == 0 ? 1.0f : -std::clamp(elasticity, 0.0f, 1.0f);
    path.push_back(punch * size * side);
  }
  path.push_back(glm::vec3(0));
  return path;
}

std::vector<glm::vec3> OffsetTween::ShakePath(glm::vec3 strength, float duration, int vibrato, bool fadeOut) {
  // Vibrato 10 over 0.5 seconds gives 5 random points; very short shakes still get 2.
  const int points = std::max(2, static_cast<int>(static_cast<float>(std::max(1, vibrato)) * duration));
  std::vector<glm::vec3> path = NewPath(static_cast<size_t>(points) + 2);
  path.push_back(glm::vec3(0));
  for (int k = 0; k < points; ++k) {
    float fade = fadeOut ? static_cast<float>(points - k) / static_cast<float>(points) : 1.0f;
    glm::vec3 r(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
    path.push_back(r * strength * fade);
  }
  path.push_back(glm::vec3(0));
  return path;
}

OffsetTween::OffsetTween(Getter getter, Setter setter, std::vector<glm::vec3> path, float duration)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), path_(std::move(path)) {
  // Apply needs at least one segment: with fewer than two points its unsigned size() - 2 would
  // wrap.
  if (path_.size() < 2) path_ = {glm::vec3(0), glm::vec3(0)};
}

void OffsetTween::Reuse(Getter getter, Setter setter, std::vector<glm::vec3> path, float duration) {
  // Must come first: it calls the virtual Release, which would clear a getter and setter assigned
  // earlier.
  ResetForReuse(duration);
  getter_ = std::move(getter);
  setter_ = std::move(setter);
  if (SparePaths().size() < kSparePaths) SparePaths().push_back(std::move(path_));
  path_ = std::move(path);
  if (path_.size() < 2) path_ = {glm::vec3(0), glm::vec3(0)};
  start_ = glm::vec3(0);
}

void OffsetTween::Release() {
  Tween::Release();
  getter_ = nullptr;
  setter_ = nullptr;
}

float OffsetTween::Startup() {
  start_ = getter_();
  float length = 0;
  // Speed-based timing counts the whole path travelled, not the net move, which is zero.
  for (size_t i = 1; i < path_.size(); ++i) length += glm::length(path_[i] - path_[i - 1]);
  return length;
}

void OffsetTween::Apply(float e, int, bool) {
  // Clamped because Back and Elastic eases leave 0..1 and would index outside the path.
  const float x = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(path_.size() - 1);
  // At e = 1 this picks the last segment with f = 1, so the value lands exactly on the final
  // point.
  const size_t i = std::min(static_cast<size_t>(x), path_.size() - 2);
  const float f = x - static_cast<float>(i);
  setter_(start_ + path_[i] + (path_[i + 1] - path_[i]) * f);
}

}  // namespace engine
