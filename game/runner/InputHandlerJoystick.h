#pragma once
// InputHandlerJoystick: copies the on-screen joystick's direction into InputValue every
// frame. It never sets HaveInput.
#include "engine/core/Behaviour.h"
#include "engine/ui/VirtualJoystick.h"

namespace game {

class InputHandlerJoystick : public engine::Behaviour {
  ENGINE_COMPONENT(InputHandlerJoystick)

 public:
  void Awake() override;
  void Update() override;

  // The first one in the loaded scenes, cached; each access while it is missing or
  // disabled logs two errors.
  engine::VirtualJoystick* Joystick();

 private:
  engine::Ref<engine::VirtualJoystick> _joystick;
};

}  // namespace game
