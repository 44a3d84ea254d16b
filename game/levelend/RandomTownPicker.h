#pragma once
// RandomTownPicker: the town label of the in-game town panel. It shows the name of the
// current city, or of the city just finished when the game moves on to the next one, and
// hands the same name to the level-end screen.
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
