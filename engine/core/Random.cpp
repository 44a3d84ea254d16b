/*
 * Draws integers and floats from one shared four-word state. Both kinds advance it through
 * NextUInt, so one extra draw shifts the results that follow.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

Random::State g_state{123456789u, 362436069u, 521288629u, 88675123u};

}  // namespace

void Random::InitState(uint32_t seed) {
  // Spread the seed over the four words with the Mersenne Twister's initialiser constant.
  g_state.x = seed;
  // The + 1u matters for seed 0: y becomes 1, so the state is not all zeros, which the xorshift
  // could never leave.
  g_state.y = g_state.x * 1812433253u + 1u;
  g_state.z = g_state.y * 1812433253u + 1u;
  g_state.w = g_state.z * 1812433253u + 1u;
}

uint32_t Random::NextUInt() {
  uint32_t t = g_state.x ^ (g_state.x << 11);
  g_state.x = g_state.y;
  g_state.y = g_state.z;
  g_state.z = g_state.w;
  g_state.w = g_state.w ^ (g_state.w >> 19) ^ t ^ (t >> 8);
  return g_state.w;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, as the difference can overflow an int. Range(-2, 3) has span 5, so a draw of 13
  // gives -2 + 3 = 1.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(NextUInt() % span));
}

float Random::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

Random::State Random::state() { return g_state; }
void Random::SetState(State s) { g_state = s; }

}  // namespace engine
