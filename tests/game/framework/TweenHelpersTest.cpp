/*
 * Runs the game's tween helpers on real engine objects in frames of 0.1 s and compares
 * intermediate and final values with hand-computed ones. Most tests force a linear ease, because
 * only then does elapsed time translate directly into a fraction of the way. Tweens that may
 * finish during a test are watched through a TweenHandle, since a reference to the tween can
 * dangle once it is done. The last test leaves tweens aside and checks how listeners are grouped
 * in a pointer event trigger.
 */
#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventTrigger.h"
#include "game/framework/EventTriggerExtensions.h"
#include "game/framework/TweenExtension.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
using game::TweenExtension;

class TweenHelpers : public testing_support::EngineFixture {
 protected:
  TweenHelpers() { Frames(1); }  // the first frame has no length
  // Ten frames make one second, which the frame counts in the tests build on.
  void Frames(int n) { engine().StepFrames(n, 0.1); }
  Transform& NewTransform() { return GameObject::Create("t")->transform(); }
};

TEST_F(TweenHelpers, MoveBySpeedLastsDistanceOverSpeed) {
  struct Case {
    glm::vec3 from, to;
    // Durations are 30 / 15 = 2 s and, for the 3-4-5 triangle, 5 / 10 = 0.5 s. A move to where the
    // transform already stands has zero length and must still complete.
    float speed, seconds;
  } cases[] = {{{0, 0, 0}, {0, 0, 30}, 15, 2}, {{1, 2, 3}, {1, 2, 3}, 15, 0}, {{0, 0, 0}, {3, 4, 0}, 10, 0.5f}};
  for (const Case& c : cases) {
    Transform& t = NewTransform();
    t.SetPosition(c.from);
    Tween& tween = TweenExtension::DOMoveBySpeed(t, c.to, c.speed);
    EXPECT_FLOAT_EQ(tween.duration(), c.seconds);
    TweenHandle handle(tween);  // the tween itself may be gone once done
    // The extra frame gives the zero-length tween a chance to run and absorbs rounding in the
    // summed frame times.
    Frames(static_cast<int>(c.seconds * 10) + 1);
    EXPECT_EQ(t.position(), c.to);
    EXPECT_FALSE(handle.IsActive());
  }
}

TEST_F(TweenHelpers, AxisMovesBySpeedAndSnapping) {
  Transform& t = NewTransform();
  t.SetLocalPosition({5, 1, 0});
  // The distance is 9 - 5 = 4, so at speed 2 the move takes 2 s and three frames cover 0.3 / 2 =
  // 0.15 of it.
  Tween& x = TweenExtension::DOLocalMoveXBySpeed(t, 9, 2, true);
  EXPECT_FLOAT_EQ(x.duration(), 2);
  x.SetEase(Ease::Linear);
  Frames(3);  // 5 + 4 * 0.15 = 5.6, snapped to 6
  EXPECT_EQ(t.localPosition(), glm::vec3(6, 1, 0));
  // From y = 1 down to -3 is 4 units whatever the direction, and 4 / 8 = 0.5 s.
  EXPECT_FLOAT_EQ(TweenExtension::DOMoveYBySpeed(t, -3, 8).duration(), 0.5f);
}

TEST_F(TweenHelpers, AlphaKeepsTheColour) {
  auto* image = GameObject::Create("i")->AddComponent<Image>();
  image->color = {0.2f, 0.4f, 0.6f, 1};
  TweenExtension::DOAlpha(*image, 0, 1).SetEase(Ease::Linear);
  Frames(5);
  EXPECT_EQ(image->color, glm::vec4(0.2f, 0.4f, 0.6f, 0.5f));
  EXPECT_EQ(Tweens::Kill(image), 1);  // its target is the graphic
}

class Shapes : public Behaviour {
 public:
  // Slot 1 starts above zero so that a tween wrongly starting from zero would show. Indices are
  // not checked and must stay within 0 to 3.
  float weights[4] = {0, 10, 0, 0};
  float GetBlendShapeWeight(int i) const { return weights[i]; }
  void SetBlendShapeWeight(int i, float w) { weights[i] = w; }
};

TEST_F(TweenHelpers, BlendShapeWeightFromItsCurrentValue) {
  auto* shapes = GameObject::Create("mesh")->AddComponent<Shapes>();
  TweenExtension::DOBlendShapeWeight(*shapes, 1, 100, 1).SetEase(Ease::Linear);
  Frames(5);
  // Half-way from 10 to 100 is 10 + 90 * 0.5 = 55; starting from zero would give 50.
  EXPECT_FLOAT_EQ(shapes->weights[1], 55);
  EXPECT_EQ(shapes->weights[0], 0);
  EXPECT_TRUE(Tweens::IsTweening(shapes));
}

TEST_F(TweenHelpers, CameraOffsetTweensTheFollowOffsetAndDiesWithTheCamera) {
  auto* cam = GameObject::Create("vcam")->AddComponent<VirtualCamera>();
  cam->followOffset = {0, 2, -4};
  TweenExtension::DOCameraOffSet(*cam, {0, 6, -8}, 1).SetEase(Ease::Linear);
  Frames(5);
  EXPECT_NEAR(cam->followOffset.y, 4, 1e-4);
  EXPECT_NEAR(cam->followOffset.z, -6, 1e-4);
  Frames(6);
  EXPECT_EQ(cam->followOffset, glm::vec3(0, 6, -8));
  // The first tween has finished after eleven frames, so a fresh one is needed to be still running
  // when the camera is destroyed.
  TweenExtension::DOCameraOffSet(*cam, {0, 0, 0}, 1);
  Object::Destroy(&cam->gameObject());
  Frames(3);  // the tween goes with its target, without touching freed memory
}

TEST_F(TweenHelpers, FancyJumpSquashesStretchesAndLands) {
  Transform& t = NewTransform();
  // The sideways scale is one over the root of the height, which keeps the volume: 1.25 * 1.25 *
  // 0.64 = 1 and 0.8 * 0.8 * 1.5625 = 1.
  Sequence& jump = TweenExtension::DOFancyJump(t, {0, 0, 4}, 1, 1, 0.64f, 1.5625f);  // a = 1.25, b = 0.8
  EXPECT_FLOAT_EQ(jump.duration(), 0.6f + 1 + 0.3f + 0.3f);
  TweenHandle jumping(jump);  // the sequence itself may be gone once done
  Frames(3);  // end of the bump
  EXPECT_NEAR(t.localScale().x, 1.25f, 1e-4);
  EXPECT_NEAR(t.localScale().y, 0.64f, 1e-4);
  Frames(3);  // stretched and tilted 15 degrees about the side axis (x, for a jump along z)
  EXPECT_NEAR(t.localScale().y, 1.5625f, 1e-4);
  EXPECT_NEAR(t.localEulerAngles().x, 15, 1e-2);
  // The hop runs from 0.6 s to 1.6 s, so eleven frames in all reach its middle at 1.1 s.
  Frames(5);  // half-way through the hop
  EXPECT_NEAR(t.position().z, 2, 1e-3);
  EXPECT_NEAR(t.position().y, 1, 1e-3);
  Frames(20);
  EXPECT_EQ(t.position(), glm::vec3(0, 0, 4));
  EXPECT_NEAR(t.localScale().x, 1, 1e-5);
  EXPECT_NEAR(glm::angle(t.localRotation()), 0, 1e-3);
  EXPECT_FALSE(jumping.IsActive());
}

TEST_F(TweenHelpers, FancyJumpIsKilledByItsTransform) {
  Transform& t = NewTransform();
  TweenHandle jump = TweenExtension::DOFancyJump(t, {0, 0, 4}, 1, 1, 0.64f, 1.5625f);
  Frames(2);
  // The sequence counts as one tween, however many steps it is built from.
  EXPECT_EQ(Tweens::Kill(&t), 1);
  EXPECT_FALSE(jump.IsActive());
}

TEST_F(TweenHelpers, TriggerListenersGoToTheFirstEntryOfTheirKind) {
  auto* trigger = GameObject::Create("t")->AddComponent<PointerEventTrigger>();
  using game::EventTriggerExtensions;
  std::vector<int> calls;
  // The returned number is the key for RemoveListener; the other listeners are never removed
  // singly, so theirs are dropped.
  int a = EventTriggerExtensions::AddListener(*trigger, PointerEventKind::PointerDown, [&](PointerEventData&) { calls.push_back(1); });
  EventTriggerExtensions::AddListener(*trigger, PointerEventKind::PointerDown, [&](PointerEventData&) { calls.push_back(2); });
  EventTriggerExtensions::AddListener(*trigger, PointerEventKind::PointerUp, [&](PointerEventData&) { calls.push_back(3); });
  // Three listeners make two entries, because both PointerDown listeners share one.
  ASSERT_EQ(trigger->triggers.size(), 2u);
  PointerEventData d;
  trigger->OnPointerEvent(PointerEventKind::PointerDown, d);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EventTriggerExtensions::RemoveListener(*trigger, PointerEventKind::PointerDown, a);
  EventTriggerExtensions::RemoveAllListeners(*trigger, PointerEventKind::PointerUp);
  EventTriggerExtensions::RemoveAllListeners(*trigger, PointerEventKind::Drag);  // none: nothing happens
  calls.clear();
  trigger->OnPointerEvent(PointerEventKind::PointerDown, d);
  trigger->OnPointerEvent(PointerEventKind::PointerUp, d);
  EXPECT_EQ(calls, (std::vector<int>{2}));
}

}  // namespace
