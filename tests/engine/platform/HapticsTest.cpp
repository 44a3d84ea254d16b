/*
 * Checks the haptics backends and how an engine picks one. The recording backend keeps requests as
 * a list that tests can read, the desktop one also logs them, and Haptics::backend() leads to the
 * backend of the engine in use.
 */
#include <gtest/gtest.h>

#include "engine/platform/DesktopHaptics.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/RecordingHaptics.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using namespace engine;

class HapticsTest : public testing_support::EngineFixture {};

TEST_F(HapticsTest, TheRecordingBackendKeepsEveryRequestInOrder) {
  RecordingHaptics r;
  r.Initialize();
  r.PlayImpact(4);
  r.PlayPattern("{}", 5);
  r.StartContinuous(0.5f, 0.25f, 2, 9);
  r.StopContinuous();
  r.Release();
  ASSERT_EQ(r.calls().size(), 6u);
  EXPECT_EQ(r.impacts(), std::vector<int>{4});
  EXPECT_EQ(r.calls()[2].text, "{}");
  EXPECT_EQ(r.calls()[2].pattern, 5);
  EXPECT_FLOAT_EQ(r.calls()[3].sharpness, 0.25f);
  EXPECT_EQ(r.calls()[5].kind, HapticCall::Kind::Release);
}

TEST_F(HapticsTest, ALongRunKeepsOnlyTheLatestRequestsInOrder) {
  RecordingHaptics r;
  for (int i = 0; i < 5000; ++i) r.PlayImpact(i);
  const std::vector<int> kept = r.impacts();
  // Only bounds are checked, as the number kept may lie anywhere from half the cap to the cap.
  ASSERT_LE(kept.size(), RecordingHaptics::kKeptCalls);
  ASSERT_GE(kept.size(), RecordingHaptics::kKeptCalls / 2);
  // With n kept, the first must be 5000 - n and the last 4999, with no gaps.
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i], 5000 - static_cast<int>(kept.size() - i));
}

TEST_F(HapticsTest, TheDesktopBackendLogsWhatAPhoneWouldFeel) {
  DesktopHaptics d;
  d.PlayImpact(6);
  d.StartContinuous(1, 0.5f, 2, 9);
  EXPECT_TRUE(log().Contains("Haptics: impact 6"));
  EXPECT_TRUE(log().Contains("Haptics: continuous intensity 1 sharpness 0.5 for 2 s"));
  EXPECT_EQ(d.impacts(), std::vector<int>{6});
}

TEST_F(HapticsTest, AnEngineUsesTheHapticsItIsGivenOrItsOwnDesktopOnes) {
  EXPECT_EQ(&Haptics::backend(), &haptics());
  {
    // No haptics are passed in, so this engine makes its own; when it goes at the end of the
    // scope, the fixture's backend is current again.
    Engine bare(testing_support::HeadlessSettings(), std::make_unique<ManualClock>());
    HapticsBackend& standIn = Haptics::backend();
    EXPECT_NE(dynamic_cast<DesktopHaptics*>(&standIn), nullptr);
    EXPECT_EQ(&Haptics::backend(), &standIn);
  }
  EXPECT_EQ(&Haptics::backend(), &haptics());
}

}  // namespace
