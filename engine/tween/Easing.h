#pragma once
// Easing curves: the classic Penner set. Evaluate maps a normalised time t in 0..1 to the
// eased progress; every curve gives 0 at t = 0 and 1 at t = 1 (Back and Elastic overshoot
// in between). t outside 0..1 is clamped.
//
// The default easing of new tweens is one global setting, Tweens::defaultEase (OutQuad
// unless a game changes it at start-up); see TweenManager.h.
#include "engine/core/Reflect.h"

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

float Evaluate(Ease ease, float t);

}  // namespace engine

ENGINE_ENUM_NAMES(engine::Ease, "Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad",
                  "InOutQuad", "InCubic", "OutCubic", "InOutCubic", "InQuart", "OutQuart",
                  "InOutQuart", "InQuint", "OutQuint", "InOutQuint", "InExpo", "OutExpo",
                  "InOutExpo", "InCirc", "OutCirc", "InOutCirc", "InBack", "OutBack", "InOutBack",
                  "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
                  "InOutBounce");
