/*
 * Checks the authored board data and draws random flags. The OnValidate methods log unusable
 * numbers and replace them in place, leaving board sizes of at least 4 and jumps of at least 0.
 */
#include "game/ui/LeaderboardAssets.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

void LeaderboardSO::Reflect(engine::Reflector& r) {
  r("players", players);
  r("jumpNumber", jumpNumber);
  r("numberOfPlayers", numberOfPlayers);
  r("mainPlayer", mainPlayer);
}

void LeaderboardSO::OnValidate() {
  if (players.empty())
    engine::Log::Error("LeaderboardSO " + path() + ": the opponents' list \"players\" is empty; the board shows no names");
  if (numberOfPlayers < 4) {
    engine::Log::Error("LeaderboardSO " + path() + ": numberOfPlayers " + std::to_string(numberOfPlayers) +
                       " is below 4; 100 is used");
    numberOfPlayers = 100;
  }
  if (jumpNumber < 0) {
    engine::Log::Error("LeaderboardSO " + path() + ": jumpNumber " + std::to_string(jumpNumber) + " is negative; 0 is used");
    jumpNumber = 0;
  }
}

void LeaguesSO::OnValidate() {
  for (size_t i = 0; i < leagues.size(); ++i) {
    League& l = leagues[i];
    if (l.numberOfPlayers < 4) {
      engine::Log::Error("LeaguesSO " + path() + ": league " + std::to_string(i) + " has numberOfPlayers " +
                         std::to_string(l.numberOfPlayers) + ", below 4; 100 is used");
      l.numberOfPlayers = 100;
    }
    if (l.jumpNumber < 0) {
      engine::Log::Error("LeaguesSO " + path() + ": league " + std::to_string(i) + " has a negative jumpNumber; 0 is used");
      l.jumpNumber = 0;
    }
  }
}

std::string FlagSO::GetRandomFlag() {
  flagPowers.clear();
  int total = 0;
  // Negative weights count as 0, so the sums never fall: weights 2, 0, 3 give 2, 2, 5.
  for (const Flag& f : flags) flagPowers.push_back(total += std::max(0, f.priorityPower));
  if (total <= 0) return {};
  const int x = engine::Random::Range(0, total);
  // The first sum above x wins. With sums 2, 2, 5, an x of 0 or 1 picks the first flag and 2 to 4
  // the third; a flag of weight 0 adds nothing to the sum before it, so it is never drawn.
  for (size_t i = 0; i < flags.size(); ++i)
    if (flagPowers[i] > x) return flags[i].flagSprite;
  return {};
}

}  // namespace game
