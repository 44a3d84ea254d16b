/*
 * Drives the two steering handlers with injected pointer events and checks what they leave in the
 * static pair InputValue::Value and InputValue::HaveInput. An injected event takes effect in the
 * next Step, when the components turn it into values. The finger handler serves both fields
 * through the touch components, while the joystick handler leaves HaveInput alone. A handler that
 * cannot find a component it needs logs errors and the frames go on.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/FingerMovement.h"
#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/runner/InputHandlerFingerDelta.h"
#include "game/runner/InputHandlerJoystick.h"
#include "game/runner/InputValue.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::PointerPhase;
using game::InputValue;

class SteeringInput : public testing_support::EngineFixture {
 protected:
  SteeringInput() {
    // Statics outlive a test, so each one starts from known values; 9, 9 is nonzero so that a
    // handler which does not reset Value on creation is noticed.
    InputValue::Value = {9, 9};
    InputValue::HaveInput = false;
  }
  void Finger(PointerPhase phase, glm::vec2 window) { engine::Input::Get().Inject(phase, window); }
  // The touch library's two components, then the handler.
  game::InputHandlerFingerDelta* MakeTouchHandler(bool withTouch = true) {
    // The library object comes first because the handler looks for its components while it is
    // being created: the tests with one missing find the errors before any frame has run.
    engine::GameObject* lib = engine::GameObject::Create("Touch");
    if (withTouch) lib->AddComponent<engine::TouchInput>();
    auto* fingers = lib->AddComponent<engine::FingerMovement>();
    // With pixels as the unit, the expected values are plain differences between the injected
    // window points.
    fingers->unit = engine::FingerDeltaUnit::Pixels;
    return engine::GameObject::Create("Input")->AddComponent<game::InputHandlerFingerDelta>();
  }
};

TEST_F(SteeringInput, ValueIsTheLatestFrameMovementWhileHeld) {
  MakeTouchHandler();
  EXPECT_EQ(*InputValue::Value, glm::vec2(0));  // reset when created
  Finger(PointerPhase::Down, {100, 500});
  Step();
  EXPECT_TRUE(InputValue::HaveInput);
  Finger(PointerPhase::Move, {130, 490});
  Step();
  // x is 130 - 100 = 30; y is 500 - 490 = 10, positive because window y runs down while Value's y
  // points up.
  EXPECT_EQ(*InputValue::Value, glm::vec2(30, 10));
  Step();  // resting: the library reports no movement
  EXPECT_EQ(*InputValue::Value, glm::vec2(0));
  EXPECT_TRUE(InputValue::HaveInput);
}

TEST_F(SteeringInput, LiftingTheFingerClearsBothInTheSameFrame) {
  MakeTouchHandler();
  Finger(PointerPhase::Down, {100, 500});
  Step();
  Finger(PointerPhase::Move, {150, 500});
  Step();
  ASSERT_EQ(*InputValue::Value, glm::vec2(50, 0));
  // The finger lifts 20 px beyond its last point, and that last stretch must not show up in Value.
  Finger(PointerPhase::Up, {170, 500});
  Step();
  EXPECT_EQ(*InputValue::Value, glm::vec2(0));
  EXPECT_FALSE(InputValue::HaveInput);
}

TEST_F(SteeringInput, ResetWhileHeldClearsValueOnly) {
  MakeTouchHandler();
  Finger(PointerPhase::Down, {100, 500});
  Step();
  Finger(PointerPhase::Move, {150, 500});
  Step();
  InputValue::Reset();
  EXPECT_EQ(*InputValue::Value, glm::vec2(0));
  EXPECT_TRUE(InputValue::HaveInput);
}

TEST_F(SteeringInput, MissingTouchComponentLogsAndStillFollowsThePointer) {
  MakeTouchHandler(false);
  EXPECT_EQ(log().Count("TouchInput not found: add or activate a TouchInput in the scene"), 1);
  EXPECT_EQ(log().Count("_touchInput is null"), 1);
  EXPECT_EQ(log().Count("_multiFingerUpdate is null"), 0);
  Finger(PointerPhase::Down, {100, 500});
  Step();
  Finger(PointerPhase::Move, {150, 500});
  Step();
  // Without TouchInput the 50 px move is lost, yet HaveInput still turns true, so it does not
  // depend on that component.
  EXPECT_EQ(*InputValue::Value, glm::vec2(0));
  EXPECT_TRUE(InputValue::HaveInput);
}

TEST_F(SteeringInput, MissingMultiFingerComponentLogsItsPair) {
  engine::GameObject::Create("Touch")->AddComponent<engine::TouchInput>();
  engine::GameObject::Create("Input")->AddComponent<game::InputHandlerFingerDelta>();
  EXPECT_EQ(log().Count("FingerMovement not found: add or activate a FingerMovement in the scene"), 1);
  EXPECT_EQ(log().Count("_multiFingerUpdate is null"), 1);
  for (const auto& e : log().entries()) EXPECT_EQ(e.level, engine::LogLevel::Error);
}

TEST_F(SteeringInput, JoystickAloneNeverSetsHaveInput) {
  engine::GameObject* canvas = engine::CreateUIObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* pad = engine::CreateUIObject("Pad", &canvas->transform());
  engine::RectTransform::Of(*pad)->SetSizeDelta({400, 400});
  pad->AddComponent<engine::Image>();
  pad->AddComponent<engine::VirtualJoystick>();
  engine::GameObject::Create("Input")->AddComponent<game::InputHandlerJoystick>();
  EXPECT_EQ(*InputValue::Value, glm::vec2(0));
  Finger(PointerPhase::Down, {270 + 100, 480});
  Step(2);
  // A press 100 px right of the middle already reads as full deflection on a pad 400 px wide.
  EXPECT_NEAR(InputValue::Value->x, 1, 1e-4);
  EXPECT_FALSE(InputValue::HaveInput);
  EXPECT_TRUE(log().entries().empty());
}

TEST_F(SteeringInput, MissingJoystickLogsItsPairEveryFrame) {
  engine::GameObject::Create("Input")->AddComponent<game::InputHandlerJoystick>();
  Step(3);
  // The finger handler reports a missing component once, on creation; this one reports in each of
  // the three frames.
  EXPECT_EQ(log().Count("VirtualJoystick not found: add, activate and enable a VirtualJoystick in the scene"), 3);
  EXPECT_EQ(log().Count("_joystick is null"), 3);
  EXPECT_EQ(*InputValue::Value, glm::vec2(0));
}

}  // namespace
