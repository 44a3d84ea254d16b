/*
 * Turns an advancing phase into smooth position and rotation offsets. Advance moves the phase, and
 * both offset methods sample it without changing it, so repeated reads in a frame agree.
 * stb_perlin's implementation is compiled here and must be defined in one source file only.
 */
#include "engine/camera/CameraNoise.h"

#define STB_PERLIN_IMPLEMENTATION
#include <stb_perlin.h>


namespace engine {

void CameraNoise::Reflect(Reflector& r) {
  r("amplitudeGain", amplitudeGain);
  r("frequencyGain", frequencyGain);
  r("positionAmplitude", positionAmplitude);
  r("rotationAmplitude", rotationAmplitude);
  r("frequency", frequency);
}

// Accumulated rather than computed from total time, so a change of frequencyGain alters the pace
// without a jump.
void CameraNoise::Advance(float dt) { phase_ += dt * frequencyGain; }

glm::vec3 CameraNoise::Channel(float seed) const {
  // One slice of 3D noise per axis, far apart so the axes move independently.
  float x = phase_ * frequency;
  return glm::vec3(stb_perlin_noise3(x, seed, 0.5f, 0, 0, 0), stb_perlin_noise3(x, seed + 31.7f, 7.3f, 0, 0, 0),
                   stb_perlin_noise3(x, seed + 63.1f, 13.9f, 0, 0, 0));
}

glm::vec3 CameraNoise::PositionOffset() const {
  if (amplitudeGain == 0) return glm::vec3(0);
  return Channel(0.25f) * positionAmplitude * amplitudeGain;
}

glm::vec3 CameraNoise::RotationOffset() const {
  if (amplitudeGain == 0) return glm::vec3(0);
  // A seed far from the one for position keeps turning and moving from following the same noise.
  return Channel(101.5f) * rotationAmplitude * amplitudeGain;
}

}  // namespace engine
