/*
 * Checks the frame time readout: first the text it makes from a mean and a worst time in seconds,
 * then the live object. The live test creates the readout, steps a few frames to give it something
 * to measure, and loads another scene to see that it survives.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/tools/FrameTimeReadout.h"
#include "tests/support/EngineFixture.h"

namespace {

class FrameTimeReadoutTest : public testing_support::EngineFixture {
 protected:
  FrameTimeReadoutTest() { engine().scenes().RegisterScene("Linked", CITYSIEGE_FIXTURES_DIR "/scenes/Linked.json"); }
};

TEST(FrameTimeReadoutText, SaysTheMeanTheWorstAndTheRate) {
  struct Case {
    double mean, worst;
    // The rate is one over the mean: 0.05 s gives 50.0 ms and 20 fps. A mean of zero must read as
    // 0 fps instead of a division by zero.
    const char* text;
  } cases[] = {
      {1.0 / 60, 0.021, "16.7 ms (worst 21.0) 60 fps"},
      {0.05, 0.2, "50.0 ms (worst 200.0) 20 fps"},
      {0, 0, "0.0 ms (worst 0.0) 0 fps"},
  };
  for (const Case& c : cases) EXPECT_EQ(game::FrameTimeReadout::Describe(c.mean, c.worst), c.text);
}

// The readout draws over every screen, has a figure from its first measured frame on, and
// stays through a scene load.
TEST_F(FrameTimeReadoutTest, ShowsAFigureAtOnceOverEverythingAndOutlivesTheScene) {
  game::FrameTimeReadout* readout = game::FrameTimeReadout::Create();
  ASSERT_NE(readout, nullptr);
  auto* canvas = readout->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->screenSpace());
  EXPECT_GE(canvas->sortingOrder, 1004);  // the banner's
  ASSERT_NE(readout->label(), nullptr);
  Step(3);
  EXPECT_NE(readout->label()->text.find(" ms (worst "), std::string::npos) << readout->label()->text;
  // Held as a Ref so that the check after the load can ask whether the object still exists.
  engine::Ref<engine::GameObject> kept(&readout->gameObject());
  ASSERT_TRUE(engine().scenes().LoadScene("Linked"));
  Step(2);
  EXPECT_TRUE(kept);
  EXPECT_EQ(kept->scene(), &engine().scenes().persistentScene());
}

}  // namespace
