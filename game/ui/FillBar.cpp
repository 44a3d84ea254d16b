/*
 * Turns an amount into an image's fill. The public setters store currentAmount and pass it to
 * UpdateFillBar, which maps it over maxValue onto the range from startFillAmount to endFillAmount
 * and tweens there. Setup colours the material from Awake, while SetupFillBar starts a new run and
 * may swap the two ends.
 */
#include "game/ui/FillBar.h"

#include <algorithm>

#include "engine/tween/UITweens.h"

namespace game {

namespace {
struct CornerIds {
  int topLeft = engine::UIMaterial::PropertyToID("_TopLeftColor");
  int topRight = engine::UIMaterial::PropertyToID("_TopRightColor");
  int bottomLeft = engine::UIMaterial::PropertyToID("_BottomLeftColor");
  int bottomRight = engine::UIMaterial::PropertyToID("_BottomRightColor");
};
const CornerIds& Corners() {
  static const CornerIds ids;  // looked up once per run
  return ids;
}
}  // namespace

void FillBar::Reflect(engine::Reflector& r) {
  r("fillImage", fillImage);
  r("startFillAmount", startFillAmount);
  r("endFillAmount", endFillAmount);
  r("startColor", startColor);
  r("endColor", endColor);
  r("animationCurve", animationCurve);
  r("maxValue", maxValue);
  r("currentAmount", currentAmount);
}

void FillBar::Setup() {
  engine::Image* image = fillImage.get();
  if (!image) return;
  image->SetFillAmount(startFillAmount);
  const CornerIds& c = Corners();
  image->material.SetColor(c.topLeft, startColor);
  image->material.SetColor(c.bottomLeft, startColor);
  image->material.SetColor(c.topRight, endColor);
  image->material.SetColor(c.bottomRight, endColor);
}

void FillBar::SetupFillBar(float maxFill, bool isReverse) {
  startFillAmount = isReverse ? 1.0f : 0.0f;
  endFillAmount = isReverse ? 0.0f : 1.0f;
  maxValue = maxFill;
  if (engine::Image* image = fillImage.get()) image->SetFillAmount(startFillAmount);
  currentAmount = 0;
}

void FillBar::ChangeFillBar(float value, float time) {
  // The sum is not clamped: with a maximum of 10, reaching 12 and then adding -3 gives 9, a fill
  // of 0.9.
  currentAmount += value;
  UpdateFillBar(currentAmount, time);
}

void FillBar::SetFillBar(float value, float time) {
  currentAmount = value;
  UpdateFillBar(currentAmount, time);
}

void FillBar::Fill() {
  currentAmount = 1;
  UpdateFillBar(currentAmount, 1);
}

void FillBar::UpdateFillBar(float value, float time) {
  // Avoids dividing by zero; the caller has already stored the new amount by now.
  if (maxValue == 0) return;
  engine::Image* image = fillImage.get();
  if (!image) return;  // nothing to fill
  const float t = value / maxValue;
  engine::Tweens::Complete(image);  // the running fill jumps to its end, completion included
  // Reversed ends need no special case: from 1 to 0, a value of 3 out of 4 gives 1 - 0.75 = 0.25.
  const float fill = startFillAmount + (endFillAmount - startFillAmount) * std::clamp(t, 0.0f, 1.0f);
  engine::Ref<FillBar> self(this);
  engine::DOFillAmount(*image, fill, time).SetEase(animationCurve).OnComplete([self, t] {
    // t is this tween's own unclamped ratio, so overshooting also completes and later changes of
    // currentAmount do not matter.
    if (self && t >= 1) self->OnComplete.Invoke();
  });
}

}  // namespace game
