/*
 * Builds tweens over a UI component's own values: a getter and a setter for one value go to
 * Tweens::To, and the new tween goes to Bind together with the component. The start value is taken
 * by ValueTween's Startup, through the getter unless From set one. The lambdas hold a raw pointer,
 * so the component must still exist whenever they run.
 */
#include "engine/tween/UITweens.h"

#include <algorithm>

namespace engine {
namespace {

ValueTween<float>& AnchorAxis(RectTransform& rt, int axis, float end, float d) {
  RectTransform* p = &rt;
  return Bind(Tweens::To<float>([p, axis] { return p->anchoredPosition()[axis]; },
                                [p, axis](const float& v) {
                                  // Read anew at each write, so an X and a Y tween can run
                                  // together: at (10, 20), writing x = 15 gives (15, 20).
                                  glm::vec2 a = p->anchoredPosition();
                                  a[axis] = v;
                                  p->SetAnchoredPosition(a);
                                },
                                end, d),
              rt);
}

}  // namespace

ValueTween<glm::vec2>& DOAnchorPos(RectTransform& rt, glm::vec2 end, float d) {
  RectTransform* p = &rt;
  return Bind(Tweens::To<glm::vec2>([p] { return p->anchoredPosition(); },
                                    [p](const glm::vec2& v) { p->SetAnchoredPosition(v); }, end, d),
              rt);
}
ValueTween<float>& DOAnchorPosX(RectTransform& rt, float end, float d) { return AnchorAxis(rt, 0, end, d); }
ValueTween<float>& DOAnchorPosY(RectTransform& rt, float end, float d) { return AnchorAxis(rt, 1, end, d); }

ValueTween<glm::vec2>& DOSizeDelta(RectTransform& rt, glm::vec2 end, float d) {
  RectTransform* p = &rt;
  return Bind(Tweens::To<glm::vec2>([p] { return p->sizeDelta(); }, [p](const glm::vec2& v) { p->SetSizeDelta(v); },
                                    end, d),
              rt);
}

// Writes alpha too, so beside a DOFade on the same graphic the later write in a frame decides it.
ValueTween<glm::vec4>& DOColor(Graphic& g, glm::vec4 end, float d) {
  Graphic* p = &g;
  return Bind(Tweens::To<glm::vec4>([p] { return p->color; }, [p](const glm::vec4& c) { p->color = c; }, end, d), g);
}

ValueTween<float>& DOFade(Graphic& g, float end, float d) {
  Graphic* p = &g;
  return Bind(Tweens::To<float>([p] { return p->color.a; }, [p](const float& a) { p->color.a = a; }, end, d), g);
}

ValueTween<float>& DOFillAmount(Image& image, float end, float d) {
  Image* p = &image;
  // Clamped up front: from 0 to an end of 1.5, the value would already pass 1 at two thirds of the
  // eased way.
  return Bind(Tweens::To<float>([p] { return p->fillAmount; }, [p](const float& f) { p->SetFillAmount(f); },
                                std::clamp(end, 0.0f, 1.0f), d),
              image);
}

}  // namespace engine
