// Rigid bodies: gravity, forces, kinematic moves, freezing, drag, sleeping, sync with transforms.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/ConstantForce.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsKit.h"

namespace {

using namespace physics_test;
using engine::ForceMode;
using engine::Rigidbody;
using engine::RigidbodyConstraints;

class Bodies : public PhysicsFixture {
 protected:
  Rigidbody* Ball(const glm::vec3& at, bool gravity = true) {
    engine::GameObject* go = Object("Ball", at);
    AddSphere(go, 0.5f);
    Rigidbody* rb = AddBody(go, false, gravity);
    rb->SetAngularDrag(0);
    return rb;
  }
  engine::GameObject* Ground() {
    engine::GameObject* g = Object("Ground", {0, -0.5f, 0});
    AddBox(g, {40, 1, 40});
    return g;
  }
};

TEST_F(Bodies, GravityPullsDynamicBodiesAndTheTransformFollows) {
  Rigidbody* rb = Ball({0, 100, 0});
  Steps(50);  // one second
  EXPECT_NEAR(rb->velocity().y, -9.81f, 0.05f);
  // Semi-implicit Euler falls a little further than the exact 4.905 m.
  EXPECT_NEAR(rb->transform().position().y, 100 - 4.905f, 0.15f);
  EXPECT_EQ(rb->position(), rb->transform().position());
}

TEST_F(Bodies, WithoutGravityOrWhenKinematicNothingFalls) {
  Rigidbody* floating = Ball({0, 10, 0}, false);
  Rigidbody* kinematic = Ball({5, 10, 0});
  kinematic->SetIsKinematic(true);
  Steps(25);
  EXPECT_FLOAT_EQ(floating->transform().position().y, 10.0f);
  EXPECT_FLOAT_EQ(kinematic->transform().position().y, 10.0f);
  floating->SetUseGravity(true);
  kinematic->SetIsKinematic(false);
  Steps(5);
  EXPECT_LT(floating->transform().position().y, 10.0f);
  EXPECT_LT(kinematic->transform().position().y, 10.0f);
}

struct ForceCase {
  ForceMode mode;
  float expectedVelocity;  // after one 0.02 s step, for a push of 10 on a 2 kg body
};

TEST_F(Bodies, ForceModesChangeVelocityByTheirOwnRules) {
  const ForceCase cases[] = {
      {ForceMode::Force, 10.0f / 2 * 0.02f},
      {ForceMode::Acceleration, 10.0f * 0.02f},
      {ForceMode::Impulse, 10.0f / 2},
      {ForceMode::VelocityChange, 10.0f},
  };
  for (const ForceCase& c : cases) {
    Rigidbody* rb = Ball({0, 0, 0}, false);
    rb->SetMass(2);
    Steps(1);
    rb->AddForce({0, 0, 10}, c.mode);
    Steps(1);
    EXPECT_NEAR(rb->velocity().z, c.expectedVelocity, 1e-4f) << "mode " << static_cast<int>(c.mode);
    Steps(1);  // a force lasts one step; the velocity stays
    EXPECT_NEAR(rb->velocity().z, c.expectedVelocity, 1e-4f) << "mode " << static_cast<int>(c.mode);
    engine::Object::Destroy(&rb->gameObject());
    Steps(1);
  }
}

TEST_F(Bodies, RelativeForceAndConstantForceActInTheBodysFrame) {
  Rigidbody* rb = Ball({0, 0, 0}, false);
  rb->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));  // local +z is world +x
  auto* push = rb->gameObject().AddComponent<engine::ConstantForce>();
  push->relativeForce = {0, 0, 50};
  Steps(10);
  EXPECT_NEAR(rb->velocity().x, 50.0f * 0.2f, 1e-3f);
  EXPECT_NEAR(rb->velocity().z, 0.0f, 1e-3f);
  push->SetEnabled(false);
  Steps(5);
  EXPECT_NEAR(rb->velocity().x, 10.0f, 1e-3f);
}

TEST_F(Bodies, FrozenAxesDoNotMove) {
  Rigidbody* rb = Ball({0, 10, 0});
  rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  rb->SetVelocity({1, 5, 0});
  rb->SetAngularVelocity({0, 3, 0});
  Steps(25);
  EXPECT_FLOAT_EQ(rb->transform().position().y, 10.0f);
  EXPECT_NEAR(rb->transform().position().x, 0.5f, 1e-3f);
  EXPECT_NEAR(glm::length(rb->angularVelocity()), 0.0f, 1e-6f);
}

TEST_F(Bodies, DragSlowsABodyDown) {
  Rigidbody* rb = Ball({0, 0, 0}, false);
  rb->SetDrag(1);
  rb->SetVelocity({10, 0, 0});
  Steps(50);
  // v * (1 - drag * dt) per step: 10 * 0.98^50.
  EXPECT_NEAR(rb->velocity().x, 10.0f * std::pow(0.98f, 50.0f), 0.01f);
}

TEST_F(Bodies, KinematicMovePushesDynamicBodiesAside) {
  Ground();
  engine::GameObject* crate = Object("Crate", {2, 0.5f, 0});
  AddBox(crate);
  AddBody(crate);
  engine::GameObject* plough = Object("Plough", {-2, 0.5f, 0});
  AddBox(plough, {1, 1, 3});
  Rigidbody* rb = AddBody(plough, true);
  for (int i = 0; i < 100; ++i) {
    rb->MovePosition(rb->position() + glm::vec3(0.05f, 0, 0));
    Steps(1);
  }
  EXPECT_NEAR(plough->transform().position().x, 3.0f, 1e-3f);
  EXPECT_GT(crate->transform().position().x, 3.4f);  // shoved ahead of the plough
}

TEST_F(Bodies, MovingTheTransformTeleportsTheBody) {
  Rigidbody* rb = Ball({0, 0, 0}, false);
  rb->SetVelocity({1, 0, 0});
  Steps(1);
  rb->transform().SetPosition({0, 50, 0});
  Steps(1);
  EXPECT_NEAR(rb->transform().position().y, 50.0f, 1e-4f);
  EXPECT_NEAR(rb->transform().position().x, 0.02f, 1e-4f);
  EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);  // velocity survives the move
}

TEST_F(Bodies, RestingBodiesFallAsleepAndWakeWhenTouched) {
  Ground();
  Rigidbody* rb = Ball({0, 0.5f, 0});
  Steps(200);
  EXPECT_TRUE(rb->IsSleeping());
  rb->AddForce({0, 5, 0}, ForceMode::VelocityChange);
  EXPECT_FALSE(rb->IsSleeping());
  Steps(10);
  EXPECT_GT(rb->transform().position().y, 0.6f);
  rb->Sleep();
  EXPECT_TRUE(rb->IsSleeping());
  rb->WakeUp();
  EXPECT_FALSE(rb->IsSleeping());
}

TEST_F(Bodies, CollidersBelongToTheNearestBodyAbove) {
  engine::GameObject* root = Object("Root", {0, 0, 0});
  Rigidbody* rootBody = AddBody(root, true);
  engine::GameObject* arm = Object("Arm", {0, 0, 0}, &root->transform());
  auto* armCollider = AddBox(arm);
  engine::GameObject* hand = Object("Hand", {0, 0, 0}, &arm->transform());
  Rigidbody* handBody = AddBody(hand, true);
  auto* handCollider = AddSphere(hand);
  auto* loose = AddBox(Object("Loose", {9, 9, 9}));
  EXPECT_EQ(armCollider->attachedRigidbody(), rootBody);
  EXPECT_EQ(handCollider->attachedRigidbody(), handBody);
  EXPECT_EQ(loose->attachedRigidbody(), nullptr);
  hand->transform().SetParent(nullptr);
  arm->transform().SetParent(&hand->transform());
  EXPECT_EQ(armCollider->attachedRigidbody(), handBody);
  Steps(1);
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.rigidbody(), handBody);
}

TEST_F(Bodies, ChildCollidersGiveTheBodyItsShapeAndCentreOfMass) {
  Ground();
  engine::GameObject* dumbbell = Object("Dumbbell", {0, 5, 0});
  Rigidbody* rb = AddBody(dumbbell);
  AddSphere(Object("Left", {-1, 5, 0}, &dumbbell->transform()));
  AddSphere(Object("Right", {1, 5, 0}, &dumbbell->transform()));
  Steps(150);
  // Both ends rest on the ground, level: no tipping about an off-centre pivot.
  EXPECT_NEAR(dumbbell->transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(dumbbell->transform().Find("Left")->position().y, 0.5f, 0.02f);
  EXPECT_NEAR(dumbbell->transform().Find("Right")->position().y, 0.5f, 0.02f);
  EXPECT_TRUE(rb->IsSleeping());
}

TEST_F(Bodies, EachPartOfABodyCollidesByItsOwnLayer) {
  engine::GameObject* ground = Ground();
  ground->SetLayer(10);
  engine::Physics::IgnoreLayerCollision(9, 10);
  engine::GameObject* lamp = Object("Lamp", {0, 3, 0});
  Rigidbody* rb = AddBody(lamp);
  rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
  engine::GameObject* shade = Object("Shade", {0, 5, 0}, &lamp->transform());
  shade->SetLayer(8);
  AddSphere(shade, 0.5f);
  engine::GameObject* foot = Object("Foot", {0, 3, 0}, &lamp->transform());
  foot->SetLayer(9);
  AddSphere(foot, 0.5f);
  Steps(150);
  // The foot passes through the ground it ignores; the shade comes to rest on it.
  EXPECT_NEAR(shade->transform().position().y, 0.5f, 0.05f);
  EXPECT_NEAR(foot->transform().position().y, -1.5f, 0.05f);
}

TEST_F(Bodies, ADeactivatedBodyComesBackAtRest) {
  Rigidbody* rb = Ball({0, 0, 0}, false);
  rb->SetVelocity({3, 0, 0});
  Steps(1);
  rb->gameObject().SetActive(false);
  EXPECT_EQ(rb->velocity(), glm::vec3(0.0f));
  rb->gameObject().SetActive(true);
  Steps(1);
  EXPECT_EQ(rb->velocity(), glm::vec3(0.0f));
}

// A body hidden and shown again comes back with what changed while it was hidden.
TEST_F(Bodies, ABodyShownAgainTakesWhatChangedWhileHidden) {
  struct Case {
    const char* change;
    std::function<void(Rigidbody&)> whileHidden;
    std::function<void(Rigidbody&)> check;  // after it is shown and a few steps
  };
  const Case cases[] = {
      {"moved", [](Rigidbody& rb) { rb.transform().SetPosition({7, 3, 0}); },
       [](Rigidbody& rb) {
         EXPECT_EQ(rb.transform().position().x, 7);
         EXPECT_LT(rb.transform().position().y, 3);  // falling from there
       }},
      {"made kinematic", [](Rigidbody& rb) { rb.SetIsKinematic(true); },
       [](Rigidbody& rb) { EXPECT_EQ(rb.transform().position().y, 3); }},
      {"heavier", [](Rigidbody& rb) { rb.SetMass(4); },
       [](Rigidbody& rb) {
         rb.AddForce({8, 0, 0}, ForceMode::Impulse);
         EXPECT_NEAR(rb.velocity().x, 2, 1e-5);
       }},
      {"bigger", [](Rigidbody& rb) { rb.GetComponent<engine::SphereCollider>()->SetRadius(1.5f); },
       [](Rigidbody& rb) { EXPECT_NEAR(rb.GetComponent<engine::Collider>()->bounds().extents().x, 1.5f, 1e-4); }},
      {"on another layer", [](Rigidbody& rb) { rb.gameObject().SetLayer(8); },
       [](Rigidbody& rb) {
         engine::RaycastHit hit;
         ASSERT_TRUE(engine::Physics::Raycast({-5, rb.transform().position().y, 0}, {1, 0, 0}, hit, 20,
                                              engine::LayerMask{1u << 8}));
         EXPECT_EQ(hit.rigidbody(), &rb);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Rigidbody* rb = Ball({0, 3, 0}, false);
    Steps(1);
    rb->gameObject().SetActive(false);
    c.whileHidden(*rb);
    Steps(2);
    rb->gameObject().SetActive(true);
    rb->SetUseGravity(true);
    Steps(3);
    c.check(*rb);
    engine::Object::Destroy(&rb->gameObject());
    Steps(1);
  }
}

// What a body leaves behind when it is hidden (and then destroyed while hidden) serves the
// next body that joins as new: it moves exactly as a body that never shared anything.
TEST_F(Bodies, ABodyLeftHiddenOrDestroyedLeavesNothingToTheNext) {
  Ground();
  Rigidbody* gone = Ball({0, 4, 0});
  gone->SetVelocity({5, 2, 0});
  gone->SetAngularVelocity({0, 0, 9});
  gone->SetMass(3);
  Steps(10);
  gone->gameObject().SetActive(false);
  Steps(1);
  engine::Object::Destroy(&gone->gameObject());  // destroyed while hidden
  Steps(1);
  Rigidbody* next = Ball({-4, 6, 0});
  Rigidbody* twin = Ball({4, 6, 0});
  for (int i = 0; i < 120; ++i) {  // falls, lands, comes to rest
    Steps(1);
    ASSERT_NEAR(next->transform().position().y, twin->transform().position().y, 1e-5) << "step " << i;
    ASSERT_NEAR(next->velocity().y, twin->velocity().y, 1e-5) << "step " << i;
  }
  EXPECT_NEAR(next->transform().position().x, -4, 1e-3);
  EXPECT_NEAR(glm::length(next->angularVelocity()), 0, 1e-3);
  EXPECT_NEAR(next->transform().position().y, 0.5f, 0.02f);
  EXPECT_EQ(next->IsSleeping(), twin->IsSleeping());
}

// A body hidden while it touches something leaves that touch; shown again elsewhere, it
// has no touch with what it left, and a body that joins where it was starts its own.
TEST_F(Bodies, AHiddenBodyLeavesItsTouchesBehind) {
  engine::GameObject* ground = Ground();
  auto* groundLog = ground->AddComponent<ContactLog>();
  Rigidbody* rb = Ball({0, 0.5f, 0});
  Steps(20);
  ASSERT_EQ(groundLog->Count("CollisionEnter Ball"), 1);
  groundLog->Take();
  rb->gameObject().SetActive(false);
  Steps(2);
  EXPECT_EQ(groundLog->Take(), std::vector<std::string>{"CollisionExit Ball"});
  rb->transform().SetPosition({0, 30, 0});
  rb->gameObject().SetActive(true);
  Rigidbody* other = Ball({3, 0.5f, 0});
  other->gameObject().SetName("Other");
  Steps(5);
  EXPECT_EQ(groundLog->Take(), std::vector<std::string>{"CollisionEnter Other"});
  EXPECT_GT(rb->transform().position().y, 25);
}

}  // namespace

// A box whose size changes (a piece shrinking away) keeps its body: asleep on the ground, it
// wakes, drops to its new size, and rays find the new size; grown back, it stands up again.
// Both a body of one box and one of a box around a smaller core (two parts, one centre).
TEST_F(Bodies, ABoxThatChangesSizeWakesAndSettlesAtItsNewSize) {
  for (bool withCore : {false, true}) {
    SCOPED_TRACE(withCore ? "with a core" : "one box");
    engine::GameObject* ground = Ground();
    engine::GameObject* piece = Object("Piece", {0, 0.5f, 0});
    AddBox(piece);
    Rigidbody* rb = AddBody(piece);
    if (withCore) AddBox(Object("Core", {0, 0.5f, 0}, &piece->transform()), glm::vec3(0.3f));
    Steps(200);
    ASSERT_TRUE(rb->IsSleeping());
    auto topAt = [](float x) {
      engine::RaycastHit hit;
      return engine::Physics::Raycast({x, 5, 0}, {0, -1, 0}, hit) ? hit.point.y : -1.0f;
    };
    piece->transform().SetLocalScale(glm::vec3(0.5f));
    Steps(100);
    EXPECT_NEAR(piece->transform().position().y, 0.25f, 0.02f);
    EXPECT_NEAR(topAt(0.2f), 0.5f, 0.02f);
    EXPECT_NEAR(topAt(0.4f), 0.0f, 0.02f);  // off the shrunk box: the ground
    piece->transform().SetLocalScale(glm::vec3(1.0f));
    Steps(100);
    EXPECT_NEAR(piece->transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(topAt(0.4f), 1.0f, 0.02f);
    engine::Object::Destroy(piece);
    engine::Object::Destroy(ground);
    Steps(1);
  }
}
