#pragma once
// ButtonPrice: the price lists of the two upgrade buttons (the resource "ButtonPrice").
// Entry n of a list is the price of raising that level from n to n + 1; every level past
// the end of a list costs maxPrice. Remote configuration may overwrite the entries.
#include <cstdint>
#include <vector>

#include "engine/core/Resources.h"

namespace game {

class ButtonPrice : public engine::DataAsset {
  ENGINE_ASSET(ButtonPrice)

 public:
  void Reflect(engine::Reflector& r) override {
    r("buttonPriceListRight", buttonPriceListRight);
    r("buttonPriceListLeft", buttonPriceListLeft);
    r("maxPrice", maxPrice);
  }

  // The price of raising a level from level to level + 1 by a list.
  int32_t PriceAt(const std::vector<int32_t>& list, int32_t level) const {
    return level >= 0 && static_cast<size_t>(level) < list.size() ? list[static_cast<size_t>(level)] : maxPrice;
  }

  std::vector<int32_t> buttonPriceListRight;  // burst
  std::vector<int32_t> buttonPriceListLeft;   // fire rate
  int32_t maxPrice = 0;
};

}  // namespace game
