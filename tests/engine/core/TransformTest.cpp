#include <gtest/gtest.h>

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
  ExpectNear(c->transform().position(), {12, 0, 0});
  ExpectNear(c->transform().forward(), {1, 0, 0});
  ExpectNear(p->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});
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
  struct Case {
    glm::vec3 euler;
  } cases[] = {{{10, 20, 30}}, {{0, 270, 0}}, {{45, 0, 0}}, {{350, 10, 5}}};
  for (auto& c : cases) {
    go->transform().SetEulerAngles(c.euler);
    ExpectNear(go->transform().eulerAngles(), c.euler);
  }
}

}  // namespace
