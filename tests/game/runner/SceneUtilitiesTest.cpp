/*
 * Checks small scene components on objects built in code: a texture scroller, a rider that steers
 * a dolly cart, a cart's downward push and a rotator. Where a component works on others, its
 * object stays inactive until they are all added and set up, so that activation starts it with
 * everything in place. Steering is written straight into the static InputValue::Value, with no
 * input handler in between, so it must be set before the code that reads it runs.
 */
#include <gtest/gtest.h>

#include "engine/camera/DollyCart.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/runner/DollyCartAdjusters.h"
#include "game/runner/InputValue.h"
#include "game/runner/Movers.h"
#include "game/runner/RotateDirection.h"
#include "game/runner/SceneUtilities.h"
#include "tests/support/EngineFixture.h"

namespace {

class SceneUtilitiesTest : public testing_support::EngineFixture {};

TEST_F(SceneUtilitiesTest, TheTextureScrollsHalfATexturePerSecondByDefault) {
  auto* go = engine::GameObject::Create("Belt");
  go->SetActive(false);
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(std::make_shared<engine::Material>("Lit"));
  go->AddComponent<game::TextureMove>();
  go->SetActive(true);
  StepSeconds(2);
  glm::vec2 offset = renderer->material()->mainTextureOffset();
  // The expected offset comes from the engine's clock, not from the 2 seconds asked for, so it
  // holds however they split into frames.
  EXPECT_NEAR(offset.x, engine::Time::time() * 0.5f, 1e-4f);
  EXPECT_NEAR(offset.y, offset.x, 1e-6f);
}

TEST_F(SceneUtilitiesTest, TheCartRiderSlidesSidewaysAndDrivesTheCart) {
  auto* cart = engine::GameObject::Create("Cart");
  auto* dolly = cart->AddComponent<engine::DollyCart>();
  dolly->speed = 5;
  auto* rider = engine::GameObject::Create("Rider", &cart->transform());
  rider->SetActive(false);
  auto* body = rider->AddComponent<engine::Rigidbody>();
  body->SetUseGravity(false);
  auto* mover = rider->AddComponent<game::MoveRigidbodyDollyCart>();
  mover->sideSpeed = 100;
  rider->SetActive(true);
  EXPECT_EQ(mover->StartingForwardSpeed(), 5);
  game::InputValue::Value = {3, 0};
  mover->Move();
  EXPECT_EQ(dolly->speed, 10);
  // The input of 3 does not scale the slide: sideSpeed times one fixed step is expected, not three
  // times that.
  EXPECT_NEAR(body->velocity().x, 100 * engine::Time::fixedDeltaTime(), 1e-4f);
  mover->StopMove();
  EXPECT_EQ(dolly->speed, 0);
  EXPECT_TRUE(body->isKinematic());
}

TEST_F(SceneUtilitiesTest, TheCartPushIsSetWhenCreatedAndAMissingOneIsReported) {
  auto* go = engine::GameObject::Create("Cart");
  go->SetActive(false);
  go->AddComponent<engine::Rigidbody>();
  auto* push = go->AddComponent<engine::ConstantForce>();
  go->AddComponent<game::DollyCartConstantForceAdjuster>();
  go->SetActive(true);
  EXPECT_EQ(push->relativeForce, glm::vec3(0, -100, 0));
  // This object is active from the start, so the report comes while the component is added, with
  // no frame stepped.
  engine::GameObject::Create("Bare")->AddComponent<game::DollyCartConstantForceAdjuster>();
  EXPECT_TRUE(log().ContainsPart("needs a ConstantForce"));
}

TEST_F(SceneUtilitiesTest, TheRotatorTurnsToTheLimitOfTheSteeringSideAndStops) {
  auto* go = engine::GameObject::Create("Turner");
  auto* rotator = go->AddComponent<game::RotateDirection>();
  game::InputValue::Value = {0.01f, 0};
  StepSeconds(2);
  EXPECT_NEAR(go->transform().eulerAngles().y, 30, 0.5f);
  game::InputValue::Value = {-4, 0};
  StepSeconds(2);
  // 330 is -30 wrapped into 0 to 360; inputs of 0.01 and -4 both turn 30 degrees, so only the sign
  // counts.
  EXPECT_NEAR(go->transform().eulerAngles().y, 330, 0.5f);
  rotator->StopRotate();
  StepSeconds(0.5);
  EXPECT_NEAR(go->transform().eulerAngles().y, 0, 1e-3f);
}

}  // namespace
