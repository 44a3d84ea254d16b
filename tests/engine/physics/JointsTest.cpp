// Configurable and fixed joints: locked, limited and free axes.
#include <gtest/gtest.h>

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "tests/engine/physics/PhysicsKit.h"

namespace {

using namespace physics_test;
using engine::JointAxis;
using engine::JointMotion;

class Joints : public PhysicsFixture {
 protected:
  engine::Rigidbody* Weight(const glm::vec3& at) {
    engine::GameObject* go = Object("Weight", at);
    AddBox(go, glm::vec3(0.5f));
    return AddBody(go);
  }
  engine::ConfigurableJoint* Slider(engine::Rigidbody* rb, JointMotion x, float limit) {
    auto* j = rb->gameObject().AddComponent<engine::ConfigurableJoint>();
    for (JointAxis a : {JointAxis::Y, JointAxis::Z, JointAxis::AngularX, JointAxis::AngularY, JointAxis::AngularZ})
      j->SetMotion(a, JointMotion::Locked);
    j->SetMotion(JointAxis::X, x);
    j->SetLinearLimit({limit});
    return j;
  }
};

struct SlideCase {
  JointMotion motion;
  float expectedX;  // after a push along x for a second
};

TEST_F(Joints, ALimitedAxisStopsAtTheLinearLimit) {
  const SlideCase cases[] = {{JointMotion::Limited, 3.0f}, {JointMotion::Locked, 0.0f}, {JointMotion::Free, 8.0f}};
  float z = 0;
  for (const SlideCase& c : cases) {
    engine::Rigidbody* rb = Weight({0, 5, z});
    Slider(rb, c.motion, 3.0f);
    Steps(1);
    rb->SetVelocity({8, 0, 0});
    Steps(50);
    EXPECT_NEAR(rb->transform().position().x, c.expectedX, 0.1f) << "motion " << static_cast<int>(c.motion);
    EXPECT_NEAR(rb->transform().position().y, 5.0f, 0.05f);  // gravity is held by the locked y axis
    EXPECT_NEAR(rb->transform().position().z, z, 0.05f);
    z += 10;
  }
}

TEST_F(Joints, ConnectedBodyCarriesTheJointedOneWithinTheLimit) {
  engine::GameObject* cart = Object("Cart", {0, 5, 0});
  engine::Rigidbody* cartBody = AddBody(cart, true);
  engine::Rigidbody* rb = Weight({0, 5, 0});
  auto* joint = Slider(rb, JointMotion::Limited, 1.0f);
  joint->SetMotion(JointAxis::Y, JointMotion::Limited);
  joint->SetConnectedBody(cartBody);
  Steps(50);
  // Hangs 1 m below the cart, at the end of its limited y travel.
  EXPECT_NEAR(rb->transform().position().y, 4.0f, 0.05f);
  for (int i = 0; i < 100; ++i) {
    cartBody->MovePosition(cartBody->position() + glm::vec3(0, 0, 0.1f));
    Steps(1);
  }
  // z is locked to the cart (within one step of its travel: Bullet solves against the
  // kinematic body's target pose).
  EXPECT_NEAR(rb->transform().position().z, 10.0f, 0.15f);
  EXPECT_NEAR(rb->transform().position().y, 4.0f, 0.05f);
}

TEST_F(Joints, FixedJointHoldsAgainstGravity) {
  engine::Rigidbody* rb = Weight({0, 5, 0});
  rb->gameObject().AddComponent<engine::FixedJoint>();
  Steps(50);
  EXPECT_NEAR(rb->transform().position().y, 5.0f, 0.02f);
  engine::Object::Destroy(rb->gameObject().GetComponent<engine::FixedJoint>());
  Steps(25);
  EXPECT_LT(rb->transform().position().y, 4.0f);
}

}  // namespace
