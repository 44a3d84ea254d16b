#pragma once
// CreativeToggle: a hidden area for recording and testing: held down for 3 s it opens the
// level-select screen. Releasing earlier does nothing.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class CreativeToggle : public engine::Behaviour {
  ENGINE_COMPONENT(CreativeToggle)

 public:
  void Reflect(engine::Reflector& r) override;
  void Start() override;
  void Update() override;

  static constexpr float kHoldSeconds = 3;

  std::vector<engine::Ref<engine::CanvasGroup>> canvasGroups;  // for scenes; the toggle leaves them alone
  bool isDown = false;
  float elapsedTime = 0;  // s of game time held so far
};

// CreativePanel: keeps its object (the creative area's canvas) across scene loads.
class CreativePanel : public engine::Behaviour {
  ENGINE_COMPONENT(CreativePanel)

 public:
  void Awake() override;
};

}  // namespace game
