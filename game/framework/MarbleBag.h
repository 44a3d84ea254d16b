#pragma once
// MarbleBag: draws without replacement from the caller's own list - each draw removes the
// item from that list.
#include <algorithm>
#include <vector>

#include "engine/core/Random.h"

namespace game {

template <class T>
class MarbleBag {
 public:
  explicit MarbleBag(std::vector<T>& items) : marbles(items) {}

  // A default T when the bag is empty.
  T PickRandom() {
    if (marbles.empty()) return T{};
    T item = marbles[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(marbles.size())))];
    marbles.erase(std::find(marbles.begin(), marbles.end(), item));
    return item;
  }

 private:
  std::vector<T>& marbles;
};

}  // namespace game
