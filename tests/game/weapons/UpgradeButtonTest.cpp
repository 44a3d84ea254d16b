/*
 * Drives the fire-rate and burst upgrade buttons through real purchases and rewarded videos, then
 * checks money, stored levels, labels and overlays. Each test fills the store through StartLevel,
 * which goes through the splash to the level and finds both buttons there. The fixture swaps the
 * price resource for short known lists, so prices can be worked out by hand: a level is the index
 * into its list, and past the end maxPrice applies. Money and levels are read back from the
 * store-backed classes, the live levels from WeaponValues.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/core/ButtonPrice.h"
#include "game/core/GameEconomy.h"
#include "game/core/Manager.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/framework/BetterButton.h"
#include "game/services/RWManager.h"
#include "game/ui/SpinnerBtn.h"
#include "game/weapons/BulletBurstUpgradeButton.h"
#include "game/weapons/FireRateUpgradeButton.h"
#include "game/weapons/WeaponInformation.h"
#include "game/weapons/WeaponValues.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/StoreCommits.h"

namespace {

using engine::AdResult;
using game::GameEconomy;
using game::PlayerPrefKeys;
using game::RewardType;

// The start screen of a real level, reached from the splash, with its two buttons.
class UpgradeButtonTest : public testing_support::EngineFixture {
 protected:
  // The price resource is edited in place, before StartLevel creates the buttons that read it; the
  // original values are kept for TearDown.
  void SetUp() override {
    prices = engine::Resources::Load<game::ButtonPrice>("ButtonPrice");
    ASSERT_NE(prices, nullptr);
    savedLeft = prices->buttonPriceListLeft;
    savedRight = prices->buttonPriceListRight;
    savedMax = prices->maxPrice;
    prices->buttonPriceListLeft = {10, 20, 30, 40, 50};
    prices->buttonPriceListRight = {15, 25};
    prices->maxPrice = 99;
  }
  // Puts the resource's own prices back so the short lists don't reach whatever uses it next. The
  // engine is still alive here, as the fixture's destructor runs later.
  void TearDown() override {
    prices->buttonPriceListLeft = savedLeft;
    prices->buttonPriceListRight = savedRight;
    prices->maxPrice = savedMax;
  }
  // Levels and money go into the store before the scene loads, because the level reads them as it
  // starts. The money is added to the balance, which is zero in a fresh in-memory store. A failed
  // ASSERT in here returns from this helper only, and the calling test runs on.
  void StartLevel(int money, int fireRate = 0, int burst = 0) {
    PlayerPrefKeys::SetCurrentLevel(3);
    PlayerPrefKeys::SetCurrentFireRateLevel(fireRate);
    PlayerPrefKeys::SetCurrentBulletBurstLevel(burst);
    GameEconomy::AdjustPlayerMoney(money);
    ASSERT_TRUE(engine().scenes().LoadScene("Splash"));
    // Gives the splash time to hand over to the level; the buttons don't exist before that.
    StepSeconds(2.3);
    fire = engine::FindObjectOfType<game::FireRateUpgradeButton>();
    burstButton = engine::FindObjectOfType<game::BulletBurstUpgradeButton>();
    ASSERT_NE(fire, nullptr);
    ASSERT_NE(burstButton, nullptr);
  }
  // The overlay is up when the button can't be bought, either for lack of money or at the top
  // level.
  bool Overlay(game::WeaponUpgradeButton* b) { return b->notAvaliableImage->gameObject().activeSelf(); }

  game::ButtonPrice* prices = nullptr;
  std::vector<int32_t> savedLeft, savedRight;
  int32_t savedMax = 0;
  game::FireRateUpgradeButton* fire = nullptr;
  game::BulletBurstUpgradeButton* burstButton = nullptr;
};

// The price of each level: its list entry, maxPrice past the end; the labels follow.
TEST_F(UpgradeButtonTest, PriceListSteps) {
  struct Case {
    int fireRate, burst;
    int fireCost, burstCost;
    const char* fireLevel;
    const char* burstLevel;
  };
  // Fire level 3 reads entry 3, which is 40, and burst level 1 reads 25. Fire level 5 and burst
  // level 2 are one past their lists and cost 99. Labels count from one, so level 3 shows as 4 ->
  // 5, and the burst label ends in a space that the comparison needs.
  const Case cases[] = {
      {0, 0, 10, 15, "LEVEL 1 -> 2", "LEVEL 1 -> 2 "},
      {3, 1, 40, 25, "LEVEL 4 -> 5", "LEVEL 2 -> 3 "},
      {5, 2, 99, 99, "LEVEL 6 -> 7", "LEVEL 3 -> 4 "},
      {9, 7, 99, 99, "LEVEL 10 -> 11", "LEVEL 8 -> 9 "},
  };
  StartLevel(0);
  for (const Case& c : cases) {
    // The buttons take the level from WeaponValues, so setting it and refreshing is enough; the
    // store is not touched.
    game::WeaponValues::FireRateLevel = c.fireRate;
    game::WeaponValues::BulletBurstLevel = c.burst;
    fire->SetButtonProperty();
    burstButton->SetButtonProperty();
    EXPECT_EQ(fire->costText->text, std::to_string(c.fireCost)) << c.fireRate;
    EXPECT_EQ(burstButton->costText->text, std::to_string(c.burstCost)) << c.burst;
    EXPECT_EQ(fire->levelText->text, c.fireLevel);
    EXPECT_EQ(burstButton->levelText->text, c.burstLevel);
    EXPECT_EQ(fire->propertyText->text, "FIRE RATE");
    EXPECT_EQ(burstButton->propertyText->text, "BURST");
  }
}

TEST_F(UpgradeButtonTest, APurchasePaysStoresAndRefreshesBothButtons) {
  StartLevel(30);  // fire rate costs 10, burst 15
  EXPECT_FALSE(Overlay(fire));
  EXPECT_FALSE(Overlay(burstButton));
  fire->UpgradeProperty();
  EXPECT_EQ(GameEconomy::PlayerMoney(), 20);
  EXPECT_EQ(game::WeaponValues::FireRateLevel, 1);
  EXPECT_EQ(PlayerPrefKeys::CurrentFireRateLevel(), 1);
  EXPECT_EQ(fire->costText->text, "20");
  fire->UpgradeProperty();  // exactly the money: bought
  EXPECT_EQ(GameEconomy::PlayerMoney(), 0);
  EXPECT_EQ(PlayerPrefKeys::CurrentFireRateLevel(), 2);
  // With no money left, neither the next fire rate at 30 nor the burst at 15 can be paid.
  EXPECT_TRUE(Overlay(fire));
  EXPECT_TRUE(Overlay(burstButton)) << "the other button refreshed after the purchase";
  fire->UpgradeProperty();  // not enough: nothing happens
  EXPECT_EQ(PlayerPrefKeys::CurrentFireRateLevel(), 2);
  EXPECT_EQ(GameEconomy::PlayerMoney(), 0);
}

// Stopped at any moment, the store holds the price and the level it bought, or neither.
TEST_F(UpgradeButtonTest, APurchaseReachesTheStoreInOneCommit) {
  StartLevel(30);
  // Made after StartLevel, so the writes that set up the level are not among the recorded commits.
  testing_support::StoreCommits commits(store());
  fire->UpgradeProperty();
  // A purchase saves all three levels along with the money, not just the level that was bought.
  const std::set<std::string> purchase = {"PlayerMoney", "CurrentFireRateLevel", "CurrentBulletBurstLevel",
                                          "CurrentBulletCaliberLevel"};
  // The expected list has one element, so a second commit fails the test even if it writes the
  // same keys.
  EXPECT_EQ(commits.commits(), std::vector<std::set<std::string>>{purchase});
}

TEST_F(UpgradeButtonTest, PastTheListEveryLevelCostsMaxPrice) {
  // The burst list has entries for levels 0 and 1 only, so a start at level 2 is already past it.
  // Two purchases reach level 4 and leave 500 - 198 = 302.
  StartLevel(500, 0, 2);
  EXPECT_EQ(burstButton->upgradeCost, 99);
  burstButton->UpgradeProperty();
  burstButton->UpgradeProperty();
  EXPECT_EQ(PlayerPrefKeys::CurrentBulletBurstLevel(), 4);
  EXPECT_EQ(GameEconomy::PlayerMoney(), 500 - 2 * 99);
}

// At the highest level a button sells, a press takes nothing and gives nothing; one below
// it, the last purchase goes through and the button then says so.
TEST_F(UpgradeButtonTest, AtTheTopLevelNothingIsSoldForMoneyOrForAVideo) {
  const int topFire = game::WeaponInformation::kMaxFireRateLevel;
  const int topBurst = game::WeaponInformation::kMaxBulletBurstLevel;
  // Fire rate starts one below its top and burst at its top, so one scene covers both the last
  // sale and the refusal.
  StartLevel(1000, topFire - 1, topBurst);
  EXPECT_EQ(burstButton->costText->text, "MAX");
  // At the top the label names a single level, without an arrow to a next one.
  EXPECT_EQ(burstButton->levelText->text, "LEVEL " + std::to_string(topBurst + 1));
  EXPECT_TRUE(Overlay(burstButton));
  EXPECT_FALSE(burstButton->betterButton->gameObject().activeSelf());
  burstButton->UpgradeProperty();
  EXPECT_EQ(GameEconomy::PlayerMoney(), 1000);
  EXPECT_EQ(PlayerPrefKeys::CurrentBulletBurstLevel(), topBurst);
  // A video asked for before the top was reached pays nothing past it.
  burstButton->GiveReward(engine::AdResult::Finished, game::RewardType::IdleBurstButton);
  // The reward path checks the top level for itself, since it does not go through
  // UpgradeProperty's price.
  EXPECT_EQ(game::WeaponValues::BulletBurstLevel, topBurst);

  EXPECT_EQ(fire->costText->text, "99");
  fire->UpgradeProperty();
  EXPECT_EQ(GameEconomy::PlayerMoney(), 1000 - 99);
  EXPECT_EQ(PlayerPrefKeys::CurrentFireRateLevel(), topFire);
  EXPECT_EQ(fire->costText->text, "MAX");
  fire->UpgradeProperty();
  EXPECT_EQ(GameEconomy::PlayerMoney(), 1000 - 99);
  EXPECT_EQ(PlayerPrefKeys::CurrentFireRateLevel(), topFire);
  // The top level must leave a positive fire interval; at zero the weapon would fire a volley
  // every frame.
  EXPECT_GT(game::WeaponInformation::FireRateForLevel(topFire), 0.0f);
}

// The free-upgrade control waits behind a turning spinner until a video is ready: no press,
// no ad icon; once one is, the spinner goes and the control can be pressed.
TEST_F(UpgradeButtonTest, TheVideoControlWaitsBehindASpinnerUntilAVideoIsReady) {
  // Set before the level starts, so the control comes up in its waiting state.
  ads().rewardedAvailable = false;
  StartLevel(0);
  game::SpinnerBtn* spinner = fire->spinner.get();
  ASSERT_NE(spinner, nullptr);
  game::BetterButton* video = spinner->targetBtn.get();
  ASSERT_NE(video, nullptr);
  // Copied before the wait, to compare with the rotation one second later.
  const glm::quat before = spinner->transform().localRotation();
  StepSeconds(1);
  EXPECT_TRUE(spinner->gameObject().activeSelf());
  EXPECT_FALSE(video->interactable());
  EXPECT_FALSE(spinner->adsIcon->activeSelf());
  EXPECT_NE(spinner->transform().localRotation(), before);  // it turns
  ads().rewardedAvailable = true;
  // The control notices the video by itself while frames run, within a quarter of a second and
  // without a press.
  StepSeconds(0.25);
  EXPECT_FALSE(spinner->gameObject().activeSelf());
  EXPECT_TRUE(video->interactable());
  EXPECT_TRUE(spinner->adsIcon->activeSelf());
}

TEST_F(UpgradeButtonTest, AWatchedVideoUpgradesForFree) {
  StartLevel(0);
  burstButton->RWClicked();
  burstButton->RWClicked();  // pending: ignored
  EXPECT_EQ(ads().Count("ShowRewardedVideo"), 1);
  // The burst request is still open when this one is made, and the result that follows goes to the
  // later request.
  fire->RWClicked();
  ads().EndRewarded(AdResult::Finished);  // the last request: the fire-rate one
  EXPECT_EQ(PlayerPrefKeys::CurrentFireRateLevel(), 1);
  EXPECT_EQ(PlayerPrefKeys::CurrentBulletBurstLevel(), 0);
  EXPECT_FALSE(fire->isRewardedClicked);
  EXPECT_TRUE(burstButton->isRewardedClicked) << "another button's result leaves it pending";
  EXPECT_EQ(GameEconomy::PlayerMoney(), 0);
  // Cleared by hand, because a pending button ignores presses and the skip below could not be
  // tested.
  burstButton->isRewardedClicked = false;
  burstButton->RWClicked();
  ads().EndRewarded(AdResult::Skipped);
  EXPECT_EQ(PlayerPrefKeys::CurrentBulletBurstLevel(), 0);
  EXPECT_FALSE(burstButton->isRewardedClicked) << "a skip lets the player ask again";
}

TEST_F(UpgradeButtonTest, WithAdsOffTheRewardedUpgradeIsGrantedAtOnce) {
  // Switched off before the level loads; the press then grants the level directly, with no video
  // shown.
  game::RWManager::SetIsAdsEnable(false);
  StartLevel(0);
  burstButton->RWClicked();
  EXPECT_EQ(PlayerPrefKeys::CurrentBulletBurstLevel(), 1);
  EXPECT_EQ(ads().Count("ShowRewardedVideo"), 0);
}

}  // namespace
