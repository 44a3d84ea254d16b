#pragma once
// CameraShake: drives the noise stage of one virtual camera. A new shake replaces the one
// running; a smooth shake decays linearly to nothing over its duration, a hard one keeps
// its strength until its time is up.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {
class CameraNoise;
}

namespace game {

class CameraShake : public engine::Behaviour {
  ENGINE_COMPONENT(CameraShake)

 public:
  void Awake() override;

  void Shake(float intensity, float duration, bool isSmooth);
  void Shake(float intensity, float frequency, float duration, bool isSmooth);

  engine::CameraNoise* Perlin() const { return perlin.get(); }
  float ShakeTimer() const { return shakeTimer; }

  engine::Event<> OnComplete;

 private:
  engine::Routine ShakeRoutine(bool isSmooth);

  engine::Ref<engine::CameraNoise> perlin;
  float startingIntensity = 0;
  float shakeTimer = 0;       // s left
  float shakeTimerTotal = 0;  // s, the whole shake
  engine::RoutineHandle shakeRoutine_;
};

}  // namespace game
