/*
 * Plays tap ripples on a small canvas and follows them frame by frame. The controller makes ten
 * ripples from a template and keeps them in a queue: a tap plays the one at the front, and a
 * finished ripple is found at the back. Frames last a fixed 0.1 s, so each elapsed time and radius
 * can be worked out by counting them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/LevelManager.h"
#include "game/ui/TapFeedbackController.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

// An inactive ripple image, as the template is authored.
const char* kTemplate = R"({
  "name": "Ripple", "active": false,
  "rectTransform": {"sizeDelta": [10, 10]},
  "components": [
    {"type": "Image", "material": {"shader": "UI/TapRipple", "floats": {"_R": 0}}},
    {"type": "TapFeedback"}
  ]})";

class TapRipples : public testing_support::EngineFixture {
 protected:
  TapRipples() {
    Frames(1);
    GameObject* root = CreateUIObject("Canvas");
    root->AddComponent<Canvas>();
    GameObject* holder = CreateUIObject("Taps", &root->transform());
    holder->SetActive(false);  // so the fields are in place before Awake
    controller = holder->AddComponent<game::TapFeedbackController>();
    controller->particleTemplate.prefab = std::make_shared<Prefab>("prefabs/Ripple.json", Json::parse(kTemplate));
    controller->particleColor = {0, 0, 1, 1};
    controller->animationTime = 1;
    controller->size = 200;
    controller->timeCurve = AnimationCurve::Linear(0, 0, 1, 1);
    holder->SetActive(true);
  }
  void Frames(int n) { engine().StepFrames(n, 0.1); }
  void Tap(glm::vec2 window) {
    // Both phases arrive before the next frame, so one call to Frames handles the whole tap.
    Input::Get().Inject(PointerPhase::Down, window);
    Input::Get().Inject(PointerPhase::Up, window);
  }
  // With the linear curve and an animation time of 1 s, this equals the elapsed seconds: 0.5 after
  // five frames.
  float Radius(game::TapFeedback* r) { return r->_material->GetFloat("_R"); }
  game::TapFeedbackController* controller;
};

TEST_F(TapRipples, TenRipplesMadeAndInitialised) {
  ASSERT_EQ(controller->particleList.size(), 10u);
  ASSERT_EQ(controller->particleQueue.size(), 10u);
  game::TapFeedback* r = controller->particleList[0].get();
  EXPECT_FALSE(r->gameObject().activeSelf());
  EXPECT_EQ(r->_rectTransform->rect().size, glm::vec2(200, 200));
  EXPECT_EQ(r->_material->GetColor("_Color"), glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(r->_animationTime, 1);
}

TEST_F(TapRipples, TapPlaysARippleThatGrowsAndHides) {
  Tap({100, 900});
  Frames(1);
  game::TapFeedback* r = controller->particleList[0].get();
  EXPECT_TRUE(r->gameObject().activeSelf());
  EXPECT_NEAR(r->transform().position().x, 100, 1e-3);  // screen-space canvas: world is pixels
  // Window positions count down from the top and world positions up from the bottom: 960 - 900 =
  // 60.
  EXPECT_NEAR(r->transform().position().y, 60, 1e-3);
  EXPECT_NEAR(Radius(r), 0.1f, 1e-4);
  Frames(4);
  EXPECT_NEAR(Radius(r), 0.5f, 1e-4);
  // Eleven frames in all, or 1.1 s, which is past the animation time of 1 s.
  Frames(6);
  EXPECT_FALSE(r->gameObject().activeSelf());
  EXPECT_EQ(Radius(r), 0);
  EXPECT_EQ(r->_currentTime, 0);
  EXPECT_EQ(controller->particleQueue.back().get(), r);
}

TEST_F(TapRipples, NoRippleWhileALevelIsPlaying) {
  game::LevelManager::StartLevel();
  Tap({100, 900});
  Frames(1);
  // Read before the level ends, because the second tap plays this same ripple: the refused tap did
  // not use up the front of the queue.
  const bool shownDuringLevel = controller->particleList[0]->gameObject().activeSelf();
  game::LevelManager::InitLevelFail();  // the level-end screen: taps ripple again
  Tap({100, 900});
  Frames(1);
  EXPECT_FALSE(shownDuringLevel);
  EXPECT_TRUE(controller->particleList[0]->gameObject().activeSelf());
}

TEST_F(TapRipples, EleventhTapReusesTheOldestWhichThenRunsTwiceAsFast) {
  controller->animationTime = 2;
  // The ripples hold their own copy of the animation time, so a change on the controller has to be
  // passed on to them.
  controller->UpdateParticles();
  // One tap a frame: after the loop the first ripple has run for 10 x 0.1 = 1 s and the second for
  // 0.9 s.
  for (int i = 0; i < 10; ++i) {
    Tap({10.0f * i, 500});
    Frames(1);
  }
  game::TapFeedback* oldest = controller->particleList[0].get();
  game::TapFeedback* second = controller->particleList[1].get();
  EXPECT_NEAR(oldest->_currentTime, 1.0f, 1e-4);
  Tap({300, 100});
  Frames(1);
  EXPECT_NEAR(oldest->transform().position().x, 300, 1e-3);
  // Its elapsed time is kept, and both routines add this frame's time.
  EXPECT_NEAR(oldest->_currentTime, 1.2f, 1e-4);
  EXPECT_NEAR(second->_currentTime, 1.0f, 1e-4);
  Frames(5);  // 0.2 s a frame: past 2 s, while the second ripple is at 1.5 s
  EXPECT_FALSE(oldest->gameObject().activeSelf());
  EXPECT_EQ(oldest->_currentTime, 0);
  EXPECT_TRUE(second->gameObject().activeSelf());
  // Brings the second ripple from 1.5 s to 2.1 s, past its end.
  Frames(6);
  EXPECT_FALSE(second->gameObject().activeSelf());
  EXPECT_FALSE(oldest->gameObject().activeSelf());  // both of its routines stopped with it
  EXPECT_EQ(oldest->_currentTime, 0);
}

}  // namespace
