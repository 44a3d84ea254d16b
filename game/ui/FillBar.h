#pragma once
// FillBar: a progress bar. The fill glides towards a value out of a maximum, the bar is
// shaded by a four-corner material (startColor on the left, endColor on the right), and
// OnComplete fires when a glide finishes at or past the maximum.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Reflect.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Image.h"

namespace game {

class FillBar : public engine::Behaviour {
  ENGINE_COMPONENT(FillBar)

 public:
  void Reflect(engine::Reflector& r) override;
  void Awake() override { Setup(); }

  engine::Event<> OnComplete;
  engine::Ref<engine::Image> fillImage;  // filled type
  float startFillAmount = 0;             // shown for the value 0
  float endFillAmount = 1;               // shown for the maximum
  glm::vec4 startColor{1, 0, 0, 1};
  glm::vec4 endColor{0, 1, 0, 1};
  engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);  // easing of the fills
  float maxValue = 1;
  float currentAmount = 0;

  // A new run: empty (or full, reversed), filling towards maxFill.
  void SetupFillBar(float maxFill, bool isReverse);
  // Adds value to the current amount and tweens there over time seconds.
  void ChangeFillBar(float value, float time);
  // Sets the current amount and tweens there over time seconds.
  void SetFillBar(float value, float time);
  // Fills to the maximum over a second (for scene bindings).
  void Fill();

 private:
  void Setup();
  void UpdateFillBar(float value, float time);
};

}  // namespace game
