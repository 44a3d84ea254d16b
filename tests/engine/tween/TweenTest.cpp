/*
 * Plays tweens and sequences through frames of fixed length and compares the animated values with
 * simple arithmetic. A tween is made by a call that names its target, set up by chained calls, and
 * then moved on by the frames the test steps, so a check only means something after the right
 * number of frames. Later tests cover how tweens end: by completion, by a kill, by the death of
 * their target, and by reuse of their object for a new tween.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UITweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

// Frames of exactly 0.1 s keep the arithmetic readable.
class Tweening : public testing_support::EngineFixture {
 protected:
  Tweening() { Frames(1); }  // the engine's first frame has no length
  void Frames(int n) { engine().StepFrames(n, 0.1); }
  Transform& NewTransform() { return GameObject::Create("t")->transform(); }
};

TEST_F(Tweening, MovesOverItsDurationAndCompletesOnce) {
  Transform& t = NewTransform();
  int completes = 0, updates = 0;
  DOMove(t, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnUpdate([&] { ++updates; });
  Frames(5);
  EXPECT_NEAR(t.position().x, 5, 1e-4);
  Frames(5);
  EXPECT_NEAR(t.position().x, 10, 1e-4);
  // Three frames past the end show that neither callback runs again and that the tween has left
  // the manager.
  Frames(3);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(updates, 10);
  EXPECT_EQ(TweenManager::Get().activeCount(), 0u);
}

TEST_F(Tweening, DefaultEaseIsTheGlobalSetting) {
  Transform& t = NewTransform();
  DOLocalMoveX(t, 1, 1);
  Frames(5);
  EXPECT_NEAR(t.localPosition().x, Evaluate(Tweens::defaultEase, 0.5f), 1e-4);
  EXPECT_EQ(Tweens::defaultEase, Ease::OutQuad);
}

TEST_F(Tweening, DelayThenStartValueIsReadAtTheStart) {
  Transform& t = NewTransform();
  DOLocalMoveX(t, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Frames(3);
  EXPECT_EQ(t.localPosition().x, 0);
  t.SetLocalPosition({4, 0, 0});  // moved during the delay: the tween starts from here
  Frames(7);                      // 0.2 s past the delay... 0.5 s in total after it
  // At 1.0 s the tween has run for 0.5 s from 4 towards 10, which gives 7. A start value read when
  // the tween was made would give 5.
  EXPECT_NEAR(t.localPosition().x, 4 + 6 * 0.5f, 1e-4);
}

struct LoopCase {
  LoopType type;
  int loops;
  int frames;      // of 0.1 s, on a 1 s tween from 0 to 1
  float expected;
  bool active;
};

TEST_F(Tweening, LoopsRestartYoyoAndIncrement) {
  // At 1.3 s Restart is 0.3 into its second loop, while Yoyo is on the way back at 0.7. An even
  // count of Yoyo loops ends at the start value, an odd one at the end value. Incremental starts a
  // loop where the last one ended, so 2.5 s gives 2.5.
  const LoopCase cases[] = {
      {LoopType::Restart, 2, 13, 0.3f, true},  {LoopType::Restart, 2, 25, 1.0f, false},
      {LoopType::Yoyo, 2, 13, 0.7f, true},     {LoopType::Yoyo, 2, 25, 0.0f, false},
      {LoopType::Yoyo, 3, 35, 1.0f, false},    {LoopType::Incremental, 3, 25, 2.5f, true},
      {LoopType::Yoyo, -1, 1003, 0.3f, true},  // loop 100 goes forward
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " x" + std::to_string(c.loops) + " at " +
                 std::to_string(c.frames));
    Transform& t = NewTransform();
    TweenHandle h = DOLocalMoveX(t, 1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    Frames(c.frames);
    EXPECT_NEAR(t.localPosition().x, c.expected, 1e-3);
    EXPECT_EQ(h.IsActive(), c.active);
    // Tweens with loops left would otherwise keep running through the cases that follow.
    h.Kill();
  }
}

TEST_F(Tweening, StepCompleteRunsPerLoop) {
  Transform& t = NewTransform();
  int steps = 0, done = 0;
  DOScale(t, 2, 0.2f).SetLoops(3, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++done; });
  Frames(10);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(done, 1);
}

TEST_F(Tweening, SequenceTimingAppendJoinInsertIntervalCallbacks) {
  Transform& a = NewTransform();
  Transform& b = NewTransform();
  std::vector<std::string> log;
  Sequence& s = Tweens::MakeSequence();
  // Append and AppendInterval extend the end of the sequence, Join starts together with the tween
  // appended last, and Insert takes a time of its own. The length is 1 + 0.5 + 1 = 2.5, as the
  // joined and inserted tweens end earlier.
  s.Append(DOLocalMoveX(a, 1, 1).SetEase(Ease::Linear))  // 0..1
      .Join(DOLocalMoveY(b, 1, 0.5f).SetEase(Ease::Linear))  // 0..0.5
      .AppendInterval(0.5f)                               // 1..1.5
      .AppendCallback([&] { log.push_back("at 1.5"); })
      .Append(DOLocalMoveX(a, 3, 1).SetEase(Ease::Linear))  // 1.5..2.5, from where a is then
      .Insert(0.2f, DOLocalMoveZ(b, 2, 0.2f).SetEase(Ease::Linear))
      .InsertCallback(0, [&] { log.push_back("at 0"); });
  s.OnComplete([&] { log.push_back("done"); });
  EXPECT_FLOAT_EQ(s.duration(), 2.5f);
  Frames(3);
  EXPECT_NEAR(a.localPosition().x, 0.3f, 1e-4);
  EXPECT_NEAR(b.localPosition().y, 0.6f, 1e-4);
  EXPECT_NEAR(b.localPosition().z, 1.0f, 1e-4);
  Frames(12);  // 1.5 s
  EXPECT_NEAR(a.localPosition().x, 1, 1e-4);
  // Callbacks run by their time in the sequence, not in the order they were added; the one at 1.5
  // runs in the frame that reaches it.
  EXPECT_EQ(log, (std::vector<std::string>{"at 0", "at 1.5"}));
  Frames(5);  // 2.0 s
  // Halfway from 1 to 3. A start value read when the sequence was built would have been 0 and
  // given 1.5.
  EXPECT_NEAR(a.localPosition().x, 2, 1e-4);
  Frames(10);
  EXPECT_NEAR(a.localPosition().x, 3, 1e-4);
  EXPECT_EQ(log.back(), "done");
  EXPECT_EQ(TweenManager::Get().activeCount(), 0u);
}

TEST_F(Tweening, RestartingSequenceReplaysItsChildren) {
  Transform& t = NewTransform();
  int calls = 0;
  Sequence& s = Tweens::MakeSequence();
  s.Append(DOLocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear)).AppendInterval(0.5f).AppendCallback([&] { ++calls; });
  s.SetLoops(-1);
  Frames(12);  // 0.2 s into the second loop
  // A loop is 1 s long. The child goes back to its first start value, 0, and is at 0.2 / 0.5 =
  // 0.4; had it read its start again, it would stand still at 1.
  EXPECT_NEAR(t.localPosition().x, 0.4f, 1e-4);
  EXPECT_EQ(calls, 1);
  Frames(10);
  EXPECT_EQ(calls, 2);
  s.Complete();  // endless: no effect
  EXPECT_TRUE(s.IsActive());
}

TEST_F(Tweening, KillAndCompleteByTargetAndId) {
  Transform& a = NewTransform();
  Transform& b = NewTransform();
  int completes = 0;
  DOLocalMoveX(a, 10, 1).OnComplete([&] { ++completes; });
  DOScale(a, 3, 1).OnComplete([&] { ++completes; });
  DOLocalMoveX(b, 10, 1).SetId("b").OnComplete([&] { ++completes; });
  Frames(1);
  EXPECT_EQ(Tweens::Complete(&a), 2);  // jump to the end, completion runs
  EXPECT_EQ(a.localPosition().x, 10);
  EXPECT_EQ(a.localScale(), glm::vec3(3));
  EXPECT_EQ(completes, 2);
  EXPECT_FALSE(Tweens::IsTweening(&a));
  EXPECT_EQ(Tweens::Kill(TweenId("b")), 1);  // stops where it is, no completion
  float x = b.localPosition().x;
  Frames(5);
  EXPECT_EQ(b.localPosition().x, x);
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(Tweens::Kill(TweenId("nothing")), 0);
  DOLocalMoveX(b, 1, 1).SetId(int64_t{42});
  EXPECT_TRUE(Tweens::IsTweening(TweenId(42)));
  // The number 42 and the text "42" are different ids.
  EXPECT_FALSE(Tweens::IsTweening(TweenId("42")));
  Tweens::Kill(&b, true);  // kill with completion
  EXPECT_EQ(b.localPosition().x, 1);
}

TEST_F(Tweening, SpeedBasedDurationIsDistanceOverSpeed) {
  Transform& t = NewTransform();
  // With SetSpeedBased the last argument is a speed: 30 units at 15 per second take 2 s.
  TweenHandle h = DOMove(t, {0, 0, 30}, 15).SetSpeedBased().SetEase(Ease::Linear);
  Frames(10);
  EXPECT_NEAR(t.position().z, 15, 1e-3);
  EXPECT_NEAR(h.get()->duration(), 2, 1e-5);
  Frames(10);
  EXPECT_FALSE(h.IsActive());
}

TEST_F(Tweening, RealTimeTweensRunWhenTheGameIsPaused) {
  Transform& game = NewTransform();
  Transform& real = NewTransform();
  DOLocalMoveX(game, 1, 1).SetEase(Ease::Linear);
  DOLocalMoveX(real, 1, 1).SetEase(Ease::Linear).SetUpdate(UpdateType::Real);
  Time::SetTimeScale(0);
  Frames(5);
  EXPECT_EQ(game.localPosition().x, 0);
  EXPECT_NEAR(real.localPosition().x, 0.5f, 1e-4);
  // The scale is global state, so it goes back to 1 before the test ends.
  Time::SetTimeScale(1);
}

TEST_F(Tweening, DestroyedTargetsTweensDieQuietly) {
  GameObject* go = GameObject::Create("gone");
  int completes = 0;
  TweenHandle move = DOLocalMoveX(go->transform(), 1, 1).OnComplete([&] { ++completes; });
  Sequence& s = Tweens::MakeSequence();
  s.Append(DOScale(go->transform(), 2, 1));
  Frames(1);
  Object::Destroy(go);
  Frames(1);  // destroyed at the end of this frame
  // Well past the 1 s the tweens would have needed, so a count of 0 means the completion was
  // dropped, not that it is still to come.
  Frames(20);
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(Tweens::Kill(static_cast<const void*>(go)), 0);  // safe on a dead target
}

TEST_F(Tweening, AReusedTweenStartsAfreshAndOldHandlesLetItBe) {
  Transform& t = NewTransform();
  int oldCompletes = 0;
  Tween& first = DOLocalMoveX(t, 1, 0.2f).SetDelay(0.1f).SetLoops(3, LoopType::Yoyo).SetId("old").OnComplete([&] {
    ++oldCompletes;
  });
  // A handle belongs to one life of the tween object. The address alone could not tell two lives
  // apart, since the tween made further down has the same one.
  TweenHandle old(first);
  // 0.1 s of delay and three loops of 0.2 s take 0.7 s; the third loop ends at 1, where the next
  // tween starts.
  Frames(10);  // finished and dropped
  EXPECT_FALSE(old.IsActive());
  Tween& second = DOLocalMoveX(t, 10, 1).SetEase(Ease::Linear);
  ASSERT_EQ(&second, &first);  // the same object in a new life
  EXPECT_FALSE(old.IsActive());
  // Had these calls reached the new tween, it would have stopped or jumped to 10, and the halfway
  // check below would fail.
  old.Kill();
  old.Complete();
  EXPECT_FALSE(Tweens::IsTweening("old"));
  Frames(5);  // no delay or loops carried over: halfway from where it started
  EXPECT_NEAR(t.localPosition().x, 1 + 9 * 0.5f, 1e-4);
  Frames(6);
  EXPECT_NEAR(t.localPosition().x, 10, 1e-4);
  EXPECT_EQ(oldCompletes, 1);  // the old callback went with the old life
}

TEST_F(Tweening, ATweenInASequenceIsNotReusedWhileTheSequencePlays) {
  Transform& a = NewTransform();
  Transform& b = NewTransform();
  Sequence& s = Tweens::MakeSequence();
  Tween& child = DOLocalMoveX(a, 10, 1).SetEase(Ease::Linear);
  s.Append(child);
  Frames(2);
  // The same kind of tween as the child, so it could be given the child's object. Taking that
  // would stop a short of 7.
  Tween& other = DOLocalMoveX(b, 1, 1);
  EXPECT_NE(&other, &child);
  Frames(5);
  EXPECT_NEAR(a.localPosition().x, 7, 1e-4);
}

TEST_F(Tweening, ASequenceThatEndsGivesItsTweensBackForReuse) {
  struct Case {
    const char* how;
    bool killEarly;
  };
  for (const Case& c : {Case{"played out", false}, Case{"killed early", true}}) {
    SCOPED_TRACE(c.how);
    Transform& a = NewTransform();
    Sequence& outer = Tweens::MakeSequence();
    Sequence& inner = Tweens::MakeSequence();
    Tween& first = DOLocalMoveX(a, 1, 0.2f);
    Tween& nested = DOLocalMoveY(a, 1, 0.2f);
    // One tween sits directly in the outer sequence and one a level deeper, so giving them back
    // has to reach nested children too.
    inner.Append(nested);
    outer.Append(first).Append(inner);
    // Watchers that do not keep the objects alive: only the pool can.
    const std::weak_ptr<Tween> kept[] = {first.weak_from_this(), nested.weak_from_this()};
    TweenHandle held(outer);
    Frames(2);
    // At 0.2 s first is done and nested has yet to move, which is why a's y stays 0 in this case.
    if (c.killEarly) held.Kill();
    Frames(6);  // over and dropped
    EXPECT_FALSE(held.IsActive());
    for (const auto& w : kept) EXPECT_FALSE(w.expired());
    // The next two tweens of that type are the sequences' old ones, in new lives.
    Transform& b = NewTransform();
    Tween* next[] = {&DOLocalMoveX(b, 5, 1).SetEase(Ease::Linear), &DOLocalMoveZ(b, 5, 1).SetEase(Ease::Linear)};
    for (Tween* t : next) EXPECT_TRUE(t == kept[0].lock().get() || t == kept[1].lock().get());
    EXPECT_NE(next[0], next[1]);
    Frames(5);  // they play as fresh tweens, nothing of their old sequence left
    EXPECT_NEAR(b.localPosition().x, 2.5f, 1e-4);
    EXPECT_NEAR(b.localPosition().z, 2.5f, 1e-4);
    EXPECT_NEAR(a.localPosition().y, c.killEarly ? 0.0f : 1.0f, 1e-4);
    Tweens::Kill(&b);
    Frames(1);
  }
}

TEST_F(Tweening, RotationsShortestWayOrByEulerAngles) {
  Transform& t = NewTransform();
  DOLocalRotate(t, {0, 0, 270}, 1).SetEase(Ease::Linear);  // the short way is -90
  Frames(5);
  EXPECT_NEAR(t.localEulerAngles().z, 360 - 45, 1e-2);
  Tweens::Kill(&t);
  t.SetLocalRotation(glm::quat(1, 0, 0, 0));
  DOLocalRotate(t, {0, 0, 360}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Frames(5);
  // A full turn ends where it began, so the shortest way would not move at all; by Euler angles
  // half time is half way round.
  EXPECT_NEAR(glm::degrees(glm::angle(t.localRotation())), 180, 1e-2);
}

TEST_F(Tweening, JumpPunchAndShakeEndWhereTheyBegan) {
  Transform& t = NewTransform();
  DOJump(t, {10, 0, 0}, 2, 1, 1).SetEase(Ease::Linear);
  Frames(5);
  EXPECT_NEAR(t.position().x, 5, 1e-4);
  EXPECT_NEAR(t.position().y, 2, 1e-4);  // top of the hop
  Frames(6);
  EXPECT_EQ(t.position(), glm::vec3(10, 0, 0));

  DOPunchScale(t, glm::vec3(0.5f), 1, 4, 1).SetEase(Ease::Linear);
  Frames(2);  // 0.2 s: the first swing, out towards the punch
  EXPECT_NEAR(t.localScale().x, 1.5f, 1e-4);
  Frames(9);
  EXPECT_EQ(t.localScale(), glm::vec3(1));

  // The jump left the transform at (10, 0, 0), so that is where the shake has to put it back,
  // exactly.
  DOShakePosition(t, 1, glm::vec3(1)).SetEase(Ease::Linear);
  Frames(5);
  EXPECT_NE(t.localPosition(), glm::vec3(10, 0, 0));
  Frames(6);
  EXPECT_EQ(t.localPosition(), glm::vec3(10, 0, 0));
}

TEST_F(Tweening, UiAndMaterialValues) {
  GameObject* go = CreateUIObject("ui");
  auto* image = go->AddComponent<Image>();
  auto* rt = RectTransform::Of(*go);
  image->color = {1, 0, 0, 1};
  int r = UIMaterial::PropertyToID("_R");
  DOFade(*image, 0, 1).SetEase(Ease::Linear);
  DOFillAmount(*image, 2, 1).From(0).SetEase(Ease::Linear);  // clamped to 1
  DOAnchorPosY(*rt, 100, 1).SetEase(Ease::Linear);
  DOMaterialFloat(*image, r, 1, 1).SetEase(Ease::Linear);
  Frames(5);
  EXPECT_EQ(image->color, glm::vec4(1, 0, 0, 0.5f));
  // The end value itself is clamped to 1: half way to an unclamped 2 would read 1 here.
  EXPECT_NEAR(image->fillAmount, 0.5f, 1e-4);
  EXPECT_NEAR(rt->anchoredPosition().y, 50, 1e-3);
  EXPECT_NEAR(image->material.GetFloat(r), 0.5f, 1e-4);
}

TEST_F(Tweening, PlainValueAndCurveEase) {
  float seen = -1;
  Tweens::Float(2, 4, 1, [&](float v) { seen = v; }).SetEase(AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}}));
  Frames(5);
  EXPECT_NEAR(seen, 4, 1e-4);  // the curve reaches its end at half time
  Frames(1);
  EXPECT_NEAR(seen, 4, 1e-4);
}

class Waiter : public Behaviour {
 public:
  std::vector<std::string> steps;
  // Starts the tween, sleeps until it completes and records the scale it wakes up to. The
  // transform is held by reference across the wait, so it has to outlive the routine.
  Routine ScaleThenMark(Transform& t) {
    auto wait = TweenHandle(DOScale(t, 2, 0.3f)).WaitForCompletion();
    co_await wait;
    steps.push_back(std::to_string(t.localScale().x));
  }
};

TEST_F(Tweening, RoutinesWaitForATweensCompletion) {
  auto* w = GameObject::Create("w")->AddComponent<Waiter>();
  w->StartRoutine(w->ScaleThenMark(w->transform()));
  Frames(2);
  EXPECT_TRUE(w->steps.empty());
  Frames(2);
  EXPECT_EQ(w->steps, (std::vector<std::string>{std::to_string(2.0f)}));
}

TEST_F(Tweening, TweensMadeInCallbacksStartNextFrame) {
  Transform& t = NewTransform();
  DOLocalMoveX(t, 1, 0.1f).SetEase(Ease::Linear).OnComplete([&] { DOLocalMoveX(t, 0, 0.1f).SetEase(Ease::Linear); });
  Frames(1);
  // A tween stepped in the frame that made it would already have brought x back to 0 here.
  EXPECT_EQ(t.localPosition().x, 1);
  Frames(1);
  EXPECT_EQ(t.localPosition().x, 0);
}

}  // namespace
