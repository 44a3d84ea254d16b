/*
 * Runs one ripple from set-up to hiding. InitParticle stores the settings and puts them on the
 * material, PlayParticle places and shows the object, and the Ripple routine then drives the
 * radius frame by frame until it hides the object again. The object is reused, so Ripple leaves
 * time and radius at zero for the next play.
 */
#include "game/framework/TapFeedback.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace game {
namespace {
const int kRadius = engine::UIMaterial::PropertyToID("_R");
const int kColor = engine::UIMaterial::PropertyToID("_Color");
}  // namespace

void TapFeedback::Reflect(engine::Reflector& r) {
  r("_animationTime", _animationTime);
  r("_length", _length);
}

void TapFeedback::Awake() { Bind(); }

// Ripple templates are usually inactive, so the controller sets copies up before their
// Awake: the look-ups happen on first need.
void TapFeedback::Bind() {
  // Each look-up is skipped once it has succeeded, so calling Bind repeatedly costs little.
  // Without an Image the material stays null, and its users test for that.
  if (!_rectTransform) _rectTransform = engine::RectTransform::Of(gameObject());
  if (!_material)
    if (engine::Image* image = GetComponent<engine::Image>()) _material = &image->material;
}

void TapFeedback::InitParticle(float animationTime, float length) {
  Bind();
  if (engine::RectTransform* rt = _rectTransform.get()) rt->SetSize(glm::vec2(length, length));
  _animationTime = animationTime;
  _length = length;
  if (_material) {
    _material->SetFloat(kRadius, 0);
    _material->SetColor(kColor, _color);
  }
}

// Colour and curve are stored first, because the shorter overload sends _color to the material.
void TapFeedback::InitParticle(glm::vec4 color, const engine::AnimationCurve& curve, float animationTime, float length) {
  _color = color;
  _timeCurve = curve;
  InitParticle(animationTime, length);
}

void TapFeedback::PlayParticle(glm::vec2 particlePosition) {
  Bind();
  engine::RectTransform* rt = _rectTransform.get();
  engine::Canvas* canvas = GetComponentInParent<engine::Canvas>(true);
  // The point is projected onto the parent's rectangle, or onto the ripple's own if the parent has
  // none. If the projection fails, the ripple still plays, at its previous position.
  auto* plane = rt ? dynamic_cast<engine::RectTransform*>(rt->parent()) : nullptr;
  glm::vec3 world;
  if (rt && canvas && canvas->ScreenPointToWorldPointInRectangle(plane ? *plane : *rt, particlePosition, world))
    rt->SetPosition(world);
  gameObject().SetActive(true);
  StartRoutine(Ripple());
}

void TapFeedback::SetRadius(float r) {
  if (_material) _material->SetFloat(kRadius, r);
}

engine::Routine TapFeedback::Ripple() {
  // With an _animationTime of 0 or less the loop is skipped, which also avoids dividing by zero.
  // Time advances before the curve is read, so the last fraction can pass 1: 0.39 s plus a 0.02 s
  // frame gives 0.41 / 0.4 = 1.025.
  while (_currentTime < _animationTime) {
    _currentTime += engine::Time::deltaTime();
    SetRadius(_timeCurve.Evaluate(_currentTime / _animationTime));
    co_await engine::NextFrame{};
  }
  _currentTime = 0;
  SetRadius(0);
  gameObject().SetActive(false);
}

}  // namespace game
