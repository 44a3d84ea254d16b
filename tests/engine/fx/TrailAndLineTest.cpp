/*
 * Moves trail and line objects step by step and checks which points they hold and where those lie
 * in world space. A trail takes its points during a step, so the tests set a position, step once
 * and then read the list. Points leave it by age, by Clear or by deactivation. The line tests need
 * no steps, since positions are set and read directly.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/TrailRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

class TrailRendererTest : public testing_support::EngineFixture {
 protected:
  TrailRendererTest() {
    Step();  // the first frame has no elapsed time
    // The engine owns the component; the fixture only keeps a pointer. The settings below are in
    // place before the next step samples anything.
    trail = engine::GameObject::Create("Bullet")->AddComponent<engine::TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 1.0f;
  }
  // One move is one step, so each call gives the trail one chance to add a point.
  void MoveTo(float x) {
    trail->transform().SetPosition({x, 0, 0});
    Step();
  }
  engine::TrailRenderer* trail;
};

TEST_F(TrailRendererTest, DropsAPointEachMinVertexDistanceAndExpiresThemAfterItsTime) {
  MoveTo(0);
  MoveTo(0.5f);  // too close to the last point
  MoveTo(1.0f);
  MoveTo(2.5f);
  // Points stay at 0, 1 and 2.5. A gap of exactly the minimum distance is enough, and the 1.5 m
  // jump adds one point, not several.
  ASSERT_EQ(trail->positionCount(), 3);
  EXPECT_EQ(trail->points()[1].position, glm::vec3(1, 0, 0));
  // The list runs from oldest to newest.
  EXPECT_LT(trail->points()[0].time, trail->points()[2].time);
  StepSeconds(0.55);
  ASSERT_EQ(trail->positionCount(), 1);  // only the resting head is left
  EXPECT_EQ(trail->points()[0].position, glm::vec3(2.5f, 0, 0));
}

// A hand's trail on a running body: the run leaves no streak, the swing does, and the
// points ride along with the body.
TEST_F(TrailRendererTest, InASpaceItTrailsOnlyTheMotionRelativeToThatSpace) {
  engine::GameObject* runner = engine::GameObject::Create("Runner");
  trail->transform().SetParent(&runner->transform());
  // From here points are kept relative to the runner, so its own motion cannot separate them.
  trail->space.Reset(&runner->transform());
  // Each 2 m stride exceeds the 1 m minimum and would leave a point if measured in world space.
  for (float z : {0.0f, 2.0f, 4.0f, 6.0f}) {  // running, the hand still on the body
    runner->transform().SetPosition({0, 0, z});
    Step();
  }
  ASSERT_EQ(trail->positionCount(), 1);
  EXPECT_EQ(trail->WorldPoint(trail->points()[0]), glm::vec3(0, 0, 6));
  trail->transform().SetLocalPosition({1.5f, 0, 0});  // the swing
  Step();
  ASSERT_EQ(trail->positionCount(), 2);
  // No step follows: WorldPoint must use the runner's present transform, not the one from when the
  // point was dropped.
  runner->transform().SetPosition({0, 0, 10});
  EXPECT_EQ(trail->WorldPoint(trail->points()[0]), glm::vec3(0, 0, 10));
  EXPECT_EQ(trail->WorldPoint(trail->points()[1]), glm::vec3(1.5f, 0, 10));
}

TEST_F(TrailRendererTest, NotEmittingAddsNothingButOldPointsStillFade) {
  MoveTo(0);
  trail->emitting = false;
  MoveTo(5);
  EXPECT_EQ(trail->positionCount(), 1);
  StepSeconds(0.6);
  // An emitting trail at rest keeps its head point, but with emission off the last one expires
  // too.
  EXPECT_EQ(trail->positionCount(), 0);
  trail->emitting = true;
  MoveTo(6);
  EXPECT_EQ(trail->positionCount(), 1);
}

TEST_F(TrailRendererTest, ClearAndDeactivationDropEveryPoint) {
  MoveTo(0);
  MoveTo(2);
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
  MoveTo(4);
  trail->gameObject().SetActive(false);
  EXPECT_EQ(trail->positionCount(), 0);
  // Moved while inactive, so a leftover point at x = 4 would draw a streak to 50 on return.
  trail->transform().SetPosition({50, 0, 0});
  trail->gameObject().SetActive(true);
  Step();
  ASSERT_EQ(trail->positionCount(), 1);
  EXPECT_EQ(trail->points()[0].position, glm::vec3(50, 0, 0));
}

class LineRendererTest : public testing_support::EngineFixture {};

TEST_F(LineRendererTest, PositionsAreSetByIndexAndReadInWorldSpace) {
  auto* go = engine::GameObject::Create("Aim");
  go->transform().SetPosition({0, 0, 10});
  auto* line = go->AddComponent<engine::LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(1, {1, 2, 3});
  line->SetPosition(5, {9, 9, 9});  // ignored
  EXPECT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->GetPosition(1), glm::vec3(1, 2, 3));
  // Reading outside the range gives zero and is no error.
  EXPECT_EQ(line->GetPosition(-1), glm::vec3(0));
  EXPECT_EQ(line->WorldPosition(1), glm::vec3(1, 2, 3));
  // The stored point does not change, only its reading: as a local point it gains the object's
  // offset, z = 3 + 10 = 13.
  line->useWorldSpace = false;
  EXPECT_EQ(line->WorldPosition(1), glm::vec3(1, 2, 13));
}

}  // namespace
