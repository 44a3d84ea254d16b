/*
 * Runs one showing of the board: it settles the league, has the scroll view lay out the rows,
 * starts the scroll half a second later and passes the scroll's end on as OnComplete.
 * StartLeaderboardAction is the way in; with usable leagues it goes through InitLeagues, which
 * ends in InitLeaderboard, otherwise to InitLeaderboard directly. The pop-up and the first-place
 * step are handlers of this class's own events, raised from callbacks given to the scroll view.
 * League and placement are kept in stored preferences, and reaching first place rewrites them for
 * the next climb.
 */
#include "game/ui/LeaderboardController.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/platform/Store.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Label.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/framework/Helper.h"
#include "game/ui/LeaderboardAssets.h"
#include "game/ui/ScrollViewLeaderboard.h"

namespace game {

void TopSectionLeaderboard::Reflect(engine::Reflector& r) { r("titleTxt", titleTxt); }

void TopSectionLeaderboard::AssignTitle(const LeaguesSO& leagues, int leagueIndex) {
  if (!titleTxt || leagueIndex < 0 || leagueIndex >= static_cast<int>(leagues.leagues.size())) return;
  std::string title = leagues.leagues[leagueIndex].leagueName;
  for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  titleTxt->text = title;
}

void LeaderboardController::Reflect(engine::Reflector& r) {
  r("isLeaguesActive", isLeaguesActive);
  r("TopSectionLeaderboard", TopSectionLeaderboard_);
  r("ScrollViewLeaderboard", ScrollViewLeaderboard_);
  r("LeaguesSo", LeaguesSo);
  r("LeaderboardSo", LeaderboardSo);
  r("leagueIndex", leagueIndex);
}

bool LeaderboardController::LeaguesUsable() const {
  if (!isLeaguesActive) return false;
  const LeaguesSO* leagues = LeaguesSo.get();
  return leagues && !leagues->leagues.empty();
}

void LeaderboardController::StartLeaderboardAction() {
  // The handlers go in once: a second start that added them again would move the player on two
  // leagues for one first place.
  if (!subscribed_) {
    subscribed_ = true;
    OnPlayersAssigned.Add([this] { PopUpLeaderboard(); });
    a_FirstPlaceAction.Add([this] { FirstPlaceAction(); });
  }
  // OnComplete otherwise comes from the end of the scroll, which can't run without these two, so
  // it is raised here to release whoever waits for it.
  if (!LeaderboardSo || !ScrollViewLeaderboard_) {
    engine::Log::Error("Leaderboard: " + name() + " has no " + (LeaderboardSo ? "ScrollViewLeaderboard" : "LeaderboardSO \"" + LeaderboardSo.path + "\"") +
                           "; the board closes at once",
                       this);
    OnComplete.Invoke();
    return;
  }
  if (isLeaguesActive && !LeaguesUsable())
    engine::Log::Error("Leaderboard: leagues are on but LeaguesSO \"" + LeaguesSo.path + "\" has none; the board runs without leagues", this);
  auto assigned = [this] { OnPlayersAssigned.Invoke(); };
  if (LeaguesUsable()) InitLeagues(assigned);
  else InitLeaderboard(assigned);
}

void LeaderboardController::UseLeagueSystem(std::function<void()> OnPlayerAssigned) { InitLeagues(std::move(OnPlayerAssigned)); }
void LeaderboardController::UseLeaderBoardSystem(std::function<void()> onAssigned) { InitLeaderboard(std::move(onAssigned)); }

void LeaderboardController::SetJumpStrength(int jumpStrengthIndex) {
  if (ScrollViewLeaderboard_) ScrollViewLeaderboard_->SetJumpStrength(jumpStrengthIndex);
}

void LeaderboardController::InitLeagues(std::function<void()> onAssigned) {
  const LeaguesSO* leagues = LeaguesSo.get();
  LeaderboardSO* so = LeaderboardSo.get();
  if (!leagues || leagues->leagues.empty() || !so || !ScrollViewLeaderboard_) return;
  const int count = static_cast<int>(leagues->leagues.size());
  leagueIndex = PlayerPrefKeys::CurrentLeague();
  // The corrected index is stored as well, because FirstPlaceAction reads the stored league again
  // and not leagueIndex.
  if (leagueIndex < 0 || leagueIndex >= count) {
    engine::Log::Warning("Leaderboard: stored league " + std::to_string(leagueIndex) + " does not exist; league 0 is used", this);
    leagueIndex = 0;
    PlayerPrefKeys::SetCurrentLeague(0);
  }
  if (TopSectionLeaderboard_) TopSectionLeaderboard_->AssignTitle(*leagues, leagueIndex);
  ScrollViewLeaderboard_->AssignLeagueSO(*so, *leagues, leagueIndex);
  InitLeaderboard(std::move(onAssigned));
}

void LeaderboardController::InitLeaderboard(std::function<void()> onAssigned) {
  LeaderboardSO* so = LeaderboardSo.get();
  if (!so || !ScrollViewLeaderboard_) return;
  ScrollViewLeaderboard_->InitScrollSettings(*so, LeaguesSo.get(), LeaguesUsable(), onAssigned);
  ScrollViewLeaderboard_->InitScrollPosition();
  StartRoutine(Helper::InvokeAction([this] { StartScrollAnimation(); }, 0.5f));
}

void LeaderboardController::StartScrollAnimation() {
  LeaderboardSO* so = LeaderboardSo.get();
  if (!so || !ScrollViewLeaderboard_) return;
  ScrollViewLeaderboard_->LeaderboardScroll(
      *so, [this] { a_FirstPlaceAction.Invoke(); }, [this] { OnComplete.Invoke(); });
}

void LeaderboardController::PopUpLeaderboard() {
  transform().SetLocalScale(glm::vec3(0));
  engine::DOScale(transform(), 1.0f, 0.8f);
}

void LeaderboardController::FirstPlaceAction() {
  if (!LeaguesUsable()) {
    engine::Prefs::SetInt(placementString, kPlacementWithoutLeagues);
    return;
  }
  const LeaguesSO& leagues = *LeaguesSo.get();
  const int count = static_cast<int>(leagues.leagues.size());
  const int current = PlayerPrefKeys::CurrentLeague();
  // The last league, and a stored index out of range, lead to league 0. With three leagues the
  // steps are 0 to 1, 1 to 2 and 2 to 0.
  const int next = current >= count - 1 || current < 0 ? 0 : current + 1;
  // Lives to the end of the function, so both writes below fall inside it: the new league and the
  // placement its climb starts from belong together.
  engine::StoreTransaction promotion;
  PlayerPrefKeys::SetCurrentLeague(next);
  // A next league of 100 players starts the climb at 98.
  engine::Prefs::SetInt(placementString, leagues.leagues[next].numberOfPlayers - 2);
}

}  // namespace game
