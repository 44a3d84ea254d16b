// The sync that brings moved transforms into the simulation skips what has not changed:
// every way a collider's world pose or shape can change must still reach it.
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsKit.h"

namespace {

using namespace physics_test;
using engine::Physics;

// Each test runs a step before it changes anything, so the colliders are already in the simulation
// and the change has to be noticed. At then probes both where a collider should be and, in most
// tests, where it should no longer be.
class Sync : public PhysicsFixture {
 protected:
  // The names of the colliders touching a small sphere at p.
  static std::vector<std::string> At(const glm::vec3& p) {
    std::vector<std::string> out;
    for (engine::Collider* c : Physics::OverlapSphere(p, 0.1f)) out.push_back(c->name());
    return out;
  }
  using Names = std::vector<std::string>;
};

// The child's new local offset (0, 4, 0) replaces its old (0, 0, 3), so it lands at (10, 4, 0).
// The grandchild keeps its own local offset of 3 along z and lands at (10, 4, 3).
TEST_F(Sync, AMovedChildOfAMovedParentIsFoundWhereBothMovesPutIt) {
  engine::GameObject* parent = Object("Parent", {0, 0, 0});
  AddBox(parent);
  engine::GameObject* child = Object("Child", {0, 0, 3}, &parent->transform());
  AddBox(child);
  engine::GameObject* grandchild = Object("Grandchild", {0, 0, 6}, &child->transform());
  AddBox(grandchild);
  Steps(1);
  parent->transform().SetPosition({10, 0, 0});
  child->transform().SetLocalPosition({0, 4, 0});
  Steps(1);
  EXPECT_EQ(At({10, 0, 0}), Names{"Parent"});
  EXPECT_EQ(At({10, 4, 0}), Names{"Child"});
  EXPECT_EQ(At({10, 4, 3}), Names{"Grandchild"});  // moved only through its ancestors
  EXPECT_TRUE(At({0, 0, 3}).empty());
  EXPECT_TRUE(At({0, 0, 6}).empty());
}

// Part has no body of its own. The first move changes only the body, the second only Part's offset
// within it, and each must reach the collider.
TEST_F(Sync, PartsOfABodyFollowMovesOfTheBodyAndOfThemselves) {
  engine::GameObject* body = Object("Body", {0, 0, 0});
  AddBody(body, true);
  engine::GameObject* part = Object("Part", {2, 0, 0}, &body->transform());
  AddBox(part);
  Steps(1);
  body->transform().SetPosition({0, 0, 10});
  Steps(1);
  EXPECT_EQ(At({2, 0, 10}), Names{"Part"});
  part->transform().SetLocalPosition({-2, 0, 0});
  Steps(1);
  EXPECT_EQ(At({-2, 0, 10}), Names{"Part"});
  EXPECT_TRUE(At({2, 0, 10}).empty());
}

TEST_F(Sync, AMoveUndoneBeforeTheSyncAndAMoveUndoneAfterItBothLeaveTheColliderInPlace) {
  engine::GameObject* a = Object("A", {0, 0, 0});
  AddBox(a);
  Steps(1);
  a->transform().SetPosition({5, 0, 0});
  a->transform().SetPosition({0, 0, 0});
  Physics::SyncTransforms();
  EXPECT_EQ(At({0, 0, 0}), Names{"A"});
  a->transform().SetPosition({5, 0, 0});
  Physics::SyncTransforms();
  EXPECT_EQ(At({5, 0, 0}), Names{"A"});
  // The collider returns to its first pose, but the last pose synced is (5, 0, 0). A skip that
  // compared with anything older would leave it there.
  a->transform().SetPosition({0, 0, 0});
  Physics::SyncTransforms();
  EXPECT_EQ(At({0, 0, 0}), Names{"A"});
  EXPECT_TRUE(At({5, 0, 0}).empty());
}

TEST_F(Sync, AColliderParentedUnderABodyBetweenSyncsMovesWithItAndStaysWhenLetGo) {
  engine::GameObject* body = Object("Body", {0, 0, 0});
  AddBody(body, true);
  engine::GameObject* loose = Object("Loose", {3, 0, 0});
  AddBox(loose);
  Steps(1);
  loose->transform().SetParent(&body->transform());
  Steps(1);
  body->transform().SetPosition({0, 10, 0});
  Steps(1);
  EXPECT_EQ(At({3, 10, 0}), Names{"Loose"});
  // Loose is at (3, 10, 0) when it is let go and keeps that world position, so the body's next
  // move must not carry it along.
  loose->transform().SetParent(nullptr);
  Steps(1);
  body->transform().SetPosition({0, 20, 0});
  Steps(1);
  EXPECT_EQ(At({3, 10, 0}), Names{"Loose"});
  EXPECT_TRUE(At({3, 20, 0}).empty());
}

// The scale gives a half width of 3 along x, which the probe at 2.9 finds. The new size gives a
// half depth of 4 along z, found at 3.9, and the last probe shows that the scale still applies
// after the size change.
TEST_F(Sync, ScaleAndShapeChangesBetweenSyncsReachTheCollider) {
  engine::GameObject* a = Object("A", {0, 0, 0});
  engine::BoxCollider* box = AddBox(a);
  Steps(1);
  a->transform().SetLocalScale({6, 1, 1});
  Steps(1);
  EXPECT_EQ(At({2.9f, 0, 0}), Names{"A"});
  box->SetSize({1, 1, 8});
  Steps(1);
  EXPECT_EQ(At({0, 0, 3.9f}), Names{"A"});
  EXPECT_EQ(At({2.9f, 0, 0}), Names{"A"});
}

}  // namespace
