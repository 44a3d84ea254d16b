#pragma once
// BetterWaitForSeconds: waits for routines that come from two pools, so that waiting
// allocates nothing once the pools are warm.
//
//   co_await *BetterWaitForSeconds::Wait(0.5f);          // game time
//   co_await *BetterWaitForSeconds::WaitRealtime(1.0f);  // real time, runs while paused
//
// A wait puts itself back on its stack the frame it ends; never keep or reuse one. A wait
// whose routine is stopped early goes back too, so stopped routines leak nothing.
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class BetterWaitForSeconds {
 public:
  static constexpr int32_t POOL_INITIAL_SIZE = 5;

  class WaitForSeconds {
   public:
    bool KeepWaiting();
    void Abandon();
    float waitUntil = 0;  // s of game time
  };
  class WaitForSecondsRealtime {
   public:
    bool KeepWaiting();
    void Abandon();
    float waitUntil = 0;  // s of real time since start-up
  };

  static WaitForSeconds* Wait(float seconds);
  static WaitForSecondsRealtime* WaitRealtime(float seconds);

  // Free waits on each stack.
  static size_t FreeCount();
  static size_t FreeRealtimeCount();

 private:

  template <class W>
  struct Pool {
    Pool();
    W* Take();
    void Return(W* wait) { free.push_back(wait); }
    std::vector<std::unique_ptr<W>> owned;  // every wait made
    std::vector<W*> free;                   // last in, first out
  };

  static Pool<WaitForSeconds>& waitForSecondsPool();
  static Pool<WaitForSecondsRealtime>& waitForSecondsRealtimePool();
  static void ReturnToPool(WaitForSeconds* wait) { waitForSecondsPool().Return(wait); }
  static void ReturnToPool(WaitForSecondsRealtime* wait) { waitForSecondsRealtimePool().Return(wait); }
};

}  // namespace game
