#pragma once
// LoadingSphereAnimation: a row of balls; the first glides to the far end while the others
// hop one place towards it, then everything goes back. Each ball is coloured by where it is
// along the row, from startColor at the first slot to endColor at the last.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

class LoadingSphereAnimation : public engine::Behaviour {
  ENGINE_COMPONENT(LoadingSphereAnimation)

 public:
  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  std::vector<engine::RectTransform*> rectTransforms;
  std::vector<engine::Image*> rectTransformImages;
  std::vector<glm::vec3> rectTransformStartPos;  // each ball's slot (x, y, 0)
  float speed = 5;                               // hops per second
  glm::vec4 startColor{1};
  glm::vec4 endColor{1};
  float maxDistance = 0;  // x of the last slot minus x of the first

  static constexpr float kJumpHeight = 100;

 private:
  engine::Routine Hops();
  // One arc from where the ball is to slot, height up (negative: down).
  engine::TweenHandle Jump(size_t ball, size_t slot, float height, float duration);
  void Glide(size_t slot, float duration);
};

}  // namespace game
