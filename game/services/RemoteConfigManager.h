#pragma once
// RemoteConfigManager: when the remote values have loaded, writes them into the settings
// that use them - the interstitial frequency and start level, the rate-us level and the
// upgrade buttons' price lists. A value the game cannot use (a negative number, a price list
// that does not parse or holds a negative price) keeps its default, with one warning naming
// the source and key.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/core/SessionState.h"
#include "game/core/ButtonPrice.h"

namespace game {

class RemoteConfigManager : public engine::Behaviour {
  ENGINE_COMPONENT(RemoteConfigManager)

 public:
  void Reflect(engine::Reflector& r) override { r("buttonPrice", buttonPrice); }
  // Subscribes to the loaded event, then asks for the values.
  void Awake() override;
  void OnDestroy() override;

  // Decimal prices separated by commas, blanks around each allowed; nothing when a piece
  // is empty or not a 32-bit integer.
  static std::optional<std::vector<int32_t>> IdleStringPricesToIntPrices(const std::string& priceStr);

  // Raised after the values have been applied.
  static inline engine::SessionValue<engine::Event<>> OnRemoteConfigLoaded;
  engine::AssetRef<ButtonPrice> buttonPrice;

 private:
  void RemoteConfigLoaded();
  // Overwrites list from index 0 with the remote list of key, when it is usable.
  static void SetIntUpgradeConfigs(std::vector<int32_t>& refArray, const std::string& key);

  int loadedId_ = 0;
};

}  // namespace game
