/*
 * Plans a leaderboard climb, builds its rows and plays it. InitScrollSettings settles the climb's
 * length and creates the opponents, InitScrollPosition measures them and puts the player's old
 * place in view, and LeaderboardScroll stores the result and runs the show; they have to be called
 * in that order. A normal climb is one scroll under the player's row. A climb to the top scrolls
 * to third place, then AdjustFirstPosition moves the player and the last two opponents past each
 * other.
 */
#include "game/ui/ScrollViewLeaderboard.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/platform/Store.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "game/framework/BetterWaitForSeconds.h"
#include "game/ui/LeaderboardAssets.h"
#include "game/ui/MainPlayerLeaderboard.h"
#include "game/ui/Opponent.h"

namespace game {

void ScrollViewLeaderboard::Reflect(engine::Reflector& r) {
  r("MainPlayerLeaderboard", MainPlayerLeaderboard_);
  r("opponentTemplate", opponentTemplate);
  r("opponentSection", opponentSection);
  r("opponentSectionRT", opponentSectionRT);
  r("jumpValue", jumpValue);
  r("jumpStrength", jumpStrength);
  r("deflectedJumpValue", deflectedJumpValue);
  r("totalPlayers", totalPlayers);
  r("extraPlayers", extraPlayers);
  r("shouldJumpToOne", shouldJumpToOne);
  r("playerRectDif", playerRectDif);
  r("duration", duration);
  r("firstPlaceDuration", firstPlaceDuration);
}

void ScrollViewLeaderboard::SetJumpStrength(int jumpStrengthIndex) {
  jumpStrength = jumpStrengthIndex == 1    ? JumpStrengths::High
                 : jumpStrengthIndex == -1 ? JumpStrengths::Low
                                           : JumpStrengths::Default;
}

float ScrollViewLeaderboard::AssignJumpStrength() const {
  switch (jumpStrength) {
    case JumpStrengths::Low: return 0.5f;
    case JumpStrengths::High: return 1.5f;
    case JumpStrengths::Default: break;
  }
  return 1.0f;
}

// Has to run before InitScrollSettings, which reads the numbers copied into so. leagueOffset_ is
// the player count of all leagues with a lower index: with sizes 100 and 50 before it, league 2
// starts at 150. leagueIndex is not checked against the list.
void ScrollViewLeaderboard::AssignLeagueSO(LeaderboardSO& so, const LeaguesSO& leagues, int leagueIndex) {
  const LeaguesSO::League& league = leagues.leagues[leagueIndex];
  so.jumpNumber = league.jumpNumber;
  so.numberOfPlayers = league.numberOfPlayers;
  leagueOffset_ = 0;
  for (int i = 0; i < leagueIndex; ++i) leagueOffset_ += leagues.leagues[i].numberOfPlayers;
}

void ScrollViewLeaderboard::InitScrollSettings(LeaderboardSO& so, const LeaguesSO* leagues, bool isLeagueActive,
                                               const std::function<void()>& OnPlayersAssigned) {
  // The cast drops the fraction: a jumpNumber of 15 at low strength gives 7.
  jumpValue = static_cast<int>(AssignJumpStrength() * static_cast<float>(so.jumpNumber));
  const int r = engine::Random::Range(-20, 20);  // -20 .. 19
  // The stored placement must be loaded before it is checked and used for the plan.
  if (MainPlayerLeaderboard_) MainPlayerLeaderboard_->InitPlayerPlacements(so, extraPlayers);
  if (MainPlayerLeaderboard_ && MainPlayerLeaderboard_->playerPlacement < 3) {
    // Only a damaged store gets here: the board restarts the climb from third place.
    engine::Log::Warning("Leaderboard: stored placement " + std::to_string(MainPlayerLeaderboard_->playerPlacement) +
                         " is above third place; 3 is used");
    // PlanClimb takes P - 3 places as the longest climb, which would be negative from here.
    MainPlayerLeaderboard_->playerPlacement = 3;
  }
  const Climb climb =
      PlanClimb(MainPlayerLeaderboard_ ? MainPlayerLeaderboard_->playerPlacement : 3, jumpValue, r, extraPlayers);
  deflectedJumpValue = climb.J;
  totalPlayers = climb.T;
  shouldJumpToOne = climb.toFirstPlace;
  // Short climbs take less time: 5 places take half the authored duration, 9 take nine tenths, 10
  // or more take all of it. The field itself is overwritten, so this expects one call per board.
  if (deflectedJumpValue <= 9) duration = duration * static_cast<float>(deflectedJumpValue) / 10.0f;
  if (MainPlayerLeaderboard_) MainPlayerLeaderboard_->AssignMainPlayer(so);
  AssignOpponents(so, leagues, isLeagueActive);
  if (OnPlayersAssigned) OnPlayersAssigned();
}

// Varies the jump by r percent and cuts it off at third place. A jump of 10 with r = -15 gives 10
// + ceil(-1.5) = 9. From placement 10 with 8 extra rows, that 9 exceeds the 7 places left to
// third, so J becomes 7, T becomes 14, and the climb goes to first place.
ScrollViewLeaderboard::Climb ScrollViewLeaderboard::PlanClimb(int P, int jumpValue, int r, int extraPlayers) {
  Climb c;
  c.J = jumpValue + static_cast<int>(std::ceil(jumpValue * r / 100.0));
  c.T = c.J + extraPlayers;
  // Reaching the top three: the rows end exactly at placement 1.
  if (c.J >= P - 3) {
    c.J = P - 3;
    c.T = P + extraPlayers - 4;
    c.toFirstPlace = true;
  }
  return c;
}

int ScrollViewLeaderboard::ResetPlayerIndex(int index, const LeaderboardSO& so) const {
  return index + static_cast<int>(so.players.size());
}

// Picks the list entry for a row, wrapping round the list at both ends; an empty list gives -1.
// With 50 entries, P = 10, 8 extra rows and no league, row 0 takes entry 13, row 13 entry 0, and
// row 14 gets -1, which wraps to 49.
int ScrollViewLeaderboard::FindIndexToAssign(int adjustedPos, int index, bool isLeagueActive, const LeaderboardSO& so,
                                             const LeaguesSO*) const {
  const int N = static_cast<int>(so.players.size());
  if (N == 0) return -1;
  const int h = extraPlayers / 2;
  int k = (adjustedPos % N) + (isLeagueActive ? leagueOffset_ : 0) + h - 1 - index;
  k %= N;
  while (k < 0) k = ResetPlayerIndex(k, so);
  return k;
}

// Row 0 has the largest number and each further row is one place better. Outside a league, with 50
// entries, P = 60 and 8 extra rows, row 2 reads entry 11; if that is authored as 12, adding one
// full list of 50 gives 62, the same as the plain count.
int ScrollViewLeaderboard::RowPlacement(int adjustedPos, int index, bool isLeagueActive, const LeaderboardSO& so) const {
  const int N = static_cast<int>(so.players.size());
  const int h = extraPlayers / 2;
  const int expected = adjustedPos + h - index;
  if (N == 0) return expected;
  const int m = isLeagueActive ? adjustedPos + h - 1 - index : (adjustedPos % N) + h - 1 - index;
  // Past either end of the list the authored numbers would jump by the list's length;
  // the row keeps counting instead.
  if (m < 0 || m >= N) return expected;
  return so.players[m].placement + N * (adjustedPos / N);
}

void ScrollViewLeaderboard::AssignOpponents(const LeaderboardSO& so, const LeaguesSO* leagues, bool isLeagueActive) {
  if (!opponentSection || !opponentTemplate) {
    engine::Log::Error("Leaderboard: " + name() + " needs opponentSection and opponentTemplate; no rows are made", this);
    return;
  }
  engine::Transform& section = opponentSection->transform();
  while (section.childCount() > 0) {
    engine::Transform* old = section.GetChild(section.childCount() - 1);
    // Detaching lowers childCount at once, which ends this loop and keeps old rows out of the
    // indexes that Row uses.
    old->SetParent(nullptr, false);
    engine::Object::Destroy(&old->gameObject());
  }
  const int P = MainPlayerLeaderboard_ ? MainPlayerLeaderboard_->playerPlacement : 0;
  for (int i = 0; i < totalPlayers; ++i) {
    engine::GameObject* row = engine::Instantiate(opponentTemplate->gameObject(), &section);
    if (!row) continue;
    row->SetName("Opponent (" + std::to_string(i) + ")");
    row->SetActive(true);
    auto* opponent = row->GetComponent<Opponent>();
    if (!opponent) continue;
    const int k = FindIndexToAssign(P, i, isLeagueActive, so, leagues);
    const LeaderboardSO::Player* record = k >= 0 ? &so.players[k] : nullptr;
    opponent->Assign(record ? record->flag : std::string(), record ? record->name : std::string(),
                     RowPlacement(P, i, isLeagueActive, so));
  }
}

Opponent* ScrollViewLeaderboard::Row(int i) const {
  if (!opponentSection || i < 0 || i >= opponentSection->transform().childCount()) return nullptr;
  return opponentSection->transform().GetChild(i)->gameObject().GetComponent<Opponent>();
}

int ScrollViewLeaderboard::RowCount() const { return opponentSection ? opponentSection->transform().childCount() : 0; }

// Hides only the row's content. The row stays active and keeps its place in the layout, leaving a
// gap for the player's row.
void ScrollViewLeaderboard::HideInfo(int row) {
  Opponent* o = Row(row);
  if (!o) return;
  if (engine::Transform* info = o->transform().Find("OpponentInfo")) info->gameObject().SetActive(false);
}

void ScrollViewLeaderboard::InitScrollPosition() {
  if (!opponentSection || !opponentSectionRT) return;
  engine::Transform& section = opponentSection->transform();
  if (section.childCount() == 0) return;
  // The rows must exist by now, as their height is measured here; height plus spacing is the
  // distance from one row to the next.
  auto* sample = engine::RectTransform::Of(section.GetChild(section.childCount() > 1 ? 1 : 0)->gameObject());
  float spacing = 0;
  if (auto* layout = opponentSection->GetComponent<engine::HorizontalOrVerticalLayoutGroup>()) spacing = layout->spacing;
  playerRectDif = (sample ? sample->rect().size.y : 0) + spacing;
  // Rows between the section's middle and the player's old place. With 15 rows and 8 extra it is 7
  // - 4 = 3; with 14 the middle falls between two rows, so it is 2.5.
  float c = static_cast<float>(totalPlayers / 2 - extraPlayers / 2);
  if (totalPlayers % 2 == 0) c -= 0.5f;
  glm::vec2 at = opponentSectionRT->anchoredPosition();
  // The present y is subtracted, so a second call with the same rows would bring the old position
  // back.
  opponentSectionRT->SetAnchoredPosition({at.x, c * playerRectDif - at.y});
}

// Without a player row or a section nothing is stored or shown, but OnComplete still runs so that
// the caller can go on. For first place OnFirstPosComplete runs just before OnComplete, both after
// the stars.
void ScrollViewLeaderboard::LeaderboardScroll(LeaderboardSO& so, std::function<void()> OnFirstPosComplete,
                                              std::function<void()> OnComplete) {
  if (!MainPlayerLeaderboard_ || !opponentSectionRT) {
    if (OnComplete) OnComplete();
    return;
  }
  MainPlayerLeaderboard& player = *MainPlayerLeaderboard_;
  // Stored before the show, so closing the game mid-climb keeps the gain.
  so.MainPlayer().placement = player.playerPlacement - deflectedJumpValue;
  // A climb to first place stores 3, not 1, so the next board starts from third place.
  engine::Prefs::SetInt(player.playerPlacementString, so.MainPlayer().placement);

  engine::Sequence& seq = engine::Tweens::MakeSequence();
  seq.SetLink(gameObject());
  scrollSequence = engine::TweenHandle(seq);
  // This row carries the player's own starting placement, which the player's row shows instead.
  HideInfo(static_cast<int>(std::floor(extraPlayers * 0.5)));
  engine::Ref<MainPlayerLeaderboard> p(&player);
  seq.InsertCallback(0, [p] {
    if (!p) return;
    p->ScaleUpPlayer();
    p->EnableOutline();
  });
  if (!shouldJumpToOne) {
    ScrollToDestination(seq, std::move(OnComplete));
  } else {
    ScrollToFirstPlace(seq, [OnFirstPosComplete, OnComplete] {
      if (OnFirstPosComplete) OnFirstPosComplete();
      if (OnComplete) OnComplete();
    });
  }
}

// The player's row counts up its placement while the opponents scroll by; to first place the
// scroll goes one row further, since the row then climbs over the top ones by itself.
void ScrollViewLeaderboard::InsertClimb(engine::Sequence& seq, int rowsToHide, bool toFirstPlace) {
  HideInfo(rowsToHide);
  MainPlayerLeaderboard& player = *MainPlayerLeaderboard_;
  // The count and the scroll wait for the swell and a short pause: 0.6 s with the default swell of
  // 0.3 s.
  const float at = player.GetScaleUpDuration() + 0.3f;
  const float startY = opponentSectionRT->anchoredPosition().y;
  engine::Ref<MainPlayerLeaderboard> p(&player);
  const int J = deflectedJumpValue;
  const float d = duration;
  seq.InsertCallback(at, [p, J, d, toFirstPlace] {
    if (p) p->UpdateMainPlayerPlacement(J, d, toFirstPlace, engine::Ease::OutQuart);
  });
  // The scroll ends at the mirror image of its start, so InitScrollPosition must have set that
  // start. PlanClimb makes one row fewer for first place, which shortens the mirrored way by one
  // row; the added playerRectDif makes up for it.
  const float endY = -startY - (toFirstPlace ? playerRectDif : 0.0f);
  seq.Insert(at, engine::DOAnchorPosY(*opponentSectionRT, endY, duration).SetEase(engine::Ease::OutQuart));
}

void ScrollViewLeaderboard::ScrollToDestination(engine::Sequence& seq, std::function<void()> OnComplete) {
  // The row to hide is the destination: with J = 5 and 8 extra rows there are 13 rows, and row 9
  // stands five places above the starting row 4.
  InsertClimb(seq, totalPlayers - static_cast<int>(std::ceil(extraPlayers * 0.5)), false);
  engine::Ref<MainPlayerLeaderboard> p = MainPlayerLeaderboard_;
  seq.OnComplete([p, OnComplete] {
    if (p) p->StartRoutine(p->ScrollFinishSequence(OnComplete));
  });
}

void ScrollViewLeaderboard::ScrollToFirstPlace(engine::Sequence& seq, std::function<void()> OnComplete) {
  // The last two rows stay visible because the player still has to pass them.
  InsertClimb(seq, totalPlayers - 3, true);
  engine::Ref<ScrollViewLeaderboard> self(this);
  seq.OnComplete([self, OnComplete] {
    if (self) self->AdjustFirstPosition(OnComplete);
  });
}

void ScrollViewLeaderboard::AdjustFirstPosition(std::function<void()> OnComplete) {
  // Rows move one by one from here: the layout must not put them back.
  if (auto* fitter = opponentSection->GetComponent<engine::ContentSizeFitter>()) fitter->SetEnabled(false);
  if (auto* layout = opponentSection->GetComponent<engine::LayoutGroup>()) layout->SetEnabled(false);
  MainPlayerLeaderboard_->JumpToFirstPosition(playerRectDif, 2, firstPlaceDuration, std::move(OnComplete));
  // The row next to the player goes first, then the top one. Row returns null for a missing index,
  // and SlideOpponents skips such an entry.
  StartRoutine(SlideOpponents(2, {engine::Ref<Opponent>(Row(totalPlayers - 2)), engine::Ref<Opponent>(Row(totalPlayers - 1))}));
}

// The player passes two rows in firstPlaceDuration, so each opponent gets half of it and drops one
// row as the player goes by. The wait also runs for a skipped entry, which keeps the next one in
// time.
engine::Routine ScrollViewLeaderboard::SlideOpponents(int playersToSlide, std::vector<engine::Ref<Opponent>> opponentsToSlide) {
  for (int i = 0; i < playersToSlide && i < static_cast<int>(opponentsToSlide.size()); ++i) {
    if (opponentsToSlide[i]) opponentsToSlide[i]->Slide(-playerRectDif, firstPlaceDuration / 2, 1, engine::Ease::Linear);
    co_await *BetterWaitForSeconds::Wait(firstPlaceDuration / 2);
  }
}

}  // namespace game
