/*
 * Lends wait objects from two static pools, one per clock. Wait and WaitRealtime take an object
 * and stamp it with an absolute end time; KeepWaiting polls the clock and returns the object to
 * its pool when the time is up, and Abandon returns it for a routine stopped early. Exactly one
 * such return may follow each Take, because Return does not check for duplicates.
 */
#include "game/framework/BetterWaitForSeconds.h"

#include "engine/core/Time.h"

namespace game {

template <class W>
BetterWaitForSeconds::Pool<W>::Pool() {
  // `owned` holds the objects through unique_ptr, so their addresses stay fixed when the vector
  // grows and the raw pointers in `free` remain valid.
  owned.reserve(POOL_INITIAL_SIZE);
  free.reserve(POOL_INITIAL_SIZE);
  for (int i = 0; i < POOL_INITIAL_SIZE; ++i) {
    owned.push_back(std::make_unique<W>());
    free.push_back(owned.back().get());
  }
}

template <class W>
W* BetterWaitForSeconds::Pool<W>::Take() {
  if (!free.empty()) {
    W* wait = free.back();
    free.pop_back();
    return wait;
  }
  // The stack is empty, so the pool grows by one. The new wait goes straight to the caller and
  // reaches `free` only when it is returned.
  owned.push_back(std::make_unique<W>());
  // The free stack must hold every wait at once without growing later.
  free.reserve(owned.size());
  return owned.back().get();
}

BetterWaitForSeconds::Pool<BetterWaitForSeconds::WaitForSeconds>& BetterWaitForSeconds::waitForSecondsPool() {
  // Built on first use, so FreeCount() called before any wait already reports 5.
  static Pool<WaitForSeconds> pool;
  return pool;
}

BetterWaitForSeconds::Pool<BetterWaitForSeconds::WaitForSecondsRealtime>&
BetterWaitForSeconds::waitForSecondsRealtimePool() {
  static Pool<WaitForSecondsRealtime> pool;
  return pool;
}

BetterWaitForSeconds::WaitForSeconds* BetterWaitForSeconds::Wait(float seconds) {
  WaitForSeconds* wait = waitForSecondsPool().Take();
  wait->waitUntil = engine::Time::time() + seconds;
  return wait;
}

BetterWaitForSeconds::WaitForSecondsRealtime* BetterWaitForSeconds::WaitRealtime(float seconds) {
  WaitForSecondsRealtime* wait = waitForSecondsRealtimePool().Take();
  wait->waitUntil = engine::Time::realtimeSinceStartup() + seconds;
  return wait;
}

size_t BetterWaitForSeconds::FreeCount() { return waitForSecondsPool().free.size(); }
size_t BetterWaitForSeconds::FreeRealtimeCount() { return waitForSecondsRealtimePool().free.size(); }

bool BetterWaitForSeconds::WaitForSeconds::KeepWaiting() {
  // The end time itself counts as over, so a wait of zero or negative seconds ends at its first
  // check. Once returned, the object may be lent again; nothing may touch it after that.
  if (engine::Time::time() < waitUntil) return true;
  ReturnToPool(this);
  return false;
}

void BetterWaitForSeconds::WaitForSeconds::Abandon() { ReturnToPool(this); }

bool BetterWaitForSeconds::WaitForSecondsRealtime::KeepWaiting() {
  if (engine::Time::realtimeSinceStartup() < waitUntil) return true;
  ReturnToPool(this);
  return false;
}

void BetterWaitForSeconds::WaitForSecondsRealtime::Abandon() { ReturnToPool(this); }

}  // namespace game
