/*
 * Raises the ad network's impression event by hand and checks what ControllerAdAnalytics passes on
 * to analytics. The component is added and stepped before the event is raised, so its listener is
 * in place by then.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/services/ControllerAdAnalytics.h"
#include "tests/support/EngineFixture.h"

namespace {

class AdImpressionTest : public testing_support::EngineFixture {};

// Every ad shown is told to analytics twice, as "ad_impression" and
// "custom_ad_impression", with the network's figures; after the listener is gone, no more.
TEST_F(AdImpressionTest, EachImpressionIsReportedTwiceWithItsFigures) {
  engine::GameObject* go = engine::GameObject::Create("AdAnalytics");
  go->AddComponent<game::ControllerAdAnalytics>();
  Step();
  // Drops whatever the start-up sent, so the exact list of names below covers this one impression.
  analytics().events.clear();
  ads().onImpression.Invoke(engine::AdImpression{"SimNet", "RewardedVideo", "rv_main", 0.0125, "estimated"});
  ASSERT_EQ(analytics().names(), (std::vector<std::string>{"ad_impression", "custom_ad_impression"}));
  for (const engine::AnalyticsEvent& e : analytics().events) {
    EXPECT_EQ(e.params["ad_source"], "SimNet");
    EXPECT_EQ(e.params["ad_unit_name"], "RewardedVideo");
    EXPECT_EQ(e.params["ad_format"], "rv_main");
    EXPECT_DOUBLE_EQ(e.params["value"].get<double>(), 0.0125);
    EXPECT_EQ(e.params["currency"], "USD");
    EXPECT_EQ(e.params["precision"], "estimated");
    EXPECT_EQ(e.level, -1);
  }
  // Destroying the object must also take its listener off the event: the Banner impression that
  // follows leaves the count at two.
  engine().DestroyImmediate(go);
  ads().onImpression.Invoke(engine::AdImpression{"SimNet", "Banner", "b", 0.001, "exact"});
  EXPECT_EQ(analytics().events.size(), 2u);
}

}  // namespace
