#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/GameEconomy.h"
#include "game/core/Manager.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/core/UIManager.h"
#include "game/framework/BetterButton.h"
#include "game/services/RWManager.h"
#include "game/ui/ClaimBar.h"
#include "game/ui/LeaderboardUI.h"
#include "game/ui/LevelEndUI.h"
#include "game/ui/LevelText.h"
#include "game/runner/FTUEText.h"
#include "game/ui/StatsBoard.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/StoreCommits.h"

namespace {

using engine::AdResult;
using game::ClaimBar;
using game::LevelEndUI;
using game::PlayerPrefKeys;

// The real game from the splash on, won at once: the level-end screen of the level scene
// runs as the first prompt.
class LevelEndUITest : public testing_support::EngineFixture {
 protected:
  void StartLevel(int level = 3) {
    PlayerPrefKeys::SetCurrentLevel(level);
    PlayerPrefKeys::SetReachedLevel(level);
    ASSERT_TRUE(engine().scenes().LoadScene("Splash"));
    // The splash needs this time to hand over to the level scene; without it there is no Manager
    // yet and the assert below stops the test.
    StepSeconds(2.2);
    ASSERT_NE(game::Manager::Instance(), nullptr);
    screen = game::UIManager::Instance()->GetLevelEndUI();
    ASSERT_NE(screen, nullptr);
    // The raw pointer dangles once the level scene is unloaded, so Closable asks this reference,
    // which then gives null.
    screenRef.Reset(screen);
    bar = screen->claimBar.get();
    ASSERT_NE(bar, nullptr);
    game::Manager::Instance()->OnLevelEndUIContinueButtonDown.Add([this] { ++continues; });
  }
  // The assault reports its kills and the level is won; the board is up after 1.5 s.
  void Win(int low, int mid, int high) {
    screen->SetKillStats(low, mid, high);
    game::UIManager::Instance()->SuccessGame();
    StepSeconds(1.6);
  }
  // The flag true also finds inactive objects: the board starts hidden and must still be
  // reachable.
  engine::GameObject& Row(int i) { return screen->GetComponentInChildren<game::StatsBoard>(true)->transform().GetChild(i)->gameObject(); }
  std::string RowText(int i, int child) {
    return Row(i).transform().GetChild(child)->gameObject().GetComponentInChildren<engine::Label>(true)->text;
  }
  // Lets the cursor sweep until it is over a zone of that multiplier.
  void SweepTo(float multiplier) {
    // At 60 frames a second the 600 steps give the cursor 10 s to get there. The loop stops on the
    // very frame the zone is under the cursor, so a claim made before the next step pays that
    // multiplier.
    for (int i = 0; i < 600 && bar->FindMultiplier() != multiplier; ++i) Step();
    ASSERT_EQ(bar->FindMultiplier(), multiplier);
  }
  std::string ActiveScene() { return engine().scenes().activeScene()->name(); }
  // A screen that has closed may already be gone with its scene: that counts as closable.
  bool Closable() {
    LevelEndUI* alive = screenRef.get();
    return !alive || alive->CanPromptClose();
  }

  LevelEndUI* screen = nullptr;
  engine::Ref<LevelEndUI> screenRef;
  ClaimBar* bar = nullptr;
  int continues = 0;
};

TEST_F(LevelEndUITest, TheBoardShowsKillsByRankAndTheirMoney) {
  StartLevel();
  EXPECT_TRUE(log().Contains("Prompt Added"));
  // The ranks pay 1, 4 and 10 a kill: 3 x 1 = 3, 2 x 4 = 8 and 1 x 10 = 10, together the 21 that
  // the later payouts build on.
  Win(3, 2, 1);
  EXPECT_EQ(screen->TotalCollectedDiamond(), 21);
  EXPECT_EQ(RowText(0, 0), "X3");
  EXPECT_EQ(RowText(0, 1), "3");
  EXPECT_EQ(RowText(1, 0), "X2");
  EXPECT_EQ(RowText(1, 1), "8");
  EXPECT_EQ(RowText(2, 0), "X1");
  EXPECT_EQ(RowText(2, 1), "10");
  EXPECT_EQ(screen->getOnlyText->text, "21");
  EXPECT_TRUE(screen->panel->gameObject().activeSelf());
  EXPECT_EQ(screen->GetComponentInChildren<game::LevelText>(true)->Text()->text, "LEVEL 3");
}

TEST_F(LevelEndUITest, NoKillsHideEveryRowAndLoseItPaysNothing) {
  StartLevel();
  Win(0, 0, 0);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Row(i).activeSelf()) << i;
  EXPECT_EQ(screen->getOnlyText->text, "0");
  const int before = game::GameEconomy::PlayerMoney();
  screen->loseItContinueBtn->onClick.Invoke();
  StepSeconds(2);
  EXPECT_EQ(game::GameEconomy::PlayerMoney(), before);
}

TEST_F(LevelEndUITest, LoseItPaysThePlainMoneyAndTheNextLevelLoads) {
  StartLevel();
  Win(3, 2, 1);
  const int before = game::GameEconomy::PlayerMoney();
  screen->loseItContinueBtn->onClick.Invoke();
  screen->loseItContinueBtn->onClick.Invoke();  // a second press changes nothing
  Step();
  EXPECT_EQ(game::GameEconomy::PlayerMoney(), before + 21);
  EXPECT_EQ(continues, 1);
  StepSeconds(0.5);
  // The offer goes with the choice: nothing of the claim stays under the leaderboard.
  EXPECT_EQ(bar->transform().localScale(), glm::vec3(0));
  EXPECT_EQ(screen->loseItContinueBtn->transform().parent()->localScale(), glm::vec3(0));
  StepSeconds(0.9);
  EXPECT_FALSE(Closable());
  StepSeconds(0.2);
  EXPECT_TRUE(Closable());
  StepSeconds(0.5);
  // The leaderboard follows; its continue button loads the next level.
  game::LeaderboardUI* board = game::UIManager::Instance()->GetLeaderboard();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(ActiveScene(), "GameScene1");
  StepSeconds(8);
  board->continueBtn->onClick.Invoke();
  StepSeconds(0.5);
  EXPECT_EQ(ActiveScene(), "GameScene2");
  EXPECT_EQ(ads().Count("ShowRewardedVideo"), 0);
}

// The win, its counters and the plain reward it is owed are one commit; the choice that
// pays is another, which clears what was owed.
TEST_F(LevelEndUITest, TheWinStoresItsRewardAsOwedAndTheChoicePaysItInOneCommit) {
  StartLevel();
  const int before = game::GameEconomy::PlayerMoney();
  testing_support::StoreCommits commits(store());
  Win(3, 2, 1);
  const std::set<std::string> win = {"CurrentLevel", "ReachedLevel", "PendingLevelReward"};
  EXPECT_EQ(commits.commitsTouching(win), std::vector<std::set<std::string>>{win});
  EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 4);
  EXPECT_EQ(game::GameEconomy::PendingReward(), 21);
  testing_support::StoreCommits choice(store());
  screen->loseItContinueBtn->onClick.Invoke();
  const std::set<std::string> payment = {"PlayerMoney", "PendingLevelReward"};
  EXPECT_EQ(choice.commitsTouching(payment), std::vector<std::set<std::string>>{payment});
  EXPECT_EQ(game::GameEconomy::PlayerMoney(), before + 21);
  EXPECT_EQ(game::GameEconomy::PendingReward(), 0);
  EXPECT_FALSE(engine::Prefs::HasKey("PendingLevelReward"));
}

TEST_F(LevelEndUITest, AClaimReplacesTheOwedRewardInOneCommit) {
  StartLevel();
  Win(3, 2, 1);
  SweepTo(5);
  const int before = game::GameEconomy::PlayerMoney();
  bar->ClaimMultiplier();
  testing_support::StoreCommits commits(store());
  ads().EndRewarded(AdResult::Finished);
  const std::set<std::string> payment = {"PlayerMoney", "PendingLevelReward"};
  EXPECT_EQ(commits.commitsTouching(payment), std::vector<std::set<std::string>>{payment});
  EXPECT_EQ(game::GameEconomy::PlayerMoney(), before + 105);
  EXPECT_FALSE(engine::Prefs::HasKey("PendingLevelReward"));
}

// The game was closed on the level-end screen: the next start pays what "no thanks" pays.
TEST_F(LevelEndUITest, ARewardLeftOnTheLevelEndScreenIsPaidAtTheNextStart) {
  game::GameEconomy::AdjustPlayerMoney(100);
  game::GameEconomy::SetPendingReward(21);
  StartLevel();
  EXPECT_EQ(game::GameEconomy::PlayerMoney(), 121);
  EXPECT_FALSE(engine::Prefs::HasKey("PendingLevelReward"));
  EXPECT_TRUE(log().ContainsPart("was not taken on its level-end screen; paid now"));
}

TEST_F(LevelEndUITest, AWatchedClaimPaysTheZoneUnderTheFrozenCursor) {
  StartLevel();
  Win(3, 2, 1);
  SweepTo(5);
  const int before = game::GameEconomy::PlayerMoney();
  bar->ClaimMultiplier();
  bar->ClaimMultiplier();  // pending: ignored
  EXPECT_EQ(ads().Count("ShowRewardedVideo"), 1);
  const float frozen = bar->cursor->anchoredPosition().x;
  // One tag is left standing, the frozen zone's, whatever the easing was at the press.
  for (const game::ClaimData& zone : bar->claimBars)
    EXPECT_EQ(zone.target->transform().localScale().x, zone.multiplier == 5 ? 1 : 0) << zone.startX;
  StepSeconds(1);
  EXPECT_EQ(bar->cursor->anchoredPosition().x, frozen);
  ads().EndRewarded(AdResult::Finished);
  EXPECT_EQ(game::GameEconomy::PlayerMoney(), before + 105);
  EXPECT_FALSE(bar->claimBtn->interactable());
  EXPECT_EQ(continues, 1);
  // The lose-it choice is gone: it pays nothing more.
  screen->loseItContinueBtn->onClick.Invoke();
  StepSeconds(2.4);
  EXPECT_EQ(game::GameEconomy::PlayerMoney(), before + 105);
  EXPECT_FALSE(Closable());
  StepSeconds(0.2);
  EXPECT_TRUE(Closable());
}

TEST_F(LevelEndUITest, ASkippedClaimPaysNothingAndLeavesLoseIt) {
  StartLevel();
  Win(3, 2, 1);
  SweepTo(3);
  const int before = game::GameEconomy::PlayerMoney();
  bar->ClaimMultiplier();
  ads().EndRewarded(AdResult::Skipped);
  EXPECT_EQ(game::GameEconomy::PlayerMoney(), before);
  // The cleared flag goes with a claim that can be tried again, as the second video below shows.
  // The cursor stays frozen all the same, so a retry is for the same multiplier.
  EXPECT_FALSE(bar->isRWClicked);
  const float frozen = bar->cursor->anchoredPosition().x;
  StepSeconds(1);
  EXPECT_EQ(bar->cursor->anchoredPosition().x, frozen);
  // The event name carries the multiplier that was under the cursor, here 3, even though the video
  // was skipped.
  EXPECT_EQ(analytics().names().back(), "ads_Claimx3");
  bar->ClaimMultiplier();  // another try plays another video
  EXPECT_EQ(ads().Count("ShowRewardedVideo"), 2);
  ads().EndRewarded(AdResult::Failed);
  screen->loseItContinueBtn->onClick.Invoke();
  Step();
  EXPECT_EQ(game::GameEconomy::PlayerMoney(), before + 21);
}

TEST_F(LevelEndUITest, WithAdsOffTheClaimIsGrantedWithoutAVideo) {
  game::RWManager::SetIsAdsEnable(false);
  StartLevel();
  Win(3, 2, 1);
  SweepTo(2);
  const int before = game::GameEconomy::PlayerMoney();
  bar->ClaimMultiplier();
  // No frame is stepped between claim and check: with ads off the reward is paid within the call,
  // 21 x 2 = 42.
  EXPECT_EQ(game::GameEconomy::PlayerMoney(), before + 42);
  EXPECT_EQ(ads().Count("ShowRewardedVideo"), 0);
}

TEST_F(LevelEndUITest, AFallenTownIsAnnouncedBeforeTheBoard) {
  PlayerPrefKeys::SetDestroyedTownCount(4);
  StartLevel();
  screen->doesDestroyedTownShow = true;
  screen->townName = "Oakridge";
  screen->SetKillStats(1, 0, 0);
  game::UIManager::Instance()->SuccessGame();
  StepSeconds(0.3);
  EXPECT_FALSE(screen->destroyedTown->gameObject().activeSelf());
  StepSeconds(0.2);
  EXPECT_TRUE(screen->destroyedTown->gameObject().activeSelf());
  EXPECT_EQ(screen->destroyedTown->gameObject().GetComponentInChildren<engine::Label>(true)->text, "Oakridge");
  // The city counted the town when it fell; the screen only tells.
  EXPECT_EQ(PlayerPrefKeys::DestroyedTownCount(), 4);
  const std::vector<std::string> events = analytics().names();
  EXPECT_EQ(std::count(events.begin(), events.end(), "Town_5_Completed"), 0);
  StepSeconds(2.9);
  EXPECT_FALSE(screen->panel->gameObject().activeSelf());
  StepSeconds(0.2);
  EXPECT_TRUE(screen->panel->gameObject().activeSelf());
  EXPECT_FALSE(screen->destroyedTown->gameObject().activeSelf());
}

TEST_F(LevelEndUITest, AStandingTownSendsNoEvent) {
  StartLevel();
  Win(1, 0, 0);
  EXPECT_EQ(PlayerPrefKeys::DestroyedTownCount(), 0);
  // rfind with position 0 can match at the start alone, so npos means the name does not begin with
  // "Town_".
  for (const std::string& name : analytics().names()) EXPECT_EQ(name.rfind("Town_", 0), std::string::npos) << name;
}

// Where the cursor stands decides the pay: zone edges belong to no zone.
TEST_F(LevelEndUITest, ZoneUnderTheCursorAndItsPayout) {
  StartLevel();
  Win(3, 2, 1);
  // Ends the sweep, so the cursor stands just where each case puts it.
  bar->StopMovement();
  // A multiplier of 1 means that no zone holds the cursor: at -56, between the 5 and the 3 on its
  // left, and at 280 and 300, past the 2 on the right.
  const struct {
    float x;
    float multiplier;
  } cases[] = {{0, 5}, {-56, 1}, {-100, 3}, {-200, 2}, {100, 3}, {250, 2}, {280, 1}, {300, 1}};
  for (const auto& c : cases) {
    bar->cursor->SetAnchoredPosition({c.x, game::ClaimBar::kCursorY});
    EXPECT_EQ(bar->FindMultiplier(), c.multiplier) << c.x;
  }
}

// The screen opens with its highlights at rest: only the zone under the cursor grows in, and
// the zones the first sweep has not reached yet show nothing.
TEST_F(LevelEndUITest, TheHighlightsStartAtRestAsTheScreenOpens) {
  StartLevel();
  screen->SetKillStats(3, 2, 1);
  game::UIManager::Instance()->SuccessGame();
  for (int i = 0; i < 300 && !bar->gameObject().activeInHierarchy(); ++i) Step();
  ASSERT_TRUE(bar->gameObject().activeInHierarchy());
  auto scale = [&](size_t zone) { return bar->claimBars[zone].target->transform().localScale().x; };
  ASSERT_EQ(bar->claimBars.size(), 5u);
  // The first leg runs from the middle to the right: the left zones stay dark all along.
  for (double t = 0; t < bar->duration / 2; t += 1.0 / 60) {
    for (size_t zone : {0u, 1u}) ASSERT_EQ(scale(zone), 0) << "zone " << zone << " at " << t << " s";
    if (t < 0.05) {
      for (size_t zone : {3u, 4u}) EXPECT_LT(scale(zone), 0.3f) << "zone " << zone << " at " << t << " s";
    }
    Step();
  }
}

// The claim's amount is on show only once it is known: from the first frame the button can be
// seen it reads what the zone under the cursor pays for 21, never 0.
TEST_F(LevelEndUITest, TheClaimNeverShowsAnAmountOfZero) {
  StartLevel();
  screen->SetKillStats(3, 2, 1);
  game::UIManager::Instance()->SuccessGame();
  int shown = 0;
  for (double t = 0; t < 3; t += 1.0 / 60) {
    Step();
    if (!bar->claimBtn->gameObject().activeInHierarchy() || bar->claimBtn->transform().lossyScale().x < 0.01f) continue;
    ++shown;
    const std::string amount = bar->claimMoneyText->text;
    EXPECT_TRUE(amount == "42" || amount == "63" || amount == "105") << amount << " at " << t << " s";
  }
  EXPECT_GT(shown, 60);
}

// The big tag follows the arrow: entering a zone, its tag is the largest within three frames,
// and two tags stand at a readable size together for one frame at most.
TEST_F(LevelEndUITest, OneTagAtATimeFollowsTheArrow) {
  StartLevel();
  Win(3, 2, 1);
  int lagging = 0, worstLag = 0, together = 0, worstTogether = 0;
  for (int frame = 0; frame < 6 * 60; ++frame) {
    Step();
    const float x = bar->cursor->anchoredPosition().x;
    const game::ClaimData* under = nullptr;
    const game::ClaimData* largest = nullptr;
    int readable = 0;
    for (const game::ClaimData& zone : bar->claimBars) {
      const float scale = zone.target->transform().localScale().x;
      if (zone.Contains(x)) under = &zone;
      if (!largest || scale > largest->target->transform().localScale().x) largest = &zone;
      if (scale > 0.3f) ++readable;
    }
    lagging = under && largest != under ? lagging + 1 : 0;
    worstLag = std::max(worstLag, lagging);
    together = readable > 1 ? together + 1 : 0;
    worstTogether = std::max(worstTogether, together);
  }
  EXPECT_LE(worstLag, 3);
  EXPECT_LE(worstTogether, 1);
}

}  // namespace

namespace {

class UIManagerScreensTest : public testing_support::EngineFixture {};

TEST_F(UIManagerScreensTest, AnEmptyUIManagerNamesEachMissingScreen) {
  auto* ui = engine::GameObject::Create("UI")->AddComponent<game::UIManager>();
  EXPECT_EQ(ui->GetLevelEndUI(), nullptr);
  EXPECT_EQ(ui->GetCurrencyUI(), nullptr);
  EXPECT_TRUE(log().Contains("LevelEndUI missing !"));
  EXPECT_TRUE(log().Contains("CurrencyUI missing !"));
  // Without a counter a gain is booked straight into the balance.
  const int before = game::GameEconomy::PlayerMoney();
  ui->AddMoney(7);
  EXPECT_EQ(game::GameEconomy::PlayerMoney(), before + 7);
}

}  // namespace
