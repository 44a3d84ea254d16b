#pragma once
// ContentSizeFitter: sizes its rectangle to the layout group on the same object, along the
// axes set to PreferredSize, in LateUpdate (a scroll view's content that grows with its rows).
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace engine {

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter : public Behaviour {
  ENGINE_COMPONENT(ContentSizeFitter)

 public:
  void Reflect(Reflector& r) override;
  void LateUpdate() override { Fit(); }
  void Fit();

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::FitMode, "Unconstrained", "PreferredSize");
