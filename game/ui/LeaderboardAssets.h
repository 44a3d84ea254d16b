#pragma once
// The leaderboard's authored data: the opponents (LeaderboardSO), the leagues (LeaguesSO)
// and the flags to fill opponent lists with (FlagSO). Pictures are texture paths.
#include <string>
#include <vector>

#include "engine/core/Resources.h"

namespace game {

class LeaderboardSO : public engine::DataAsset {
  ENGINE_ASSET(LeaderboardSO)

 public:
  struct Player {
    void Reflect(engine::Reflector& r) {
      r("flag", flag);
      r("name", name);
      r("rank", rank);
      r("placement", placement);
    }
    std::string flag;
    std::string name;
    int rank = -1;
    int placement = -1;  // an opponent's shown number: its position in the list, from 1
  };

  void Reflect(engine::Reflector& r) override;
  void OnValidate() override;

  Player& MainPlayer() { return mainPlayer; }

  std::vector<Player> players;  // cycled through for the rows
  int jumpNumber = 10;          // places gained per level before the spread
  int numberOfPlayers = 100;    // size of the board
  Player mainPlayer;            // only its placement is used
};

class LeaguesSO : public engine::DataAsset {
  ENGINE_ASSET(LeaguesSO)

 public:
  struct League {
    void Reflect(engine::Reflector& r) {
      r("leagueName", leagueName);
      r("numberOfPlayers", numberOfPlayers);
      r("jumpNumber", jumpNumber);
    }
    std::string leagueName;
    int numberOfPlayers = 100;
    int jumpNumber = 10;
  };

  void Reflect(engine::Reflector& r) override { r("leagues", leagues); }
  void OnValidate() override;

  std::vector<League> leagues;  // from the first league on
};

class FlagSO : public engine::DataAsset {
  ENGINE_ASSET(FlagSO)

 public:
  struct Flag {
    void Reflect(engine::Reflector& r) {
      r("priorityPower", priorityPower);
      r("flagSprite", flagSprite);
    }
    int priorityPower = 1;  // weight
    std::string flagSprite;
  };

  void Reflect(engine::Reflector& r) override { r("flags", flags); }

  // A flag drawn with priorityPower as weight; empty with no flags or no weight.
  std::string GetRandomFlag();

  std::vector<Flag> flags;
  std::vector<int> flagPowers;  // running sums, scratch for GetRandomFlag
  int totalWeight = 0;
};

}  // namespace game
