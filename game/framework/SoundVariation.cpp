/*
 * Computes a pan from the main camera's view and a pitch factor from a fixed-seed generator.
 */
#include "game/framework/SoundVariation.h"

#include <algorithm>
#include <random>

#include "engine/render/Camera.h"

namespace game {

float SoundPan(const glm::vec3& world) {
  constexpr float kWidest = 0.6f;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return 0;
  const glm::vec3 view = camera->WorldToViewportPoint(world);
  if (view.z <= 0) return 0;  // behind the camera
  // View x 0.75 gives 0.25 * 2 * 0.6 = 0.3; beyond either edge the pan holds at 0.6 or -0.6.
  return std::clamp((view.x - 0.5f) * 2 * kWidest, -kWidest, kWidest);
}

float VariedPitch(float spread) {
  static std::minstd_rand generator(29);
  return 1 + std::uniform_real_distribution<float>(-spread, spread)(generator);
}

}  // namespace game
