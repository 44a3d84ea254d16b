#pragma once
// CanvasGroup: alpha, interactability and pointer blocking for everything under it.
// Groups multiply down the hierarchy until one that ignores its parents.
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace engine {

class CanvasGroup : public Behaviour {
  ENGINE_COMPONENT(CanvasGroup)

 public:
  void Reflect(Reflector& r) override;

  float alpha = 1;              // 0..1
  bool interactable = true;     // buttons below can be pressed
  bool blocksRaycasts = true;   // false: pointers pass through everything below
  bool ignoreParentGroups = false;

  struct State {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // The combined state of the enabled groups on go and above it.
  static State Effective(const GameObject& go);
};

}  // namespace engine
