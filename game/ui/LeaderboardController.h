#pragma once
// LeaderboardController: the pretend competition after each won level. Only the player's
// place ("playerPlacement") is stored; each win moves it up by a random step around the
// configured jump. With leagues, reaching first place moves the player to the next league
// (and from the last back round to the first), so the climb starts over.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"

namespace engine {
class Label;
}

namespace game {

class LeaderboardSO;
class LeaguesSO;
class ScrollViewLeaderboard;

class TopSectionLeaderboard : public engine::Behaviour {
  ENGINE_COMPONENT(TopSectionLeaderboard)

 public:
  void Reflect(engine::Reflector& r) override;
  // The league's name in capitals.
  void AssignTitle(const LeaguesSO& leagues, int leagueIndex);

  engine::Ref<engine::Label> titleTxt;
};

class LeaderboardController : public engine::Behaviour {
  ENGINE_COMPONENT(LeaderboardController)

 public:
  static constexpr const char* placementString = "playerPlacement";
  static constexpr int kPlacementWithoutLeagues = 1000;  // where the climb restarts after first place

  void Reflect(engine::Reflector& r) override;

  void StartLeaderboardAction();
  void UseLeagueSystem(std::function<void()> OnPlayerAssigned);
  void UseLeaderBoardSystem(std::function<void()> OnPlayersAssigned);
  void SetJumpStrength(int jumpStrengthIndex);

  bool isLeaguesActive = true;
  engine::Ref<TopSectionLeaderboard> TopSectionLeaderboard_;
  engine::Ref<ScrollViewLeaderboard> ScrollViewLeaderboard_;
  engine::AssetRef<LeaguesSO> LeaguesSo;
  engine::AssetRef<LeaderboardSO> LeaderboardSo;
  engine::Event<> a_FirstPlaceAction;
  int leagueIndex = 0;
  engine::Event<> OnComplete;
  engine::Event<> OnPlayersAssigned;

 private:
  void PopUpLeaderboard();
  void InitLeagues(std::function<void()> onAssigned);
  void InitLeaderboard(std::function<void()> onAssigned);
  void StartScrollAnimation();
  void FirstPlaceAction();
  // Leagues on and a league list to use.
  bool LeaguesUsable() const;

  bool subscribed_ = false;
};

}  // namespace game
