#pragma once
// List helpers: shuffling and random picks seeded from the global generator, string
// splitting, and number parsing that never fails.
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace game {

class EnumerableExtensions {
 public:
  // Fisher-Yates from the end, on a fresh generator seeded with a global random number
  // below 1000: a given list has only 1000 possible orders.
  template <class List>
  static void Shuffle(List& list) {
    SeededGenerator rng;
    size_t n = std::size(list);
    while (n > 1) {
      size_t k = rng.Below(n);
      --n;
      std::swap(list[k], list[n]);
    }
  }

  // Throws std::out_of_range on an empty collection.
  template <class T>
  static const T& RandomItem(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
    return list[SeededGenerator().Below(list.size())];
  }
  template <class T, size_t N>
  static const T& RandomItem(const std::array<T, N>& array) {
    return PickFromArray(array.data(), N);
  }
  template <class T, size_t N>
  static const T& RandomItem(const T (&array)[N]) {
    return PickFromArray(array, N);
  }

  // Every piece between separators, empty ones included.
  static std::vector<std::string> SplitString(const std::string& save, const std::string& separator);
  // Decimal point numbers (the culture-free form saved texts use); _default when the whole
  // text, blanks around it aside, is not one number.
  static float Parse_Float(const std::string& txt, float _default = -1);
  static int Parse_Int(const std::string& txt, int _default = -1);

 private:
  // The same generator everywhere, so a seed gives the same order on every platform.
  class SeededGenerator {
   public:
    SeededGenerator() : engine_(static_cast<uint32_t>(engine::Random::Range(0, 1000))) {}
    // Uniform in [0, n), n > 0.
    size_t Below(size_t n) {
      const uint64_t range = static_cast<uint64_t>(engine_.max()) + 1;
      const uint64_t limit = range - range % n;
      uint64_t x;
      do {
        x = engine_();
      } while (x >= limit);
      return static_cast<size_t>(x % n);
    }

   private:
    std::mt19937 engine_;
  };

  template <class T>
  static const T& PickFromArray(const T* data, size_t n) {
    if (n == 0) throw std::out_of_range("Cannot select a random item from an empty array");
    return data[SeededGenerator().Below(n)];
  }
};

}  // namespace game
