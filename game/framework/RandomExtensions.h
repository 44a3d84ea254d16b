#pragma once
// Random picks on the global generator: names, town names, chances, colours, directions
// and points, and a weighted pick.
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Random.h"

namespace game {

class RandomExtensions {
 public:
  // A first name; with withSurname followed by an initial, "Emma K.".
  static std::string GetRandomName(bool isOnlyMale, bool isRandomGender = true, bool withSurname = false);
  static std::string GetRandomCityName();
  // True with chance out of chanceMax.
  static bool TestChance(int chance, int chanceMax = 100);
  static glm::vec4 GetRandomColor();
  // Unit vectors in the x-y and x-z planes.
  static glm::vec3 GetRandomDir();
  static glm::vec3 GetRandomDirXZ();
  static glm::vec3 GetRandomPositionWithinRectangle(float xMin, float xMax, float yMin, float yMax);
  static glm::vec3 GetRandomPositionWithinRectangle(const glm::vec3& lowerLeft, const glm::vec3& upperRight);
  // A point of the box the two points span (each coordinate drawn on its own).
  static glm::vec3 GetRandomPositionInLine(const glm::vec3& startPos, const glm::vec3& endPos);

  // Item i with probability weights[i] / total; the first item when all weights are 0.
  // weights needs at least as many entries as items.
  template <class T>
  static const T& GetWeightedRandomItem(const std::vector<T>& items, const std::vector<int>& weights) {
    if (items.empty() || weights.size() < items.size())
      throw std::invalid_argument("GetWeightedRandomItem needs items and a weight for each");
    std::vector<int> sums;
    int total = 0;
    for (size_t i = 0; i < items.size(); ++i) sums.push_back(total += weights[i]);
    const int r = engine::Random::Range(0, total);
    for (size_t i = 0; i < items.size(); ++i)
      if (sums[i] > r) return items[i];
    return items.front();
  }

  static const std::vector<std::string>& MaleNames();
  static const std::vector<std::string>& FemaleNames();
  static const std::vector<std::string>& TownNames();
};

}  // namespace game
