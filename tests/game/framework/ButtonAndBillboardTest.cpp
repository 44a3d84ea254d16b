/*
 * Checks the button wrapper's interactable override, click listeners and scale animations, and
 * that a billboard turns with the main camera. The fixture builds one button with two hidden
 * overlays, and the tests advance time in steps of 0.1 s, so frame counts translate directly into
 * points on a tween. The camera is a stub found by its tag.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/framework/HapticManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/framework/BetterButton.h"
#include "game/framework/BillboardUI.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class ButtonHelpers : public testing_support::EngineFixture {
 protected:
  ButtonHelpers() {
    Frames(1);
    GameObject* go = CreateUIObject("Button");
    button = go->AddComponent<Button>();
    better = go->AddComponent<game::BetterButton>();
    for (int i = 0; i < 2; ++i) {
      GameObject* overlay = CreateUIObject("Overlay", &go->transform());
      // Hidden from the start, so an overlay that shows was switched on by the wrapper.
      overlay->SetActive(false);
      better->interactableOverlayImage.emplace_back(overlay->AddComponent<Image>());
    }
  }
  void Frames(int n) { engine().StepFrames(n, 0.1); }
  bool OverlaysShown() {
    for (auto& i : better->interactableOverlayImage)
      if (!i->gameObject().activeSelf()) return false;
    return true;
  }
  Button* button;
  game::BetterButton* better;
};

TEST_F(ButtonHelpers, ForcedOffWinsOverInteractable) {
  better->SetImmediatlyNonInterectable(true);
  EXPECT_TRUE(OverlaysShown());
  EXPECT_TRUE(better->interactable());  // the button's own state waits
  // Accepted but without effect while the forced state holds.
  better->SetInteractable(true);
  EXPECT_FALSE(better->interactable());
  EXPECT_TRUE(OverlaysShown());
  better->SetImmediatlyNonInterectable(false);
  better->SetInteractable(true);
  EXPECT_TRUE(better->interactable());
  EXPECT_FALSE(better->interactableOverlayImage[0]->gameObject().activeSelf());
}

TEST_F(ButtonHelpers, ListenersOnTheButtonsClicks) {
  int clicks = 0;
  int id = better->AddListener([&] { ++clicks; });
  better->AddListener([&] { clicks += 10; });
  button->onClick.Invoke();
  better->RemoveListener(id);
  button->onClick.Invoke();
  better->RemoveAllListener();
  button->onClick.Invoke();
  // The first click adds 1 + 10, the second only 10 because the counting listener was removed by
  // its id, and the third nothing: 21.
  EXPECT_EQ(clicks, 21);
}

TEST_F(ButtonHelpers, PulseLoopsForeverPressGrowsOnceStopResets) {
  better->duration = 1;
  Transform& t = better->transform();
  better->StartAnimation();
  Frames(15);  // half-way back from the top
  EXPECT_GT(t.localScale().x, 1.0f);
  // Ten more seconds, many times the duration, and the pulse still runs.
  Frames(100);
  EXPECT_TRUE(Tweens::IsTweening(&t));
  better->PressAnimation();  // replaces the pulse, from scale 1
  EXPECT_EQ(t.localScale(), glm::vec3(1));
  EXPECT_EQ(haptics().impacts(), std::vector<int>{static_cast<int>(game::HapticType::RigidImpact)});
  Frames(5);
  // Half of the 1 s duration is the peak; five frames later the scale is back at 1 and the tween
  // has ended.
  EXPECT_NEAR(t.localScale().x, 1.1f, 1e-4);
  Frames(5);
  EXPECT_NEAR(t.localScale().x, 1.0f, 1e-4);
  EXPECT_FALSE(Tweens::IsTweening(&t));
  better->StartAnimation();
  Frames(3);
  better->StopAnimation();
  EXPECT_EQ(t.localScale(), glm::vec3(1));
  // More frames after the reset show that the tween was ended, not just overwritten for a moment.
  Frames(3);
  EXPECT_EQ(t.localScale(), glm::vec3(1));
}

// The least a main camera needs: the billboard tests use only its transform and identity, so the
// projection results are placeholders.
class FixedCamera : public Behaviour, public CameraProjection {
 public:
  ScreenRay ScreenPointToRay(glm::vec2) const override { return {transform().position(), transform().forward()}; }
  glm::vec3 WorldToScreenPoint(const glm::vec3& w) const override { return w; }
};

TEST_F(ButtonHelpers, BillboardWithoutMainCameraLogs) {
  GameObject* board = CreateUIObject("Board");
  board->AddComponent<game::BillboardUI>();
  // Found before any frame is stepped, so the camera lookup happens as the component is added.
  EXPECT_TRUE(log().Contains("Main Camera is empty!"));
  Frames(1);
  EXPECT_EQ(board->transform().rotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(ButtonHelpers, BillboardFacesAlongTheCamera) {
  GameObject* cam = GameObject::Create("Camera");
  cam->SetTag("MainCamera");
  auto* projection = cam->AddComponent<FixedCamera>();
  // Both pitch and yaw are set, so a billboard that followed only one of them would fail.
  cam->transform().SetEulerAngles({20, 40, 0});
  GameObject* board = CreateUIObject("Board");
  auto* canvas = board->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::WorldSpace;
  board->AddComponent<game::BillboardUI>();
  // The canvas is added before the billboard, which hands it the camera on being added.
  EXPECT_EQ(canvas->worldCamera.get(), projection);
  Frames(1);
  // Forward alone would leave the roll open, so up is compared as well.
  EXPECT_NEAR(glm::length(board->transform().forward() - cam->transform().forward()), 0, 1e-5);
  EXPECT_NEAR(glm::length(board->transform().up() - cam->transform().up()), 0, 1e-5);
}

}  // namespace
