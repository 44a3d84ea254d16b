/*
 * Steps a four-word state to give a repeatable stream of 32-bit numbers, which the range helpers
 * scale.
 */
#include "engine/core/Random.h"

#include "engine/core/SessionState.h"

namespace engine {
namespace {

// Each engine's game draws from its own sequence.
SessionValue<Random::State> g_sequence{Random::State{123456789u, 362436069u, 521288629u, 88675123u}};

}  // namespace

void Random::InitState(uint32_t seed) {
  // Spread the seed over the four words with the Mersenne Twister's initialiser constant.
  State& words = *g_sequence;
  // The added 1 keeps the words from all being zero, a state NextUInt could never leave: seed 0
  // gives 0, 1, 1812433254 and so on.
  words.x = seed;
  words.y = words.x * 1812433253u + 1u;
  words.z = words.y * 1812433253u + 1u;
  words.w = words.z * 1812433253u + 1u;
}

uint32_t Random::NextUInt() {
  State& words = *g_sequence;
  uint32_t t = words.x ^ (words.x << 11);
  words.x = words.y;
  words.y = words.z;
  words.z = words.w;
  words.w = words.w ^ (words.w >> 19) ^ t ^ (t >> 8);
  return words.w;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened to 64 bits, as the distance between two ints can exceed an int. Range(3, 7) has span
  // 4, so a draw of 10 gives 3 + 2 = 5.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(NextUInt() % span));
}

// 23 bits fit a float exactly, so the largest draw gives exactly 1.
float Random::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

Random::State Random::state() { return *g_sequence; }
void Random::SetState(State s) { g_sequence = s; }

}  // namespace engine
