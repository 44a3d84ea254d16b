#pragma once
// SplashLoadingScreen: the splash's moving parts while the first level loads: a light that
// sweeps across the game icon (its material's "_Progression") and a "LOADING" caption whose
// dots count up every half second. Runs until its scene is unloaded.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"

namespace game {

class SplashLoadingScreen : public engine::Behaviour {
  ENGINE_COMPONENT(SplashLoadingScreen)

 public:
  void Reflect(engine::Reflector& r) override;
  void Awake() override;

  // Shows the icon and product name of the game configuration; the authored screen
  // carries both already, so nothing calls it.
  void Setup();

  engine::Ref<engine::RawImage> gameIconAnimation;
  engine::Ref<engine::Label> productNameText;
  engine::Ref<engine::Label> loadingText;
  std::vector<std::string> loadingTextArray{"LOADING.", "LOADING..", "LOADING...", "LOADING"};  // caption frames
  int currentIndex = 0;
  float duration = 1;  // s, one sweep
  engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

  static constexpr const char* kProgression = "_Progression";

 private:
  engine::Routine LoadingAnimation();
  engine::Routine IconAnimation();
  void SetProgression(float value);
};

}  // namespace game
