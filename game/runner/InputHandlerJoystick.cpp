/*
 * Copies the joystick's direction into the shared steering value each frame. While no joystick is
 * found the value is left as it was, which is zero straight after Awake.
 */
#include "game/runner/InputHandlerJoystick.h"

#include "game/runner/InputValue.h"
#include "game/framework/LoggedLookup.h"

namespace game {

engine::VirtualJoystick* InputHandlerJoystick::Joystick() {
  return LoggedLookup(_joystick, "VirtualJoystick not found: add, activate and enable a VirtualJoystick in the scene",
                      "_joystick is null");
}

void InputHandlerJoystick::Awake() { InputValue::Reset(); }

void InputHandlerJoystick::Update() {
  if (Joystick()) InputValue::Value = Joystick()->Direction();
}

}  // namespace game
