#pragma once
// ScrollViewLeaderboard: the rows of the leaderboard and the scroll that sells the climb.
// It decides how far the player moves this time (J, jittered around the configured jump),
// builds just enough opponent rows around the player (T = J + E, E = extraPlayers spread
// above the start and below the goal) and scrolls them past while the player's number
// counts down. Near the top the scroll stops at third place and the player's row walks the
// last two places itself, so first place is seen being taken.
//
// Rows stack upward under opponentSection (row 0 lowest); row i shows placement P + h - i,
// with P the player's placement and h = E / 2.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

namespace game {

class LeaderboardSO;
class LeaguesSO;
class MainPlayerLeaderboard;
class Opponent;

enum class JumpStrengths : int32_t { Low = 0, Default = 1, High = 2 };

class ScrollViewLeaderboard : public engine::Behaviour {
  ENGINE_COMPONENT(ScrollViewLeaderboard)

 public:
  void Reflect(engine::Reflector& r) override;

  // One level's climb from placement P: the places gained J, the rows T and whether the
  // climb ends at first place.
  struct Climb {
    int J = 0;
    int T = 0;
    bool toFirstPlace = false;
  };
  // jumpValue spread by r percent (r drawn from -20 .. 19), capped at the top three.
  static Climb PlanClimb(int P, int jumpValue, int r, int extraPlayers);

  // Standings.
  void AssignLeagueSO(LeaderboardSO& so, const LeaguesSO& leagues, int leagueIndex);
  void InitScrollSettings(LeaderboardSO& so, const LeaguesSO* leagues, bool isLeagueActive,
                          const std::function<void()>& OnPlayersAssigned);
  // The opponent record of row index (wrapped into the list); -1 with an empty list.
  int FindIndexToAssign(int adjustedPos, int index, bool isLeagueActive, const LeaderboardSO& so,
                        const LeaguesSO* leagues) const;
  // The placement number row index shows.
  int RowPlacement(int adjustedPos, int index, bool isLeagueActive, const LeaderboardSO& so) const;
  void SetJumpStrength(int jumpStrengthIndex);

  // Animation.
  void InitScrollPosition();
  void LeaderboardScroll(LeaderboardSO& so, std::function<void()> OnFirstPosComplete, std::function<void()> OnComplete);

  Opponent* Row(int i) const;
  int RowCount() const;
  int LeagueOffset() const { return leagueOffset_; }

  engine::Ref<MainPlayerLeaderboard> MainPlayerLeaderboard_;
  engine::Ref<Opponent> opponentTemplate;  // an inactive row in the board
  engine::Ref<engine::GameObject> opponentSection;
  engine::Ref<engine::RectTransform> opponentSectionRT;
  int jumpValue = 0;
  JumpStrengths jumpStrength = JumpStrengths::Default;
  int deflectedJumpValue = 0;
  int totalPlayers = 0;
  int extraPlayers = 7;
  bool shouldJumpToOne = false;
  float playerRectDif = 0;  // a row's height plus the layout's spacing, canvas units
  engine::TweenHandle scrollSequence;
  float duration = 2.5f;            // s of the scroll
  float firstPlaceDuration = 2.0f;  // s of the last climb to first place

 private:
  float AssignJumpStrength() const;
  void AssignOpponents(const LeaderboardSO& so, const LeaguesSO* leagues, bool isLeagueActive);
  int ResetPlayerIndex(int index, const LeaderboardSO& so) const;
  void HideInfo(int row);
  void ScrollToDestination(engine::Sequence& seq, std::function<void()> OnComplete);
  void ScrollToFirstPlace(engine::Sequence& seq, std::function<void()> OnComplete);
  void InsertClimb(engine::Sequence& seq, int rowsToHide, bool toFirstPlace);
  void AdjustFirstPosition(std::function<void()> OnComplete);
  engine::Routine SlideOpponents(int playersToSlide, std::vector<engine::Ref<Opponent>> opponentsToSlide);

  int leagueOffset_ = 0;  // names of earlier leagues come first in the list
};

}  // namespace game

ENGINE_ENUM_NAMES(game::JumpStrengths, "Low", "Default", "High");
