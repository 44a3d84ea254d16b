#pragma once
// GameConfigsSO: the product's identity, the resource "GameConfigs" (the splash screen shows it).
#include <string>

#include "engine/core/Resources.h"

namespace game {

class GameConfigsSO : public engine::DataAsset {
  ENGINE_ASSET(GameConfigsSO)

 public:
  static constexpr const char* CONFIGSFILEPATH = "GameConfigs";
  static constexpr const char* kDefaultCompanyName = "City Siege Studio";
  static constexpr const char* kDefaultTeamID = "CSS0000001";

  GameConfigsSO() = default;
  // Starts from the default company and team, then takes every field but the icon.
  GameConfigsSO(const GameConfigsSO& other);
  GameConfigsSO& operator=(const GameConfigsSO&) = delete;

  static GameConfigsSO* GetGameConfigsSO();
  void Reflect(engine::Reflector& r) override;

  std::string companyName = kDefaultCompanyName;
  // A 10-character developer team identifier.
  std::string teamID = kDefaultTeamID;
  // Shown in capitals on the splash screen.
  std::string productName;
  std::string bundleID;
  std::string version;
  int buildNo = 0;
  // The game icon, as a texture path under content/.
  std::string icon;
};

}  // namespace game
