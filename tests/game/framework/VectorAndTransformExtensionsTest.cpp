/*
 * Pins down the vector helpers and the transform helpers that the game code calls. The vector
 * tests are pure arithmetic and need no engine; they fix the turning directions, the angle ranges
 * and the rounding of halves. The transform tests build small object trees inside an engine
 * fixture, because parenting, cloning, destroying and layers only make sense on live objects.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/framework/TransformExtensions.h"
#include "game/framework/VectorExtensions.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::TransformExtensions;
using game::VectorExtensions;

// Rotations go through sines and cosines, so exact comparison would fail on results such as a
// cosine of 90 degrees that is not quite zero.
void ExpectNear(const glm::vec3& got, const glm::vec3& want) {
  EXPECT_NEAR(got.x, want.x, 1e-5f);
  EXPECT_NEAR(got.y, want.y, 1e-5f);
  EXPECT_NEAR(got.z, want.z, 1e-5f);
}

TEST(VectorExtensionsTest, DistancesAndFlattening) {
  EXPECT_EQ(VectorExtensions::Flattened({1, 2, 3}), glm::vec3(1, 0, 3));
  // The height difference of 14 is ignored, leaving the 3-4-5 triangle on the ground.
  EXPECT_FLOAT_EQ(VectorExtensions::FlatDistance({0, 5, 0}, {3, -9, 4}), 5);
  // Sums the absolute differences: 2 + 2 + 1 = 5.
  EXPECT_FLOAT_EQ(VectorExtensions::ManhattanDistance({1, 1, 1}, {-1, 3, 2}), 5);
  EXPECT_EQ(VectorExtensions::Abs({-1, 2, -3}), glm::vec3(1, 2, 3));
}

TEST(VectorExtensionsTest, TurningAboutZAndY) {
  ExpectNear(VectorExtensions::ApplyRotationToVector({1, 0, 0}, 90.0f), {0, 1, 0});
  // Given a vector instead of a number, the turn is that vector's own angle: {0, 1, 0} points at
  // 90 degrees.
  ExpectNear(VectorExtensions::ApplyRotationToVector({1, 0, 0}, glm::vec3(0, 1, 0)), {0, 1, 0});
  // About y a positive angle turns +x toward -z (the engine's left-handed axes).
  ExpectNear(VectorExtensions::ApplyRotationToVectorXZ({1, 0, 0}, 90.0f), {0, 0, -1});
  ExpectNear(VectorExtensions::ApplyRotationToVectorXZ({0, 0, 1}, 90.0f), {1, 0, 0});
}

TEST(VectorExtensionsTest, AnglesOfDirections) {
  // Angles run counter-clockwise from +x. The plain form covers 0 up to 360, while the 180 form
  // subtracts 360 from anything above 180, so 315 becomes -45 and 180 itself stays. Length does
  // not matter, as {2, 2, 0} shows.
  struct Case {
    glm::vec3 dir;
    float angle;
    int angle180;
  } cases[] = {{{1, 0, 0}, 0, 0},    {{0, 1, 0}, 90, 90},   {{-1, 0, 0}, 180, 180},
               {{0, -1, 0}, 270, -90}, {{1, -1, 0}, 315, -45}, {{2, 2, 0}, 45, 45}};
  for (const Case& c : cases) {
    EXPECT_NEAR(VectorExtensions::GetAngleFromVectorFloat(c.dir), c.angle, 1e-3f);
    EXPECT_EQ(VectorExtensions::GetAngleFromVector(c.dir), static_cast<int>(c.angle));
    EXPECT_EQ(VectorExtensions::GetAngleFromVector180(c.dir), c.angle180);
  }
  // The angle is taken from x and z only; the 7 in y has no influence.
  EXPECT_NEAR(VectorExtensions::GetAngleFromVectorFloatXZ({0, 7, -1}), 270, 1e-3f);
  // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4.
  EXPECT_EQ(game::RoundToInt(2.5f), 2);
  EXPECT_EQ(game::RoundToInt(3.5f), 4);
}

class TransformExtensionsTest : public testing_support::EngineFixture {};

TEST_F(TransformExtensionsTest, OneWorldCoordinateAtATime) {
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  parent->transform().SetPosition({10, 0, 0});
  engine::GameObject* child = engine::GameObject::Create("Child", &parent->transform());
  child->transform().SetLocalPosition({1, 2, 3});
  // The value is a world coordinate: with the parent at x = 10, reaching world x = 0 takes a local
  // x of -10. The new world position is returned.
  EXPECT_EQ(TransformExtensions::ChangeX(child->transform(), 0), glm::vec3(0, 2, 3));
  ExpectNear(child->transform().localPosition(), {-10, 2, 3});
  TransformExtensions::ChangeY(child->transform(), 5);
  TransformExtensions::ChangeZ(child->transform(), -1);
  // Each change has to leave the coordinates set by the earlier ones alone.
  ExpectNear(child->transform().position(), {0, 5, -1});
}

TEST_F(TransformExtensionsTest, ClonesKeepTheNameUnlessGivenOne) {
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  engine::GameObject* source = engine::GameObject::Create("Crate", &parent->transform());
  source->transform().SetPosition({4, 4, 4});
  // Without further arguments the copy joins the source's parent but does not take over its
  // position: it stands at the origin, not at {4, 4, 4}.
  engine::Transform* copy = TransformExtensions::CloneTransform(source->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->gameObject().name(), "Crate");
  EXPECT_EQ(copy->parent(), &parent->transform());
  ExpectNear(copy->position(), {0, 0, 0});
  engine::GameObject* other = engine::GameObject::Create("Other");
  engine::Transform* named = TransformExtensions::CloneTransform(source->transform(), &other->transform(),
                                                                 glm::vec3(1, 2, 3), std::string("Spare"));
  EXPECT_EQ(named->gameObject().name(), "Spare");
  EXPECT_EQ(named->parent(), &other->transform());
  ExpectNear(named->position(), {1, 2, 3});
}

TEST_F(TransformExtensionsTest, DestroyChildrenSparesTheIgnoredNames) {
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  for (const char* name : {"a", "keep", "b"}) engine::GameObject::Create(name, &parent->transform());
  TransformExtensions::DestroyChildren(parent->transform(), {"keep"});
  // The children are counted after a frame, once the destruction has taken effect.
  Step();
  ASSERT_EQ(parent->transform().childCount(), 1);
  EXPECT_EQ(parent->transform().GetChild(0)->gameObject().name(), "keep");
  // With no names to spare, "keep" goes as well.
  TransformExtensions::DestroyChildren(parent->transform());
  Step();
  EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST_F(TransformExtensionsTest, LayersGoDownTheWholeTree) {
  engine::GameObject* root = engine::GameObject::Create("Root");
  engine::GameObject* mid = engine::GameObject::Create("Mid", &root->transform());
  engine::GameObject* leaf = engine::GameObject::Create("Leaf", &mid->transform());
  // The root itself is included, and the leaf two levels down shows that the walk is recursive.
  TransformExtensions::SetAllChildrenLayer(root->transform(), 8);
  EXPECT_EQ(root->layer(), 8);
  EXPECT_EQ(mid->layer(), 8);
  EXPECT_EQ(leaf->layer(), 8);
}

}  // namespace
