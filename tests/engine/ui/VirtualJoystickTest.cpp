/*
 * Drives a VirtualJoystick with injected pointer events, one frame after each, and reads back its
 * direction while held, dragged far out, released and touched outside the pad.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VirtualJoystick.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class VirtualJoystickTest : public testing_support::EngineFixture {
 protected:
  Input& input() { return Input::Get(); }
};

TEST_F(VirtualJoystickTest, DirectionPerAxis) {
  GameObject* canvas = CreateUIObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* pad = CreateUIObject("Pad", &canvas->transform());
  RectTransform::Of(*pad)->SetSizeDelta({400, 400});  // 200 px square at the screen centre
  pad->AddComponent<Image>();
  auto* stick = pad->AddComponent<VirtualJoystick>();
  input().Inject(PointerPhase::Down, {270 + 50, 480});
  Step();
  // The pad reaches 100 px from its centre, so 50 px to the right reads as 0.5.
  EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-4);
  EXPECT_NEAR(stick->Vertical(), 0, 1e-4);
  input().Inject(PointerPhase::Move, {270 - 500, 480 - 500});  // far up-left: at most 1 long
  Step();
  // The drag is equally long on both axes, so at length 1 each part is the root of 0.5, about
  // 0.707. Window y grows downwards while the stick's vertical axis points up, hence the positive
  // sign.
  EXPECT_NEAR(stick->Horizontal(), -std::sqrt(0.5f), 1e-4);
  EXPECT_NEAR(stick->Vertical(), std::sqrt(0.5f), 1e-4);
  input().Inject(PointerPhase::Up, {0, 0});
  Step();
  EXPECT_EQ(stick->Direction(), glm::vec2(0));
  input().Inject(PointerPhase::Down, {10, 10});  // outside the pad
  Step();
  EXPECT_EQ(stick->Direction(), glm::vec2(0));
}

}  // namespace
