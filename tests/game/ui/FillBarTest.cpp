/*
 * Tests a bar that tweens an Image's fill amount towards value / maximum and raises OnComplete
 * when it is full. The fixture sets the image and colours before activation, because Setup reads
 * them then. Each test picks a maximum and direction with SetupFillBar, sets or adds a value, and
 * steps time in tenths of a second.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/FillBar.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class FillBarTest : public testing_support::EngineFixture {
 protected:
  FillBarTest() {
    Frames(1);
    GameObject* go = CreateUIObject("Bar");
    image = go->AddComponent<Image>();
    image->type = ImageType::Filled;
    // Deactivated before the bar is added, so the fields below are filled in when Setup runs.
    go->SetActive(false);
    bar = go->AddComponent<game::FillBar>();
    bar->fillImage = image;
    bar->startColor = {1, 0, 0, 1};
    bar->endColor = {0, 1, 0, 1};
    bar->OnComplete.Add([this] { ++completes; });
    go->SetActive(true);  // Setup runs when created
  }
  // A frame is 0.1 s, so five frames play a 0.5 s fill to its end.
  void Frames(int n) { engine().StepFrames(n, 0.1); }
  Image* image;
  game::FillBar* bar;
  int completes = 0;
};

TEST_F(FillBarTest, SetupColoursTheCornersAndShowsTheStart) {
  EXPECT_EQ(image->fillAmount, 0);
  EXPECT_EQ(image->material.GetColor("_TopLeftColor"), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(image->material.GetColor("_BottomLeftColor"), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(image->material.GetColor("_TopRightColor"), glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(image->material.GetColor("_BottomRightColor"), glm::vec4(0, 1, 0, 1));
}

TEST_F(FillBarTest, ChangesAddUpAndTheFullMarkCompletes) {
  bar->SetupFillBar(10, false);
  // ChangeFillBar adds to the current amount. 5 of 10 aims at 0.5, and two of five frames give 0.5
  // * 0.4 = 0.2; the second 5 reaches 10 and completes.
  bar->ChangeFillBar(5, 0.5f);
  Frames(2);
  EXPECT_NEAR(image->fillAmount, 0.2f, 1e-4);  // linear curve
  Frames(3);
  EXPECT_NEAR(image->fillAmount, 0.5f, 1e-4);
  EXPECT_EQ(completes, 0);
  bar->ChangeFillBar(5, 0.5f);
  Frames(5);
  EXPECT_NEAR(image->fillAmount, 1, 1e-4);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(bar->currentAmount, 10);
}

TEST_F(FillBarTest, ReverseRunEmptiesFromFull) {
  bar->SetupFillBar(10, true);
  EXPECT_EQ(image->fillAmount, 1);
  // In reverse the bar shows 1 - 2.5 / 10 = 0.75.
  bar->SetFillBar(2.5f, 1);
  Frames(10);
  EXPECT_NEAR(image->fillAmount, 0.75f, 1e-4);
}

TEST_F(FillBarTest, BeyondTheMaximumShowsFullAndCompletes) {
  bar->SetupFillBar(10, false);
  // 25 / 10 would be 2.5; the fill stops at 1 and still counts as complete.
  bar->SetFillBar(25, 0.2f);
  Frames(2);
  EXPECT_EQ(image->fillAmount, 1);
  EXPECT_EQ(completes, 1);
}

TEST_F(FillBarTest, ANewValueCompletesTheRunningFillFirst) {
  bar->SetupFillBar(10, false);
  bar->SetFillBar(10, 1);
  Frames(2);
  bar->SetFillBar(4, 1);  // the first jumps to full and raises OnComplete, then the second runs
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(image->fillAmount, 1);
  Frames(10);
  EXPECT_NEAR(image->fillAmount, 0.4f, 1e-4);
  EXPECT_EQ(completes, 1);
}

TEST_F(FillBarTest, ZeroMaximumIgnoresValuesAndNoImageIsHarmless) {
  bar->SetupFillBar(0, false);
  // A maximum of 0 would mean dividing by zero, so the value is ignored and no tween starts.
  bar->SetFillBar(3, 0.1f);
  Frames(3);
  EXPECT_EQ(image->fillAmount, 0);
  EXPECT_FALSE(Tweens::IsTweening(image));
  auto* bare = GameObject::Create("Bare")->AddComponent<game::FillBar>();
  bare->SetFillBar(1, 0.1f);
  Frames(2);
  EXPECT_EQ(completes, 0);
}

TEST_F(FillBarTest, AuthoredCurveEasesTheFill) {
  bar->animationCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  bar->SetupFillBar(1, false);
  bar->SetFillBar(1, 1);
  Frames(3);
  // The curve is 3t² - 2t³, so at t = 0.3 the fill is 0.27 - 0.054 = 0.216 where a linear one
  // would show 0.3.
  EXPECT_NEAR(image->fillAmount, 3 * 0.09f - 2 * 0.027f, 1e-4);  // smoothstep at 0.3
  bar->Fill();  // completes the running one, then a 1 s fill to the maximum
  // The count comes from the interrupted fill, which completes inside the call; the new fill has
  // not been stepped yet.
  EXPECT_EQ(completes, 1);
}

}  // namespace
