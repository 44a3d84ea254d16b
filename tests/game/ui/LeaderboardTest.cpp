// The leaderboard: the climb's arithmetic as tables, and the real board (prefab and data
// from content) played on its own canvas.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/framework/HapticManager.h"
#include "game/ui/LeaderboardAssets.h"
#include "game/ui/LeaderboardController.h"
#include "game/ui/LeaderboardUI.h"
#include "game/ui/MainPlayerLeaderboard.h"
#include "game/ui/Opponent.h"
#include "game/ui/ScrollViewLeaderboard.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::LeaderboardSO;
using game::LeaguesSO;
using game::ScrollViewLeaderboard;

// One row of input and expected result for PlanClimb. The list runs from place P + 3 to place P -
// J - 3, which makes T = J + 7 rows. A climb that ends at third place has one row fewer, because
// the list stops at #1: P = 11 with J = 8 gives #14 to #1, 14 rows.
struct ClimbCase {
  int P, jumpValue, r;
  int J, T;
  bool toFirst;
};

class ClimbTest : public ::testing::TestWithParam<ClimbCase> {};

TEST_P(ClimbTest, JumpSpreadAndTheTopThreeCap) {
  const ClimbCase& c = GetParam();
  // r works as a percentage of jumpValue, rounded up: 10 with r = 19 adds ceil(1.9) = 2 and gives
  // 12, with r = -20 it loses 2 and gives 8. J is then cut to P - 3, so the jump itself goes no
  // higher than third place.
  const ScrollViewLeaderboard::Climb climb = ScrollViewLeaderboard::PlanClimb(c.P, c.jumpValue, c.r, 7);
  EXPECT_EQ(climb.J, c.J);
  EXPECT_EQ(climb.T, c.T);
  EXPECT_EQ(climb.toFirstPlace, c.toFirst);
}

INSTANTIATE_TEST_SUITE_P(Table, ClimbTest,
                         ::testing::Values(ClimbCase{50, 10, 0, 10, 17, false},   // #53 down to #37
                                           ClimbCase{50, 10, -20, 8, 15, false},  // the least spread
                                           ClimbCase{50, 10, 19, 12, 19, false},  // the most
                                           ClimbCase{50, 10, -11, 9, 16, false},  // ceil(-1.1) = -1
                                           ClimbCase{10, 10, -20, 7, 13, true},   // 8 capped: rows #13 to #1
                                           ClimbCase{11, 10, -20, 8, 14, true},   // exactly to third place
                                           ClimbCase{12, 10, -20, 8, 15, false},
                                           ClimbCase{3, 10, 0, 0, 6, true},      // closed mid-climb: again, J = 0
                                           ClimbCase{50, 0, 5, 0, 7, false}));

// A board under a canvas, from the game's own prefab and data.
class LeaderboardTest : public testing_support::EngineFixture {
 protected:
  // A constructor cannot use ASSERT, so a missing prefab is reported with EXPECT and the early
  // return leaves the pointers null.
  LeaderboardTest() {
    auto* canvas = engine::CreateUIObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto prefab = engine::Prefab::Load("prefabs/leaderboard/Leaderboard.json");
    EXPECT_NE(prefab, nullptr);
    if (!prefab) return;
    board = engine::Instantiate(*prefab, &canvas->transform())->GetComponent<game::LeaderboardUI>();
    controller = board->leaderboardController.get();
    scroll = controller->ScrollViewLeaderboard_.get();
    player = scroll->MainPlayerLeaderboard_.get();
    leagues = controller->LeaguesSo.get();
    // A test may edit the leagues object in place, so its entries are copied here for the
    // destructor to put back.
    if (leagues) savedLeagues = leagues->leagues;
  }
  ~LeaderboardTest() override {
    if (leagues) leagues->leagues = savedLeagues;
  }
  // Plays the prompt until its continue button can be pressed (at most 12 s).
  void PlayUntilContinue() {
    // The stored placement and the controller's switches must be set before this call, because the
    // rows are built from them once the routine runs.
    board->StartRoutine(board->PromptWaiter());
    for (int i = 0; i < 720 && !(board->continueBtn->gameObject().activeSelf() && board->continueBtn->interactable); ++i)
      Step();
    ASSERT_TRUE(board->continueBtn->interactable) << "the board never finished";
  }
  // Rows count upward from the largest place number: row 0 is three places behind the player's
  // start, row 3 is the start itself. The index must be below RowCount().
  game::Opponent& Row(int i) { return *scroll->Row(i); }
  std::string Shown(int i) { return Row(i).placement->text; }
  bool InfoShown(int i) { return Row(i).transform().Find("OpponentInfo")->gameObject().activeSelf(); }

  game::LeaderboardUI* board = nullptr;
  game::LeaderboardController* controller = nullptr;
  ScrollViewLeaderboard* scroll = nullptr;
  game::MainPlayerLeaderboard* player = nullptr;
  LeaguesSO* leagues = nullptr;
  std::vector<LeaguesSO::League> savedLeagues;
};

// With no placement stored, the board opens at 97, so row 0 is 97 + 3 = #100. Row 3 is #97 and
// takes the name at index 96, one less than its place because the list counts from zero.
TEST_F(LeaderboardTest, TheFirstBoardStartsNearTheBottomOfTheFirstLeague) {
  ASSERT_NE(board, nullptr);
  EXPECT_FALSE(controller->gameObject().activeSelf());
  board->StartRoutine(board->PromptWaiter());
  Step();
  EXPECT_EQ(player->GetPlayerPlacement(), 97);
  EXPECT_EQ(controller->TopSectionLeaderboard_->titleTxt->text, "BRONZE LEAGUE");
  EXPECT_EQ(Shown(0), "#100");
  EXPECT_EQ(Shown(1), "#99");
  EXPECT_EQ(Shown(2), "#98");
  EXPECT_EQ(Shown(3), "#97");
  // Names come from the list, starting at the league's own offset.
  EXPECT_EQ(Row(3).opponentName->text, controller->LeaderboardSo->players[97 + 3 - 1 - 3].name);
}

TEST_F(LeaderboardTest, AnOrdinaryClimbScrollsTheJumpAndTicksOncePerPlace) {
  engine::Prefs::SetInt("playerPlacement", 50);
  PlayUntilContinue();
  const int J = scroll->deflectedJumpValue;
  // The jump is drawn at random, so the test reads it back and checks the rest against it. A jump
  // of 10 spread by -20 to 19 percent stays within 8 to 12.
  EXPECT_GE(J, 8);
  EXPECT_LE(J, 12);
  EXPECT_FALSE(scroll->shouldJumpToOne);
  EXPECT_EQ(scroll->RowCount(), J + 7);
  EXPECT_EQ(Shown(0), "#53");
  EXPECT_EQ(Shown(J + 6), "#" + std::to_string(50 - J - 3));
  EXPECT_EQ(engine::Prefs::GetInt("playerPlacement"), 50 - J);
  EXPECT_EQ(player->GetPlayerPlacement(), 50 - J);
  EXPECT_EQ(player->rankingText->text, "#" + std::to_string(50 - J));
  EXPECT_EQ(player->Ticks(), J);
  EXPECT_FALSE(InfoShown(3));      // the start, under the player's row
  EXPECT_FALSE(InfoShown(J + 3));  // the goal
  EXPECT_TRUE(InfoShown(4));
  // The list moved down by exactly J rows.
  const float H = scroll->playerRectDif;
  EXPECT_GT(H, 0);
  // c is half the jump, in rows: J = 10 gives 17 rows and 17 / 2 - 3 = 5, J = 11 gives 18 rows and
  // 9 - 3 - 0.5 = 5.5. The half is taken off for an even count because the integer division drops
  // nothing there.
  const float c = static_cast<float>((J + 7) / 2 - 3) - ((J + 7) % 2 == 0 ? 0.5f : 0.0f);
  EXPECT_NEAR(scroll->opponentSectionRT->anchoredPosition().y, -c * H, 0.01f);
  EXPECT_EQ(player->transform().localScale().x, 1.0f);
  EXPECT_FALSE(player->risingImg->activeSelf());
  EXPECT_GT(haptics().impacts().size(), 0u);
  EXPECT_EQ(game::PlayerPrefKeys::CurrentLeague(), 0);
  board->continueBtn->onClick.Invoke();
  Step(2);
  EXPECT_FALSE(board->gameObject().activeSelf());
}

// nextPlacement is the place stored for the following board, not the first place just reached.
struct LeagueCase {
  bool leaguesOn;
  int league;
  int nextLeague;
  int nextPlacement;
};

// Uses WithParamInterface because LeaderboardTest already brings in testing::Test; TestWithParam
// would add a second copy of that base.
class FirstPlaceTest : public LeaderboardTest, public ::testing::WithParamInterface<LeagueCase> {};

TEST_P(FirstPlaceTest, TheTopThreeEndAtFirstPlaceAndPromote) {
  const LeagueCase& c = GetParam();
  controller->isLeaguesActive = c.leaguesOn;
  game::PlayerPrefKeys::SetCurrentLeague(c.league);
  // From place 10 a jump of 7 or more is cut to 7, so the random spread does not change the 13
  // rows, #13 to #1.
  engine::Prefs::SetInt("playerPlacement", 10);
  int firstPlace = 0;
  // Starts as true so that the check below also fails if the action is not raised.
  bool continueShownAtFirstPlace = true;
  controller->a_FirstPlaceAction.Add([&] {
    ++firstPlace;
    continueShownAtFirstPlace = board->continueBtn->gameObject().activeSelf();
  });
  board->StartRoutine(board->PromptWaiter());
  // 2.85 s in total: the scroll has stopped at third place, but the two rows above have not yet
  // given way.
  StepSeconds(0.5 + 0.6 + 2.5 * 0.7 + 0.2);
  ASSERT_TRUE(scroll->shouldJumpToOne);
  const int T = scroll->RowCount();
  EXPECT_EQ(T, 13);
  EXPECT_EQ(Shown(T - 1), "#1");
  EXPECT_EQ(player->rankingText->text, "#3");  // the scroll stops at third place
  StepSeconds(1.0);
  // Row T - 2 began as #2. Each rival the player passes moves down one number, so this row becomes
  // #3 first and the top row becomes #2 after it.
  EXPECT_EQ(Shown(T - 2), "#3");  // second place slid down in the first second
  EXPECT_EQ(Shown(T - 1), "#1");
  StepSeconds(1.1);
  EXPECT_EQ(Shown(T - 1), "#2");
  EXPECT_EQ(player->rankingText->text, "#1");
  for (int i = 0; i < 120 && !board->continueBtn->interactable; ++i) Step();
  EXPECT_EQ(firstPlace, 1);
  EXPECT_FALSE(continueShownAtFirstPlace) << "first place is told before the continue button";
  EXPECT_EQ(game::PlayerPrefKeys::CurrentLeague(), c.nextLeague);
  EXPECT_EQ(engine::Prefs::GetInt("playerPlacement"), c.nextPlacement);
}

INSTANTIATE_TEST_SUITE_P(Leagues, FirstPlaceTest,
                         ::testing::Values(LeagueCase{true, 0, 1, 148}, LeagueCase{true, 1, 2, 198},
                                           LeagueCase{true, 2, 0, 98},  // after the last, the first again
                                           LeagueCase{false, 0, 0, 1000}));

TEST_F(LeaderboardTest, NoJumpMeansNoScrollNoTickButStarsAndTheContinueButton) {
  // Zeroed in every league, so the result does not depend on which one is current.
  for (auto& league : leagues->leagues) league.jumpNumber = 0;
  engine::Prefs::SetInt("playerPlacement", 40);
  PlayUntilContinue();
  EXPECT_EQ(scroll->deflectedJumpValue, 0);
  EXPECT_EQ(scroll->duration, 0.0f);
  EXPECT_EQ(player->Ticks(), 0);
  EXPECT_EQ(engine::Prefs::GetInt("playerPlacement"), 40);
  int bursts = 0;
  // Counts only direct children of the board, which is where the star burst is expected even
  // without a climb.
  for (auto* t : board->transform().children()) bursts += t->gameObject().GetComponent<game::SpawnStar>() ? 1 : 0;
  EXPECT_EQ(bursts, 1);
}

TEST_F(LeaderboardTest, AnEmptyOpponentListIsNamedAndTheBoardStillPlays) {
  auto* empty = engine::Resources::Load<LeaderboardSO>(CITYSIEGE_FIXTURES_DIR "/resources/leaderboard/NoPlayers");
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(log().ContainsPart("NoPlayers: the opponents' list \"players\" is empty"));
  // Pointing the reference at the fixture has to come before the routine starts, since the rows
  // take their names from it.
  controller->LeaderboardSo.path = CITYSIEGE_FIXTURES_DIR "/resources/leaderboard/NoPlayers";
  controller->isLeaguesActive = false;
  engine::Prefs::SetInt("playerPlacement", 30);
  PlayUntilContinue();
  EXPECT_EQ(Row(0).opponentName->text, "");
  EXPECT_EQ(Shown(0), "#33");
  EXPECT_LT(engine::Prefs::GetInt("playerPlacement"), 30);
}

TEST_F(LeaderboardTest, RowNumbersKeepCountingPastTheEndOfTheList) {
  // Leagues off after a first place: 1000 and on, with a list of 240 names.
  controller->isLeaguesActive = false;
  engine::Prefs::SetInt("playerPlacement", 1000);
  board->StartRoutine(board->PromptWaiter());
  Step();
  // Row 0 is 1000 + 3 = #1003 and the numbers fall by one per row, whether or not a name exists
  // for that place.
  for (int i = 0; i < scroll->RowCount(); ++i) EXPECT_EQ(Shown(i), "#" + std::to_string(1003 - i)) << i;
}

// The generator it draws from is an engine's.
class FlagSOTest : public testing_support::EngineFixture {};

TEST_F(FlagSOTest, AFlagIsDrawnByItsWeight) {
  game::FlagSO flags;
  flags.flags = {{1, "a"}, {3, "b"}};
  // A fixed seed makes the draws repeatable. Weight 3 out of 1 + 3 gives "b" an expected share of
  // 0.75.
  engine::Random::InitState(5);
  int b = 0;
  for (int i = 0; i < 4000; ++i) b += flags.GetRandomFlag() == "b" ? 1 : 0;
  EXPECT_NEAR(b / 4000.0, 0.75, 0.03);
  // With a total weight of zero no entry can be drawn, and the result is an empty string rather
  // than "a".
  flags.flags = {{0, "a"}};
  EXPECT_EQ(flags.GetRandomFlag(), "");
}

}  // namespace
