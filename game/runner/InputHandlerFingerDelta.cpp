/*
 * Feeds the shared steering value from finger movement. Awake subscribes to the gesture component,
 * whose events write each delta, while Update follows the pointer and clears the value once it is
 * up. OnDestroy ends the subscription.
 */
#include "game/runner/InputHandlerFingerDelta.h"

#include "engine/input/Input.h"
#include "game/runner/InputValue.h"
#include "game/framework/LoggedLookup.h"

namespace game {

engine::TouchInput* InputHandlerFingerDelta::TouchInput() {
  return LoggedLookup(_touchInput, "TouchInput not found: add or activate a TouchInput in the scene",
                "_touchInput is null");
}

engine::FingerMovement* InputHandlerFingerDelta::MultiFingerUpdate() {
  return LoggedLookup(_multiFingerUpdate, "FingerMovement not found: add or activate a FingerMovement in the scene",
                "_multiFingerUpdate is null");
}

void InputHandlerFingerDelta::Awake() {
  InputValue::Reset();
  engine::TouchInput* touch = TouchInput();
  engine::FingerMovement* fingers = MultiFingerUpdate();
  // Leaving early keeps subscribedTo_ empty, which is how OnDestroy knows there is nothing to
  // remove.
  if (!touch || !fingers) return;
  subscribedTo_ = fingers;
  subscription_ = fingers->onFingerDelta.Add([](glm::vec2 delta) { InputValue::Value = delta; });
}

void InputHandlerFingerDelta::Update() {
  if (!engine::Input::PointerHeld()) {
    // Without this the last delta would go on steering after the finger lifts.
    InputValue::Reset();
    InputValue::HaveInput = false;
  } else {
    InputValue::HaveInput = true;
  }
}

void InputHandlerFingerDelta::OnDestroy() {
  // The gesture component may outlive this handler (it may sit in a kept scene).
  if (engine::FingerMovement* f = subscribedTo_.get()) f->onFingerDelta.Remove(subscription_);
}

}  // namespace game
