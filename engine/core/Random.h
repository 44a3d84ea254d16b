#pragma once
// The game's random generator (xorshift128), one per engine (EngineSettings::randomSeed,
// from --seed). Same seed, same sequence on every platform: nothing here goes through the
// standard distributions.
#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(uint32_t seed);
  // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [min, max], both ends included.
  static float Range(float min, float max);
  // Float in [0, 1].
  static float value();
  static uint32_t NextUInt();

  struct State {
    uint32_t x, y, z, w;
  };
  static State state();
  static void SetState(State s);
};

}  // namespace engine
