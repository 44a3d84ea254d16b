/*
 * Passes click listeners and the on/off state to an engine button that Btn() looks up when needed,
 * so an object without one is tolerated. SetInteractable and SetImmediatlyNonInterectable both end
 * in ShowOverlays, and both animations begin with ResetScale, so their tweens do not stack.
 */
#include "game/framework/BetterButton.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/HapticManager.h"

namespace game {

void BetterButton::Reflect(engine::Reflector& r) {
  r("btn", btn);
  r("interactableOverlayImage", interactableOverlayImage);
  r("duration", duration);
  r("maxScale", maxScale);
  r("immediatlyNonInterectable", immediatlyNonInterectable);
}

engine::Button* BetterButton::Btn() {
  if (!btn) btn = GetComponent<engine::Button>();
  return btn.get();
}

int BetterButton::AddListener(std::function<void()> action) {
  engine::Button* b = Btn();
  // Without a button the action is dropped and 0 comes back.
  return b ? b->onClick.Add(std::move(action)) : 0;
}

void BetterButton::RemoveListener(int action) {
  if (engine::Button* b = Btn()) b->onClick.Remove(action);
}

void BetterButton::RemoveAllListener() {
  if (engine::Button* b = Btn()) b->onClick.Clear();
}

bool BetterButton::interactable() {
  engine::Button* b = Btn();
  return b && b->interactable;
}

void BetterButton::SetInteractable(bool v) {
  // The forced-off flag wins: v = true with the flag set still leaves the button off and the
  // overlays shown.
  const bool on = v && !immediatlyNonInterectable;
  if (engine::Button* b = Btn()) b->interactable = on;
  ShowOverlays(!on);
}

void BetterButton::SetImmediatlyNonInterectable(bool active) {
  immediatlyNonInterectable = active;
  ShowOverlays(active);
}

void BetterButton::ShowOverlays(bool show) {
  for (auto& image : interactableOverlayImage)
    if (engine::Image* i = image.get()) i->gameObject().SetActive(show);
}

void BetterButton::ResetScale() {
  // Killed before the scale is set, or a running tween could write its own value over it.
  engine::Tweens::Kill(&transform());
  transform().SetLocalScale(glm::vec3(1));
}

void BetterButton::StartAnimation() {
  ResetScale();
  engine::DOScale(transform(), maxScale, duration).SetLoops(-1, engine::LoopType::Yoyo);
}

void BetterButton::PressAnimation() {
  HapticManager::Haptic(HapticType::RigidImpact);
  engine::Audio::PlayEffect("ui_tap", {.volume = 0.7f});
  ResetScale();
  // Two yoyo loops of half the duration: with 1 s it grows for 0.5 s, then shrinks for 0.5 s.
  engine::DOScale(transform(), maxScale, duration / 2).SetLoops(2, engine::LoopType::Yoyo);
}

void BetterButton::StopAnimation() { ResetScale(); }

}  // namespace game
