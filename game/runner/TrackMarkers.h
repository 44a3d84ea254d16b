#pragma once
// Marker components of the track: the exit behind a normal gate that switches back to
// running (once), and the template's finish line.
#include "engine/core/Behaviour.h"

namespace game {

class RunnerShooterExit : public engine::Behaviour {
  ENGINE_COMPONENT(RunnerShooterExit)

 public:
  bool DidSwitch() const { return _didSwitch; }
  void SetDidSwitch(bool didSwitch) { _didSwitch = didSwitch; }

 private:
  bool _didSwitch = false;
};

class Finishline : public engine::Behaviour {
  ENGINE_COMPONENT(Finishline)
};

}  // namespace game
