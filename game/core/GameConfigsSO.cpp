#include "game/core/GameConfigsSO.h"


namespace game {

GameConfigsSO::GameConfigsSO(const GameConfigsSO& other) : engine::DataAsset() {
  // The defaults are in place already; every field but the icon is taken over.
  buildNo = other.buildNo;
  bundleID = other.bundleID;
  companyName = other.companyName;
  teamID = other.teamID;
  productName = other.productName;
  version = other.version;
}

GameConfigsSO* GameConfigsSO::GetGameConfigsSO() { return engine::Resources::Load<GameConfigsSO>(CONFIGSFILEPATH); }

void GameConfigsSO::Reflect(engine::Reflector& r) {
  r("companyName", companyName);
  r("teamID", teamID);
  r("productName", productName);
  r("bundleID", bundleID);
  r("version", version);
  r("buildNo", buildNo);
  r("icon", icon);
}

}  // namespace game
