/*
 * Turns remote values into game settings once the backend reports them loaded. Awake subscribes
 * and starts the fetch; the loaded handler then writes the two interstitial limits and the rate-us
 * level, overwrites the upgrade price lists inside the ButtonPrice asset, and finally raises its
 * own event. Numbers and lists are checked before they are stored, and a refusal is reported to
 * the backend under its key.
 */
#include "game/services/RemoteConfigManager.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/platform/RemoteConfig.h"
#include "game/core/UIManager.h"
#include "game/framework/Helper.h"
#include "game/services/RWManager.h"

namespace game {

namespace {

constexpr float kInterFrequency = 30;
// Applies when the values load without a usable key; until then RWManager's own initial value of 1
// is in force.
constexpr int kInterStartLevel = 3;
constexpr int kRateUsLevel = 2;

// Strips spaces and tabs only; text made of nothing else becomes empty. For "  12 " first is 2 and
// last is 3, so two characters are kept.
std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// The remote value, unless it is below zero: then the default, reported.
template <class T>
T NotNegative(const std::string& key, T value, T fallback) {
  // Zero is accepted: an interstitial start level of 0 lets ads begin at level 1.
  if (value >= 0) return value;
  engine::RemoteConfig::backend().Refuse(key, "is negative; the default " + LogText(fallback) + " is used");
  return fallback;
}

}  // namespace

void RemoteConfigManager::Awake() {
  engine::RemoteConfigBackend& remote = engine::RemoteConfig::backend();
  engine::Ref<RemoteConfigManager> self(this);
  loadedId_ = remote.onLoaded.Add([self] {
    if (self) self->RemoteConfigLoaded();
  });
  // Comes after the subscription, so a result delivered during the call is not missed.
  remote.Fetch();
}

void RemoteConfigManager::OnDestroy() { engine::RemoteConfig::backend().onLoaded.Remove(loadedId_); }

// Cuts at each comma and parses piece by piece; one bad piece rejects the whole list. "10, +20
// ,30" gives 10, 20, 30, while "10,,20" and "10," fail on an empty piece. Negative numbers parse
// here and are left for the caller to judge.
std::optional<std::vector<int32_t>> RemoteConfigManager::IdleStringPricesToIntPrices(const std::string& priceStr) {
  std::vector<int32_t> prices;
  size_t start = 0;
  while (true) {
    const size_t comma = priceStr.find(',', start);
    std::string piece = Trim(priceStr.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    // std::from_chars does not accept a leading plus sign.
    if (!piece.empty() && piece[0] == '+') piece.erase(0, 1);
    int32_t value = 0;
    const char* end = piece.data() + piece.size();
    auto [ptr, ec] = std::from_chars(piece.data(), end, value);
    // The end check catches trailing text such as "12a", and the error code catches values like
    // 3000000000 that do not fit in 32 bits.
    if (piece.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    prices.push_back(value);
    if (comma == std::string::npos) return prices;
    start = comma + 1;
  }
}

void RemoteConfigManager::SetIntUpgradeConfigs(std::vector<int32_t>& refArray, const std::string& key) {
  engine::RemoteConfigBackend& remote = engine::RemoteConfig::backend();
  const std::string text = remote.GetString(key, "");
  if (text.empty()) {
    // An absent key is normal and stays silent; only a key that is present but empty is reported.
    if (remote.Has(key)) remote.Refuse(key, "is an empty price list; the built-in prices stay");
    return;
  }
  std::optional<std::vector<int32_t>> prices = IdleStringPricesToIntPrices(text);
  if (!prices) {
    remote.Refuse(key, "is not a list of whole prices separated by commas (\"" + engine::Excerpt(text, 80) +
                           "\"); the built-in prices stay");
    return;
  }
  for (int32_t price : *prices) {
    // A negative price would pay the player for an upgrade.
    if (price < 0) {
      remote.Refuse(key, "holds a negative price; the built-in prices stay");
      return;
    }
  }
  // The array's size sets the number of levels and never changes. Seven prices for five levels are
  // cut to five, without which the copy would write past the end.
  if (prices->size() > refArray.size()) {
    remote.Refuse(key, "has " + std::to_string(prices->size()) + " prices for " + std::to_string(refArray.size()) +
                           " levels; the prices past the last level are left out");
    prices->resize(refArray.size());
  }
  // Reached only when every price has passed, so a refused list leaves the array untouched. A
  // shorter list replaces just the first entries: three prices for five levels keep the last two
  // built-in ones.
  std::copy(prices->begin(), prices->end(), refArray.begin());
}

void RemoteConfigManager::RemoteConfigLoaded() {
  engine::RemoteConfigBackend& remote = engine::RemoteConfig::backend();
  RWManager::interFrequency =
      NotNegative("InterFrequency", remote.GetFloat("InterFrequency", kInterFrequency), kInterFrequency);
  RWManager::interStartLevel =
      NotNegative("InterStartLevel", remote.GetInt("InterStartLevel", kInterStartLevel), kInterStartLevel);
  UIManager::rateUsShowLevel = NotNegative("RateUsLevel", remote.GetInt("RateUsLevel", kRateUsLevel), kRateUsLevel);
  // Without an assigned asset the price keys are skipped, while the other settings still apply.
  if (ButtonPrice* prices = buttonPrice.get()) {
    SetIntUpgradeConfigs(prices->buttonPriceListLeft, "FireRateIncPrices");
    SetIntUpgradeConfigs(prices->buttonPriceListRight, "BurstIncPrices");
  }
  engine::Log::Info("interFrequency: " + LogText(RWManager::interFrequency) + "__ RWManager.interStartLevel " +
                    LogText(*RWManager::interStartLevel) + "__  UIManager.rateUsShowLevel " +
                    LogText(*UIManager::rateUsShowLevel));
  engine::Log::Info("(Remote Config)---> Remote Config Loaded ");
  OnRemoteConfigLoaded->Invoke();
}

}  // namespace game
