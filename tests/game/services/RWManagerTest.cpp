/*
 * Exercises RWManager against the fixture's ad network: when an interstitial may show, what a
 * rewarded request reports, when the banner appears and how the ads switch is stored. The
 * constructor builds the manager and records each rewarded result, and a test then plays the
 * network's part by closing an interstitial, ending a video or raising the loaded event. Time
 * passes through stepped seconds, which the interstitial clock and the banner delay follow. The
 * level gate, the switch and the game-loaded flag are static on RWManager, so they are set outside
 * any one manager object.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/services/RWManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::AdResult;
using game::RewardType;
using game::RWManager;

class RWManagerTest : public testing_support::EngineFixture {
 protected:
  RWManagerTest() {
    // With 3 here, winning level 2 stores CurrentLevel 3 and is refused, while winning level 3
    // stores 4 and passes.
    RWManager::interStartLevel = 3;
    manager = engine::GameObject::Create("Ads")->AddComponent<RWManager>();
    manager->OnRewardedAdResultCallback.Add([this](AdResult r, RewardType t) { results.emplace_back(r, t); });
    Step();  // the start-up subscribes and starts the network
  }

  // Wins a level: CurrentLevel is the level that comes next.
  bool InterstitialAfterWinning(int level) {
    game::PlayerPrefKeys::SetCurrentLevel(level + 1);
    // Comparing the count before and after isolates this request from the interstitials that
    // earlier cases showed.
    const int before = ads().Count("ShowInterstitial");
    manager->ShowInterstitial();
    return ads().Count("ShowInterstitial") > before;
  }

  RWManager* manager = nullptr;
  std::vector<std::pair<AdResult, RewardType>> results;
};

TEST_F(RWManagerTest, StartsTheNetworkWithItsKey) {
  // The key is part of the recorded call, so a count of 1 proves both that the network started
  // once and that it got this key.
  EXPECT_EQ(ads().Count("Initialize " + manager->appKey), 1);
  EXPECT_EQ(manager->appKey.size(), 9u);
}

// The level gate, the time gate (counted from the close) and the switch, in one run.
TEST_F(RWManagerTest, InterstitialGates) {
  struct Case {
    const char* what;
    int wonLevel;
    double secondsBefore;  // since the last step
    bool adsOn;
    bool ready;
    bool shows;
  };
  // The cases share one manager and one clock, so their order matters. The refusal at 20 s does
  // not restart the clock: 20 more seconds make 40 and the next one shows. The 40 s stepped in the
  // "ads off" case still count two cases later, where no further time passes.
  const Case cases[] = {
      {"level 3 is within the level gate", 2, 0, true, true, false},
      {"level 4 gets the first one", 3, 0, true, true, true},
      {"20 s after its close: too soon", 4, 20, true, true, false},
      {"40 s after its close", 5, 20, true, true, true},
      {"ads off: never", 6, 40, false, true, false},
      {"not ready: skipped", 7, 0, true, false, false},
      {"not ready did not reset the clock", 8, 0, true, true, true},
  };
  for (const Case& c : cases) {
    StepSeconds(c.secondsBefore);
    RWManager::SetIsAdsEnable(c.adsOn);
    ads().interstitialReady = c.ready;
    EXPECT_EQ(InterstitialAfterWinning(c.wonLevel), c.shows) << c.what;
    // The wait is measured from this close, so without it the later time cases would have no
    // starting point.
    if (c.shows) ads().CloseInterstitial();
  }
}

// A finished rewarded video restarts the same clock as a closed interstitial: 10 s after it the
// request is refused, at 10 + 25 = 35 s it shows.
TEST_F(RWManagerTest, AFinishedVideoHoldsBackTheNextInterstitial) {
  bool shown = false;
  manager->ShowRewarded(RewardType::Claimx3, shown);
  ads().EndRewarded(AdResult::Finished);
  StepSeconds(10);
  EXPECT_FALSE(InterstitialAfterWinning(5));
  StepSeconds(25);
  EXPECT_TRUE(InterstitialAfterWinning(6));
}

// Every request hears one result with its own purpose; unfinished ones are reported.
TEST_F(RWManagerTest, RewardedResultsPerPurpose) {
  struct Case {
    RewardType type;
    bool adsOn;
    bool available;
    std::optional<AdResult> networkResult;  // the video's end, when one plays
    AdResult heard;
    bool exists;
    const char* event;  // analytics, "" for none
  };
  // With ads off the request is granted as Finished without a video. With ads on but no video
  // available it fails at once, exists comes back false and no event is sent, whereas a video that
  // was skipped or failed is reported as "ads_" plus the purpose.
  const Case cases[] = {
      {RewardType::Claimx3, true, true, AdResult::Finished, AdResult::Finished, true, ""},
      {RewardType::Claimx3, true, true, AdResult::Skipped, AdResult::Skipped, true, "ads_Claimx3"},
      {RewardType::IdleBurstButton, true, true, AdResult::Skipped, AdResult::Skipped, true, "ads_IdleBurstButton"},
      {RewardType::IdleFireRateButton, true, true, AdResult::Failed, AdResult::Failed, true, "ads_IdleFireRateButton"},
      {RewardType::IdleFireRateButton, true, false, std::nullopt, AdResult::Failed, false, ""},
      {RewardType::IdleBurstButton, false, true, std::nullopt, AdResult::Finished, true, ""},
  };
  for (const Case& c : cases) {
    results.clear();
    analytics().events.clear();
    RWManager::SetIsAdsEnable(c.adsOn);
    ads().rewardedAvailable = c.available;
    const int videos = ads().Count("ShowRewardedVideo");
    // Starts as the opposite of the expected value, so the check passes only if ShowRewarded
    // really writes it.
    bool exists = !c.exists;
    manager->ShowRewarded(c.type, exists);
    EXPECT_EQ(exists, c.exists);
    EXPECT_EQ(ads().Count("ShowRewardedVideo") - videos, c.networkResult ? 1 : 0);
    if (c.networkResult) ads().EndRewarded(*c.networkResult);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].first, c.heard);
    EXPECT_EQ(results[0].second, c.type);
    EXPECT_EQ(analytics().names(), std::string(c.event).empty() ? std::vector<std::string>{}
                                                                 : std::vector<std::string>{c.event});
    // The remembered purpose is cleared once the result is out, on the paths without a video too.
    EXPECT_EQ(manager->lastTriggeredRewardType, RewardType::None);
  }
}

// The manager remembers a single purpose, so the later request replaces the earlier one. The one
// result is then given as IdleBurstButton, and Claimx3 hears nothing.
TEST_F(RWManagerTest, ASecondRequestBeforeTheResultNamesTheResult) {
  bool shown = false;
  manager->ShowRewarded(RewardType::Claimx3, shown);
  manager->ShowRewarded(RewardType::IdleBurstButton, shown);
  ads().EndRewarded(AdResult::Finished);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].second, RewardType::IdleBurstButton);
  EXPECT_TRUE(log().Contains("(Monetization) --> Result: Finished, Type: IdleBurstButton"));
}

TEST_F(RWManagerTest, BannerShowsOnceLoadedAndTheGameHasLoaded) {
  StepSeconds(2.1);  // the banner is asked for 2 s after the network started
  EXPECT_EQ(ads().Count("LoadBanner"), 1);
  ads().onAdLoaded.Invoke();
  Step(3);
  // A loaded banner is not enough; it waits until isGameLoaded is set as well.
  EXPECT_EQ(ads().Count("ShowBanner"), 0);
  RWManager::isGameLoaded = true;
  Step(2);
  EXPECT_EQ(ads().Count("ShowBanner"), 1);
  ASSERT_TRUE(*RWManager::bannerCanvas);
  EXPECT_EQ((*RWManager::bannerCanvas)->name(), "BannerCanvas");
}

TEST_F(RWManagerTest, AdsSwitchIsStoredInverted) {
  EXPECT_TRUE(RWManager::IsAdsEnable());
  RWManager::SetIsAdsEnable(false);
  // The stored number means "ads off": 1 when disabled, 0 when enabled. The fallback of -1 would
  // show that nothing had been written.
  EXPECT_EQ(store().GetInt("IsAdsEnable", -1), 1);
  RWManager::SetIsAdsEnable(true);
  EXPECT_EQ(store().GetInt("IsAdsEnable", -1), 0);
}

}  // namespace
