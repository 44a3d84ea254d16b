#pragma once
// RandomTownPicker: names the town on the in-game panel. Normally that is the city being
// attacked; when the last building falls it switches to the name of the city just taken,
// and the level-end screen announces the same name.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "game/levelend/CityAssets.h"

namespace engine {
class Label;
}

namespace game {

class RandomTownPicker : public engine::Behaviour {
  ENGINE_COMPONENT(RandomTownPicker)

 public:
  void Reflect(engine::Reflector& r) override { r("town", town); }
  void Awake() override;

  void SetTownText(int lastCity);
  // The name of the stored city index.
  std::string GetTownText() const;
  // The name shown last.
  const std::string& TownName() const { return townName_; }

  engine::AssetRef<Town> town;

 private:
  // The name of city index i; empty (with an error line) when the asset has none.
  std::string NameOf(int i) const;

  engine::Ref<engine::Label> townText;
  std::string townName_;
};

}  // namespace game
