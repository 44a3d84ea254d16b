#pragma once
// JumpTween: a position moving to an end point in a number of hops of a given height
// (along world or local +y, whatever space the getter and setter use). The eased progress
// moves the point; each hop is a parabola over its share of that progress.
#include "engine/tween/ValueTween.h"

namespace engine {

class JumpTween : public Tween {
 public:
  JumpTween(ValueTween<glm::vec3>::Getter getter, ValueTween<glm::vec3>::Setter setter, glm::vec3 end,
            float power, int jumps, float duration);

 protected:
  float Startup() override;
  void Apply(float e, int loop, bool callbacks) override;

 private:
  ValueTween<glm::vec3>::Getter getter_;
  ValueTween<glm::vec3>::Setter setter_;
  glm::vec3 start_{0}, end_;
  float power_;
  int jumps_;
};

}  // namespace engine
