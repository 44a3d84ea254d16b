/*
 * Checks the transform hierarchy: how local values combine into a world pose, and what
 * reparenting, sibling order and the setters do to it. Expected points are worked out by hand and
 * compared through ExpectNear with a small tolerance, while two ways to the same result are in
 * places required to agree exactly. The last tests cover state kept between calls, namely the
 * inverse matrix and the version number.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

class TransformTest : public testing_support::EngineFixture {};

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z;
}

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
  auto* p = engine::GameObject::Create("P");
  auto* c = engine::GameObject::Create("C", &p->transform());
  p->transform().SetLocalPosition({10, 0, 0});
  p->transform().SetLocalEulerAngles({0, 90, 0});
  p->transform().SetLocalScale({2, 2, 2});
  c->transform().SetLocalPosition({0, 0, 1});
  // The child's local (0, 0, 1) is scaled by 2 to (0, 0, 2), turned by 90 degrees about Y to (2,
  // 0, 0), and moved by the parent's position to (12, 0, 0). Scaling comes first, then rotation,
  // then translation; InverseTransformPoint undoes them in reverse.
  ExpectNear(c->transform().position(), {12, 0, 0});
  ExpectNear(c->transform().forward(), {1, 0, 0});
  ExpectNear(p->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});
  // A direction is only rotated, so its length stays 1, while the vector on the next line is also
  // scaled and comes out as 2. Neither takes in the parent's position.
  ExpectNear(p->transform().TransformDirection({0, 0, 1}), {1, 0, 0});
  ExpectNear(p->transform().TransformVector({0, 0, 1}), {2, 0, 0});
  c->transform().SetPosition({0, 5, 0});
  ExpectNear(c->transform().position(), {0, 5, 0});
}

TEST_F(TransformTest, SetParentKeepsOrResetsTheWorldPose) {
  auto* p = engine::GameObject::Create("P");
  p->transform().SetPosition({0, 0, 10});
  p->transform().SetEulerAngles({0, 180, 0});
  auto* a = engine::GameObject::Create("A");
  a->transform().SetPosition({1, 2, 3});
  a->transform().SetParent(&p->transform(), true);
  ExpectNear(a->transform().position(), {1, 2, 3});
  ExpectNear(a->transform().forward(), {0, 0, 1});
  auto* b = engine::GameObject::Create("B");
  b->transform().SetPosition({1, 2, 3});
  b->transform().SetParent(&p->transform(), false);
  ExpectNear(b->transform().localPosition(), {1, 2, 3});
  // (1, 2, 3) turned by 180 degrees about Y is (-1, 2, -3), and the parent's position then adds 10
  // to z.
  ExpectNear(b->transform().position(), {-1, 2, 7});
}

TEST_F(TransformTest, ChildOrderAndCycles) {
  auto* p = engine::GameObject::Create("P");
  auto* a = engine::GameObject::Create("A", &p->transform());
  auto* b = engine::GameObject::Create("B", &p->transform());
  b->transform().SetSiblingIndex(0);
  EXPECT_EQ(p->transform().GetChild(0), &b->transform());
  EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
  p->transform().SetParent(&a->transform());  // refused: would make a cycle
  EXPECT_EQ(p->transform().parent(), nullptr);
}

TEST_F(TransformTest, LookAtAndEulerRoundTrip) {
  auto* go = engine::GameObject::Create("G");
  go->transform().SetPosition({0, 0, 0});
  go->transform().LookAt(glm::vec3(0, 0, -5));
  ExpectNear(go->transform().forward(), {0, 0, -1});
  ExpectNear(go->transform().up(), {0, 1, 0});
  // Angles must come back in the form they were set in: 350 has to read as 350 and not as -10,
  // although both are the same rotation.
  struct Case {
    glm::vec3 euler;
  } cases[] = {{{10, 20, 30}}, {{0, 270, 0}}, {{45, 0, 0}}, {{350, 10, 5}}};
  for (auto& c : cases) {
    go->transform().SetEulerAngles(c.euler);
    ExpectNear(go->transform().eulerAngles(), c.euler);
  }
}

// The world-to-local matrix is kept between calls: every way a pose changes, the transform's
// own or a parent's, must give the fresh inverse.
TEST_F(TransformTest, InverseFollowsEveryMoveOfItselfAndItsParents) {
  auto* p = engine::GameObject::Create("P");
  auto* c = engine::GameObject::Create("C", &p->transform());
  engine::Transform& t = c->transform();
  const glm::vec3 local{1, 2, 3};
  // The moves run in order and build on one another. SetParent(nullptr) comes last, because t must
  // still be a child when the parent's moves are tried.
  const std::vector<std::function<void()>> moves = {
      [&] { t.SetLocalPosition({4, 0, 0}); },
      [&] { t.SetLocalScale({2, 1, 1}); },
      [&] { p->transform().SetLocalEulerAngles({0, 90, 0}); },
      [&] { p->transform().SetPositionAndRotation({0, 5, 0}, engine::EulerToQuat({30, 0, 0})); },
      [&] { t.SetParent(nullptr); },
  };
  for (size_t i = 0; i < moves.size(); ++i) {
    ExpectNear(t.InverseTransformPoint(t.TransformPoint(local)), local);  // leaves a kept inverse
    moves[i]();
    // Compared without tolerance, so the matrix has to be the inverse of the current pose, not one
    // kept from before the move.
    EXPECT_EQ(t.worldToLocalMatrix(), glm::inverse(t.localToWorldMatrix())) << "move " << i;
    ExpectNear(t.InverseTransformPoint(t.TransformPoint(local)), local);
  }
}

// Both at once is one stamp of the subtree, with the same local values as one after the other.
TEST_F(TransformTest, SetPositionAndRotationMatchesTheTwoSettersAndStampsChildren) {
  auto* parent = engine::GameObject::Create("P");
  parent->transform().SetLocalPosition({1, 2, 3});
  parent->transform().SetLocalEulerAngles({10, 20, 30});
  parent->transform().SetLocalScale({2, 2, 2});
  auto* a = engine::GameObject::Create("A", &parent->transform());
  auto* b = engine::GameObject::Create("B", &parent->transform());
  auto* child = engine::GameObject::Create("Child", &a->transform());
  const glm::vec3 at{5, -1, 7};
  const glm::quat turn = engine::EulerToQuat({0, 45, 15});
  a->transform().SetPositionAndRotation(at, turn);
  b->transform().SetPosition(at);
  b->transform().SetRotation(turn);
  EXPECT_EQ(a->transform().localPosition(), b->transform().localPosition());
  EXPECT_EQ(a->transform().localRotation(), b->transform().localRotation());
  // Read after the calls above, so that the increase checked below can come only from the next
  // move of the parent.
  const uint64_t before = child->transform().version();
  a->transform().SetPositionAndRotation(at + glm::vec3(1, 0, 0), turn);
  EXPECT_GT(child->transform().version(), before);
  ExpectNear(child->transform().position(), at + glm::vec3(1, 0, 0));
}

}  // namespace
