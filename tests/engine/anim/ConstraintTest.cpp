/*
 * Checks how a position and a rotation constraint drive one object, the hand, from the transform
 * of another, the axe. The fixture puts both constraints on the hand with the axe as a source of
 * weight 1. Each test then changes offsets, switches, weights or sources, runs frames with Step()
 * and reads the hand's pose afterwards.
 */
#include <gtest/gtest.h>

#include "engine/anim/PositionConstraint.h"
#include "engine/anim/RotationConstraint.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

class ConstraintTest : public testing_support::EngineFixture {
 protected:
  ConstraintTest() {
    axe = engine::GameObject::Create("Axe");
    axe->transform().SetPosition({1, 2, 3});
    axe->transform().SetEulerAngles({0, 90, 0});
    hand = engine::GameObject::Create("Hand");
    position = hand->AddComponent<engine::PositionConstraint>();
    rotation = hand->AddComponent<engine::RotationConstraint>();
    position->sources.push_back({engine::Ref<engine::Transform>(&axe->transform()), 1});
    rotation->sources.push_back({engine::Ref<engine::Transform>(&axe->transform()), 1});
  }
  engine::GameObject* axe;
  engine::GameObject* hand;
  engine::PositionConstraint* position;
  engine::RotationConstraint* rotation;
};

TEST_F(ConstraintTest, ActiveConstraintsPinTheObjectToTheSourceWithOffsets) {
  position->translationOffset = {0.35f, 0, 0.92f};
  rotation->rotationOffset = {0, 0, 30};
  Step();
  // The offset is added along the world axes: the axe is turned by 90 degrees, yet the x and z
  // parts arrive unrotated.
  EXPECT_NEAR(glm::distance(hand->transform().position(), glm::vec3(1.35f, 2, 3.92f)), 0, 1e-5f);
  glm::quat expected = axe->transform().rotation() * engine::EulerToQuat({0, 0, 30});
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped.
  EXPECT_NEAR(std::abs(glm::dot(hand->transform().rotation(), expected)), 1.0f, 1e-5f);
  axe->transform().SetPosition({5, 0, 0});
  Step();
  EXPECT_NEAR(glm::distance(hand->transform().position(), glm::vec3(5.35f, 0, 0.92f)), 0, 1e-5f);
}

TEST_F(ConstraintTest, SwitchedOffConstraintsLeaveTheObjectWhereItIs) {
  Step();
  position->constraintActive = false;
  rotation->SetEnabled(false);
  hand->transform().SetPosition({-1, -1, -1});
  hand->transform().SetRotation(glm::quat(1, 0, 0, 0));
  Step();
  EXPECT_EQ(hand->transform().position(), glm::vec3(-1, -1, -1));
  EXPECT_EQ(hand->transform().rotation(), glm::quat(1, 0, 0, 0));
  position->constraintActive = true;
  rotation->SetEnabled(true);
  Step();
  EXPECT_NEAR(glm::distance(hand->transform().position(), glm::vec3(1, 2, 3)), 0, 1e-5f);
}

TEST_F(ConstraintTest, WeightsBlendSourcesAndTheOwnPose) {
  auto* other = engine::GameObject::Create("Other");
  other->transform().SetPosition({3, 2, 3});
  position->sources.push_back({engine::Ref<engine::Transform>(&other->transform()), 1});
  Step();
  EXPECT_NEAR(glm::distance(hand->transform().position(), glm::vec3(2, 2, 3)), 0, 1e-5f);
  position->weight = 0.5f;
  // The last step left the hand at (2, 2, 3), the target itself, where any weight gives the same
  // result. From the origin, half weight gives (1, 1, 1.5).
  hand->transform().SetPosition({0, 0, 0});
  Step();
  EXPECT_NEAR(glm::distance(hand->transform().position(), glm::vec3(1, 1, 1.5f)), 0, 1e-5f);
}

TEST_F(ConstraintTest, ADestroyedSourceIsIgnored) {
  engine::Object::Destroy(axe);
  Step();
  // Set after a frame without the axe, so the next frame would show any write by a constraint with
  // no source left.
  hand->transform().SetPosition({7, 7, 7});
  Step();
  EXPECT_EQ(hand->transform().position(), glm::vec3(7, 7, 7));
}

}  // namespace
