/*
 * Plays simulated ads through the engine's frame loop and checks what the ad network reports. A
 * Show call puts up a card, stepped time plays it, and an injected pointer press on its close
 * button ends it. The fixture subscribes to the network's events and stores what it hears in its
 * own fields, which the tests then compare. The fill mode decides whether an ad is available and
 * how it ends.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/SimulatedAds.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class SimulatedAdsTest : public testing_support::EngineFixture {
 protected:
  SimulatedAdsTest() {
    network.onRewardedResult.Add([this](AdResult r) { result = r; });
    network.onInterstitialClosed.Add([this] { ++closed; });
    network.onImpression.Add([this](const AdImpression& i) { units.push_back(i.adUnit); });
  }
  // Presses the card's close button as a finger would.
  void PressClose() {
    // A failed ASSERT returns from this helper only, so the calling test goes on to its own
    // checks.
    ASSERT_NE(network.card(), nullptr);
    Button* close = network.card()->closeButton();
    ASSERT_TRUE(close->gameObject().activeInHierarchy());
    glm::vec3 c[4];
    RectTransform::Of(close->gameObject())->GetWorldCorners(c);
    // Corners 0 and 2 are opposite, so their average is the button's centre. Pointer input counts
    // y from the other edge, hence the flip: on a 960 high screen a centre at y 900 is pressed at
    // 60.
    glm::vec2 window((c[0].x + c[2].x) / 2, Input::ScreenSize().y - (c[0].y + c[2].y) / 2);
    Input::Get().Inject(PointerPhase::Down, window);
    // Press and release go in on separate frames, so the button sees a down before the up.
    Step();
    Input::Get().Inject(PointerPhase::Up, window);
    Step(2);
  }

  SimulatedAds network;
  // Empty until a result is heard, which tells "nothing reported yet" apart from each AdResult.
  std::optional<AdResult> result;
  int closed = 0;
  std::vector<std::string> units;
};

TEST_F(SimulatedAdsTest, ARewardedVideoWatchedToTheEndFinishes) {
  network.ShowRewardedVideo();
  ASSERT_NE(network.card(), nullptr);
  EXPECT_FALSE(network.IsRewardedVideoAvailable()) << "one ad at a time";
  StepSeconds(5.1);
  EXPECT_TRUE(network.card()->watched());
  // Watching to the end reports nothing by itself; the result comes only with the close.
  EXPECT_FALSE(result);
  PressClose();
  EXPECT_EQ(result, AdResult::Finished);
  EXPECT_EQ(network.card(), nullptr);
  EXPECT_EQ(units, std::vector<std::string>{"RewardedVideo"});
  EXPECT_TRUE(network.IsRewardedVideoAvailable());
}

TEST_F(SimulatedAdsTest, ClosingAVideoEarlyIsASkip) {
  network.ShowRewardedVideo();
  StepSeconds(2);
  PressClose();
  EXPECT_EQ(result, AdResult::Skipped);
}

TEST_F(SimulatedAdsTest, AnInterstitialClosesOnlyOnceItHasPlayed) {
  network.ShowInterstitial();
  ASSERT_NE(network.card(), nullptr);
  Step();
  EXPECT_FALSE(network.card()->closeButton()->gameObject().activeSelf());
  // Calling Close directly gets past the hidden button, and the card must still refuse while it
  // plays.
  network.card()->Close();
  EXPECT_EQ(closed, 0);
  StepSeconds(3.1);
  PressClose();
  EXPECT_EQ(closed, 1);
}

// What each fill does with a rewarded video, an interstitial and the banner.
TEST_F(SimulatedAdsTest, FillModes) {
  struct Case {
    AdFill fill;
    bool available;
    // Empty means no result yet: with a plain fill the card is still playing after two seconds.
    std::optional<AdResult> afterTwoSeconds;
    bool bannerLoads;
  };
  const Case cases[] = {
      {AdFill::Fill, true, std::nullopt, true},
      {AdFill::NoFill, false, AdResult::Failed, false},
      {AdFill::Skip, true, AdResult::Skipped, true},
      {AdFill::Fail, true, AdResult::Failed, true},
  };
  for (const Case& c : cases) {
    SimulatedAds ads;
    ads.fill = c.fill;
    std::optional<AdResult> heard;
    bool loaded = false, failed = false;
    ads.onRewardedResult.Add([&](AdResult r) { heard = r; });
    ads.onAdLoaded.Add([&] { loaded = true; });
    ads.onAdFailed.Add([&](const std::string&, const std::string&) { failed = true; });
    EXPECT_EQ(ads.IsRewardedVideoAvailable(), c.available) << EnumName(c.fill);
    EXPECT_EQ(ads.IsInterstitialReady(), c.available) << EnumName(c.fill);
    ads.ShowRewardedVideo();
    StepSeconds(2);
    EXPECT_EQ(heard, c.afterTwoSeconds) << EnumName(c.fill);
    ads.LoadBanner();
    // No frame is stepped after LoadBanner, so its event must fire within the call.
    EXPECT_EQ(loaded, c.bannerLoads) << EnumName(c.fill);
    EXPECT_EQ(failed, !c.bannerLoads) << EnumName(c.fill);
    // A plain fill still has its card up here. It is destroyed, and a frame run, while this
    // round's ads object and the locals its callbacks write to still exist.
    if (AdCard* card = ads.card()) Object::Destroy(&card->gameObject());
    Step();
  }
}

TEST_F(SimulatedAdsTest, FillNamesParse) {
  EXPECT_EQ(ParseAdFill("nofill"), AdFill::NoFill);
  EXPECT_EQ(ParseAdFill("skip"), AdFill::Skip);
  EXPECT_EQ(ParseAdFill("always"), std::nullopt);
}

TEST_F(SimulatedAdsTest, TheCardSurvivesASceneLoad) {
  network.ShowInterstitial();
  ASSERT_TRUE(engine().scenes().LoadScene("Loading"));
  Step();
  EXPECT_NE(network.card(), nullptr);
}

}  // namespace
