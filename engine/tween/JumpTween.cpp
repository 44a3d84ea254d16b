/*
 * Moves a point in a straight line from the value read in Startup to end_, with a hop height added
 * to y on each write.
 */
#include "engine/tween/JumpTween.h"

#include <algorithm>

namespace engine {

JumpTween::JumpTween(ValueTween<glm::vec3>::Getter getter, ValueTween<glm::vec3>::Setter setter, glm::vec3 end,
                     float power, int jumps, float duration)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end), power_(power),
      jumps_(std::max(1, jumps)) {}

float JumpTween::Startup() {
  start_ = getter_();
  if (relative_) end_ += start_;
  return glm::length(end_ - start_);
}

void JumpTween::Apply(float e, int, bool) {
  glm::vec3 p = start_ + (end_ - start_) * e;
  float hop = e * static_cast<float>(jumps_);
  float f = hop - std::floor(hop);
  // An ease that overshoots takes e past 1, where a further hop would otherwise begin.
  if (e >= 1) f = 0;
  // 4f(1 - f) peaks at 1 mid-hop, so power_ is the height: with 2 jumps, e = 0.25 gives f = 0.5.
  p.y += power_ * 4 * f * (1 - f);
  setter_(p);
}

}  // namespace engine
