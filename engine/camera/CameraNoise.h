#pragma once
// CameraNoise: the shake stage of a virtual camera on the same object. Perlin noise moves
// and turns the camera around its pose; amplitudeGain scales the profile (0 is still) and
// frequencyGain speeds it up. Shakes drive the two gains.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace engine {

class CameraNoise : public Behaviour {
  ENGINE_COMPONENT(CameraNoise)

 public:
  float amplitudeGain = 1;
  float frequencyGain = 1;
  // The profile: peak offsets at a gain of 1 and the base frequency.
  glm::vec3 positionAmplitude{0, 0, 0};     // m, camera axes
  glm::vec3 rotationAmplitude{1, 1, 0.5f};  // degrees about the camera's X, Y, Z
  float frequency = 1;                      // Hz

  void Reflect(Reflector& r) override;

  // Moves the noise along by dt seconds (the camera subsystem calls it once a frame).
  void Advance(float dt);
  // The offsets at the current point of the noise.
  glm::vec3 PositionOffset() const;
  glm::vec3 RotationOffset() const;  // Euler degrees

 private:
  glm::vec3 Channel(float seed) const;
  float phase_ = 0;  // s of noise time, scaled by frequencyGain
};

}  // namespace engine
