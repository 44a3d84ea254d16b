/*
 * Drives two independent endless routines, both started in Awake. One steps the caption through
 * its frames on a timer; the other feeds the icon's material through one tween after another,
 * waiting for each to finish.
 */
#include "game/core/SplashLoadingScreen.h"

#include <algorithm>
#include <cctype>

#include "engine/tween/TweenManager.h"
#include "game/core/GameConfigsSO.h"
#include "game/framework/BetterWaitForSeconds.h"

namespace game {

void SplashLoadingScreen::Reflect(engine::Reflector& r) {
  r("gameIconAnimation", gameIconAnimation);
  r("productNameText", productNameText);
  r("loadingText", loadingText);
  r("loadingTextArray", loadingTextArray);
  r("currentIndex", currentIndex);
  r("duration", duration);
  r("animationCurve", animationCurve);
}

void SplashLoadingScreen::Awake() {
  // The index is also a reflected field, so an authored value is overridden here to match the
  // first caption.
  currentIndex = 0;
  if (loadingText && !loadingTextArray.empty()) loadingText->text = loadingTextArray[0];
  StartRoutine(LoadingAnimation());
  StartRoutine(IconAnimation());
}

void SplashLoadingScreen::Setup() {
  GameConfigsSO* configs = GameConfigsSO::GetGameConfigsSO();
  if (!configs) return;
  if (gameIconAnimation) gameIconAnimation->texture = configs->icon;
  if (productNameText) {
    // A copy, so the configuration keeps its own spelling. The unsigned char below matters, since
    // toupper is undefined for negative values other than EOF.
    std::string name = configs->productName;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    productNameText->text = name;
  }
}

engine::Routine SplashLoadingScreen::LoadingAnimation() {
  // An empty list ends the routine at once, which also keeps the modulo below from dividing by
  // zero.
  while (!loadingTextArray.empty()) {
    co_await *BetterWaitForSeconds::Wait(0.5f);
    // With four captions the index runs 1, 2, 3, 0.
    currentIndex = (currentIndex + 1) % static_cast<int>(loadingTextArray.size());
    if (loadingText) loadingText->text = loadingTextArray[static_cast<size_t>(currentIndex)];
  }
}

void SplashLoadingScreen::SetProgression(float value) {
  if (gameIconAnimation) gameIconAnimation->material.SetFloat(kProgression, value);
}

// Two sweeps in turn: a long one across the whole icon (1 to 3) and a short one that comes
// in from the corner (-0.5 to 0.5), each after half a second's rest.
engine::Routine SplashLoadingScreen::IconAnimation() {
  static constexpr float kSweeps[2][2] = {{1, 3}, {-0.5f, 0.5f}};
  for (int i = 0;; i = 1 - i) {
    // Set before the tween's delay, so the icon rests at the new sweep's start; otherwise it could
    // stay at the old end, such as 3 instead of -0.5, for that half second.
    SetProgression(kSweeps[i][0]);
    // The callback captures this, so the tween is linked to the component. The duration is read
    // anew for each sweep.
    engine::TweenHandle sweep =
        engine::Tweens::Float(kSweeps[i][0], kSweeps[i][1], duration, [this](float a) { SetProgression(a); })
            .SetDelay(0.5f)
            .SetEase(animationCurve)
            .SetLink(*this);
    auto done = sweep.WaitForCompletion();
    co_await done;
  }
}

}  // namespace game
