#pragma once
// InputHandlerFingerDelta: fills InputValue from the gesture library's per-frame finger
// movement, and HaveInput from the primary pointer. The value is the finger's movement in
// the latest frame, not its position.
#include "engine/core/Behaviour.h"
#include "engine/input/FingerMovement.h"
#include "engine/input/TouchInput.h"

namespace game {

class InputHandlerFingerDelta : public engine::Behaviour {
  ENGINE_COMPONENT(InputHandlerFingerDelta)

 public:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // The first one in the loaded scenes, cached; each access while it is missing or
  // disabled logs two errors.
  engine::TouchInput* TouchInput();
  engine::FingerMovement* MultiFingerUpdate();

 private:
  engine::Ref<engine::TouchInput> _touchInput;
  engine::Ref<engine::FingerMovement> _multiFingerUpdate;
  engine::Ref<engine::FingerMovement> subscribedTo_;
  int subscription_ = 0;
};

}  // namespace game
