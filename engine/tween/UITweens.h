#pragma once
// Tweens of UI values; the target is the rect transform or the graphic tweened.
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ValueTween<glm::vec2>& DOAnchorPos(RectTransform& rt, glm::vec2 end, float duration);
ValueTween<float>& DOAnchorPosX(RectTransform& rt, float end, float duration);
ValueTween<float>& DOAnchorPosY(RectTransform& rt, float end, float duration);
ValueTween<glm::vec2>& DOSizeDelta(RectTransform& rt, glm::vec2 end, float duration);
// The whole colour, alpha included.
ValueTween<glm::vec4>& DOColor(Graphic& g, glm::vec4 end, float duration);
// The alpha alone; the colour stays.
ValueTween<float>& DOFade(Graphic& g, float end, float duration);
ValueTween<float>& DOFillAmount(Image& image, float end, float duration);

}  // namespace engine
