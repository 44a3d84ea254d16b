#pragma once
// TapFeedback: one tap ripple - an image whose material draws a ring of radius "_R"
// (0..1) in "_Color". Played at a screen point, it grows along its time curve and then
// hides itself.
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMaterial.h"

namespace game {

class TapFeedback : public engine::Behaviour {
  ENGINE_COMPONENT(TapFeedback)

 public:
  void Reflect(engine::Reflector& r) override;
  void Awake() override;

  static constexpr glm::vec4 _rippleOrange{0.94f, 0.58f, 0.34f, 1.0f};

  engine::Ref<engine::RectTransform> _rectTransform;  // found when created (or first needed)
  // The image's material: each image holds its own, so this ripple's is private already.
  engine::UIMaterial* _material = nullptr;
  float _animationTime = 0.4f;  // s, one ripple
  float _currentTime = 0;       // s elapsed
  float _length = 300;          // canvas units, side of the square
  glm::vec4 _color = _rippleOrange;
  engine::AnimationCurve _timeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);  // elapsed fraction to radius

  void InitParticle(float animationTime, float length);
  void InitParticle(glm::vec4 color, const engine::AnimationCurve& curve, float animationTime, float length);
  // Screen pixels.
  void PlayParticle(glm::vec2 particlePosition);

 private:
  void Bind();
  engine::Routine Ripple();
  void SetRadius(float r);
};

}  // namespace game
