#pragma once
// WarningIcon: an attention mark that pulses and rocks while it plays.
#include "engine/core/Behaviour.h"

namespace game {

class WarningIcon : public engine::Behaviour {
  ENGINE_COMPONENT(WarningIcon)

 public:
  void Play();
  // Back to rest; the pulse's loops end here too, so a later Play does not stack them.
  void Stop();
  bool IsPlaying() const { return playing_; }

 private:
  bool playing_ = false;
};

}  // namespace game
