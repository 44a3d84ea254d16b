#pragma once
// OffsetTween: punches and shakes. The value leaves its start by a path of offsets (evenly
// spaced in time, straight between them) and comes back to the start at the end.
//
// Punch: `vibrato` swings, the first towards the punch and each next one back the other
// way, the backward swings scaled by `elasticity` (0: never past the start; 1: as far the
// other way), shrinking linearly to nothing.
// Shake: about `vibrato` random offsets per second, each at most `strength` per axis,
// fading to nothing when fadeOut is set. Drawn from engine::Random when the tween is made.
#include <vector>

#include "engine/tween/ValueTween.h"

namespace engine {

class OffsetTween : public Tween {
 public:
  using Getter = ValueTween<glm::vec3>::Getter;
  using Setter = ValueTween<glm::vec3>::Setter;

  static std::vector<glm::vec3> PunchPath(glm::vec3 punch, int vibrato, float elasticity);
  static std::vector<glm::vec3> ShakePath(glm::vec3 strength, float duration, int vibrato, bool fadeOut);

  OffsetTween(Getter getter, Setter setter, std::vector<glm::vec3> path, float duration);
  // Another life for a pooled object, as if just made with these.
  void Reuse(Getter getter, Setter setter, std::vector<glm::vec3> path, float duration);

 protected:
  void Release() override;
  float Startup() override;
  void Apply(float e, int loop, bool callbacks) override;

 private:
  Getter getter_;
  Setter setter_;
  std::vector<glm::vec3> path_;  // first and last are zero
  glm::vec3 start_{0};
};

}  // namespace engine
