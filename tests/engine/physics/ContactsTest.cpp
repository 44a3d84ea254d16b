// Trigger and collision events: enter/stay/exit, who hears them, and what ends them.
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsKit.h"

namespace {

using namespace physics_test;
using engine::GameObject;
using Events = std::vector<std::string>;

class Contacts : public PhysicsFixture {
 protected:
  // A static trigger box at the origin and a kinematic ball 3 m to its left.
  void SetUp() override {
    PhysicsFixture::SetUp();
    zone = Object("Zone", {0, 0, 0});
    AddBox(zone, glm::vec3(2.0f), true);
    zoneLog = zone->AddComponent<ContactLog>();
    ball = Object("Ball", {-3, 0, 0});
    ballCollider = AddSphere(ball, 0.5f);
    ballBody = AddBody(ball, true);
    ballLog = ball->AddComponent<ContactLog>();
  }
  void MoveBall(float x) {
    ball->transform().SetPosition({x, 0, 0});
    Steps(1);
  }

  GameObject* zone = nullptr;
  GameObject* ball = nullptr;
  engine::SphereCollider* ballCollider = nullptr;
  engine::Rigidbody* ballBody = nullptr;
  ContactLog* zoneLog = nullptr;
  ContactLog* ballLog = nullptr;
};

TEST_F(Contacts, TriggerEntersStaysAndExitsOnBothSides) {
  Steps(2);
  EXPECT_TRUE(zoneLog->events.empty());
  MoveBall(-1.2f);  // overlapping the zone's edge
  EXPECT_EQ(zoneLog->Take(), (Events{"TriggerEnter Ball"}));
  EXPECT_EQ(ballLog->Take(), (Events{"TriggerEnter Zone"}));
  MoveBall(0.0f);
  MoveBall(0.5f);
  EXPECT_EQ(zoneLog->Take(), (Events{"TriggerStay Ball", "TriggerStay Ball"}));
  EXPECT_EQ(ballLog->Take(), (Events{"TriggerStay Zone", "TriggerStay Zone"}));
  MoveBall(3.0f);
  EXPECT_EQ(zoneLog->Take(), (Events{"TriggerExit Ball"}));
  EXPECT_EQ(ballLog->Take(), (Events{"TriggerExit Zone"}));
  Steps(3);
  EXPECT_TRUE(zoneLog->events.empty());
}

TEST_F(Contacts, MovePositionSweepsAKinematicBodyIntoATrigger) {
  ballBody->MovePosition({0, 0, 0});
  Steps(1);
  EXPECT_EQ(ball->transform().position(), glm::vec3(0, 0, 0));
  Steps(1);  // contacts form against the pose the body had when the step began
  EXPECT_EQ(zoneLog->Count("TriggerEnter Ball"), 1);
}

TEST_F(Contacts, DisabledColliderExitsOnceAndIsQuietAfterwards) {
  MoveBall(0.0f);
  zoneLog->Take();
  ballLog->Take();
  ballCollider->SetEnabled(false);
  Steps(1);
  EXPECT_EQ(zoneLog->Take(), (Events{"TriggerExit Ball"}));
  EXPECT_EQ(ballLog->Take(), (Events{"TriggerExit Zone"}));
  Steps(5);
  EXPECT_TRUE(zoneLog->events.empty());
  EXPECT_TRUE(ballLog->events.empty());
  ballCollider->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(zoneLog->Take(), (Events{"TriggerEnter Ball"}));
}

TEST_F(Contacts, DeactivatedObjectExitsOnceToTheOtherSide) {
  MoveBall(0.0f);
  zoneLog->Take();
  ballLog->Take();
  ball->SetActive(false);
  Steps(4);
  EXPECT_EQ(zoneLog->Take(), (Events{"TriggerExit Ball"}));
  EXPECT_TRUE(ballLog->events.empty());  // an inactive object hears nothing
  ball->SetActive(true);
  Steps(1);
  EXPECT_EQ(zoneLog->Take(), (Events{"TriggerEnter Ball"}));
}

TEST_F(Contacts, DestroyedObjectExitsAtOnce) {
  MoveBall(0.0f);
  zoneLog->Take();
  engine::Object::Destroy(ball);
  Steps(1);  // still there for this frame's step, destroyed at its end
  EXPECT_EQ(zoneLog->Take(), (Events{"TriggerStay Ball", "TriggerExit Ball"}));
  Steps(2);
  EXPECT_TRUE(zoneLog->events.empty());
}

TEST_F(Contacts, LayersThatIgnoreEachOtherNeverMeet) {
  zone->SetLayer(8);
  ball->SetLayer(9);
  engine::Physics::IgnoreLayerCollision(8, 9);
  MoveBall(0.0f);
  MoveBall(0.2f);
  EXPECT_TRUE(zoneLog->events.empty());
  engine::Physics::IgnoreLayerCollision(8, 9, false);
  MoveBall(0.0f);
  EXPECT_EQ(zoneLog->Take(), (Events{"TriggerEnter Ball"}));
}

TEST_F(Contacts, ChangingAnObjectsLayerTakesEffectNextStep) {
  engine::Physics::IgnoreLayerCollision(8, 0);
  MoveBall(0.0f);
  EXPECT_EQ(zoneLog->Take(), (Events{"TriggerEnter Ball"}));
  ball->SetLayer(8);
  Steps(1);
  EXPECT_EQ(zoneLog->Take(), (Events{"TriggerExit Ball"}));
}

TEST_F(Contacts, StaticCollidersInsideAStaticTriggerStaySilent) {
  GameObject* rock = Object("Rock", {0, 0, 0});
  AddBox(rock);
  Steps(3);
  EXPECT_TRUE(zoneLog->events.empty());
}

TEST_F(Contacts, ChildColliderReportsToItsObjectAndToItsBodysObject) {
  GameObject* cart = Object("Cart", {0, 5, 0});
  AddBody(cart, true);
  auto* cartLog = cart->AddComponent<ContactLog>();
  GameObject* bumper = Object("Bumper", {0, 5, 0}, &cart->transform());
  AddSphere(bumper, 0.5f);
  auto* bumperLog = bumper->AddComponent<ContactLog>();
  Steps(1);
  EXPECT_EQ(bumper->GetComponent<engine::Collider>()->attachedRigidbody(), cart->GetComponent<engine::Rigidbody>());
  cart->transform().SetPosition({0, 0, 0});
  Steps(1);
  EXPECT_EQ(zoneLog->Take(), (Events{"TriggerEnter Bumper"}));
  EXPECT_EQ(bumperLog->Take(), (Events{"TriggerEnter Zone"}));
  EXPECT_EQ(cartLog->Take(), (Events{"TriggerEnter Zone"}));
}

TEST_F(Contacts, TriggerOnABodyFindsStaticScenery) {
  GameObject* bundle = Object("Bundle", {10, 0, 0});
  AddBody(bundle, true);
  GameObject* sensor = Object("Sensor", {10, 0, 0}, &bundle->transform());
  AddSphere(sensor, 0.5f, true);
  auto* bundleLog = bundle->AddComponent<ContactLog>();
  GameObject* gate = Object("Gate", {12, 0, 0});
  AddBox(gate);
  Steps(1);
  EXPECT_TRUE(bundleLog->events.empty());
  bundle->transform().SetPosition({11.5f, 0, 0});
  Steps(1);
  EXPECT_EQ(bundleLog->Take(), (Events{"TriggerEnter Gate"}));
  sensor->transform().SetLocalPosition({-3, 0, 0});  // the part moves on its body
  Steps(1);
  EXPECT_EQ(bundleLog->Take(), (Events{"TriggerExit Gate"}));
}

// Bodies whose only colliders are triggers (carried money) meet through those triggers; the
// bodies themselves have no solid shape and pair with nothing.
TEST_F(Contacts, BodiesWithOnlyTriggersMeetThroughTheirTriggers) {
  GameObject* first = Object("First", {20, 0, 0});
  AddBody(first, true, false);
  AddBox(first, glm::vec3(1.0f), true);
  auto* firstLog = first->AddComponent<ContactLog>();
  GameObject* second = Object("Second", {23, 0, 0});
  AddBody(second, true, false);
  AddBox(second, glm::vec3(1.0f), true);
  auto* secondLog = second->AddComponent<ContactLog>();
  Steps(1);
  EXPECT_TRUE(firstLog->events.empty());
  second->transform().SetPosition({20.8f, 0, 0});
  Steps(1);
  EXPECT_EQ(firstLog->Take(), (Events{"TriggerEnter Second"}));
  EXPECT_EQ(secondLog->Take(), (Events{"TriggerEnter First"}));
  second->transform().SetPosition({23, 0, 0});
  Steps(1);
  EXPECT_EQ(firstLog->Take(), (Events{"TriggerExit Second"}));
}

TEST_F(Contacts, SolidContactEntersWithContactsAndExitsWhenLifted) {
  GameObject* ground = Object("Ground", {0, -10.5f, 0});
  AddBox(ground, {20, 1, 20});
  auto* groundLog = ground->AddComponent<ContactLog>();
  GameObject* crate = Object("Crate", {0, -9.4f, 0});
  AddBox(crate);
  AddBody(crate);
  auto* crateLog = crate->AddComponent<ContactLog>();
  Steps(10);
  EXPECT_EQ(crateLog->Take(), (Events{"CollisionEnter Ground"}));
  EXPECT_EQ(groundLog->Take(), (Events{"CollisionEnter Crate"}));
  ASSERT_EQ(crateLog->collisions.size(), 1u);
  const engine::Collision& hit = crateLog->collisions[0];
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f);  // from the ground toward the crate
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_NEAR(groundLog->collisions[0].contacts[0].normal.y, -1.0f, 1e-3f);
  EXPECT_EQ(groundLog->collisions[0].rigidbody, crate->GetComponent<engine::Rigidbody>());
  crate->transform().SetPosition({5, 0, 0});
  Steps(1);
  EXPECT_EQ(crateLog->Take(), (Events{"CollisionExit Ground"}));
  EXPECT_EQ(groundLog->Take(), (Events{"CollisionExit Crate"}));
}

// The step's descriptions of contacts are kept storage: a later landing elsewhere reports
// its own points only.
TEST_F(Contacts, EachLandingReportsItsOwnContacts) {
  GameObject* ground = Object("Ground", {0, -10.5f, 0});
  AddBox(ground, {20, 1, 20});
  auto* groundLog = ground->AddComponent<ContactLog>();
  GameObject* first = Object("First", {-5, -9.4f, 0});
  AddBox(first);
  AddBody(first);
  Steps(10);
  EXPECT_EQ(groundLog->Take(), (Events{"CollisionEnter First"}));
  GameObject* second = Object("Second", {5, -9.4f, 0});
  AddBox(second);
  AddBody(second);
  Steps(10);
  EXPECT_EQ(groundLog->Take(), (Events{"CollisionEnter Second"}));
  ASSERT_EQ(groundLog->collisions.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const engine::Collision& landing = groundLog->collisions[i];
    const float x = i == 0 ? -5.0f : 5.0f;
    ASSERT_FALSE(landing.contacts.empty());
    EXPECT_LE(landing.contacts.size(), 4u);
    for (const engine::ContactPoint& p : landing.contacts) EXPECT_NEAR(p.point.x, x, 0.6f);
  }
}

// A behaviour that switches off whatever enters it.
class Absorber : public engine::Behaviour {
  ENGINE_COMPONENT(Absorber)
 public:
  void OnTriggerEnter(engine::Collider& c) override { c.SetEnabled(false); }
};

TEST_F(Contacts, ColliderSwitchedOffByAnEnterCallbackExitsInTheSameStep) {
  zone->AddComponent<Absorber>();
  MoveBall(0.0f);
  EXPECT_EQ(zoneLog->Take(), (Events{"TriggerEnter Ball", "TriggerExit Ball"}));
  EXPECT_EQ(ballLog->Take(), (Events{"TriggerEnter Zone", "TriggerExit Zone"}));
  Steps(3);
  EXPECT_TRUE(zoneLog->events.empty());
}

TEST_F(Contacts, BehavioursHearContactsEvenWhileDisabled) {
  zoneLog->SetEnabled(false);
  MoveBall(0.0f);
  EXPECT_EQ(zoneLog->Take(), (Events{"TriggerEnter Ball"}));
}

}  // namespace

// Trigger boxes touch when they overlap, in any orientation: the last cases cross an edge of
// one box over an edge of the other, where only the axis across both edges separates them.
TEST_F(Contacts, TriggerBoxesTouchWhereTheyOverlap) {
  const glm::quat noTurn(1, 0, 0, 0);
  const glm::quat edgeUpAlongZ = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1));
  const glm::quat edgeDownAlongX = glm::angleAxis(glm::radians(45.0f), glm::vec3(1, 0, 0));
  const float diagonal = std::sqrt(2.0f);  // a unit cube on its edge is this tall
  struct Case {
    const char* what;
    glm::quat turnA, turnB;
    glm::vec3 offset;  // of the second box from the first
    bool touch;
  };
  const Case cases[] = {
      {"faces 5 mm apart", noTurn, noTurn, {1.005f, 0, 0}, false},
      {"faces 5 mm into each other", noTurn, noTurn, {0.995f, 0.3f, 0}, true},
      {"one inside the other", noTurn, noTurn, {0.1f, 0.1f, 0.1f}, true},
      {"a turned corner 5 mm off a face", noTurn, edgeUpAlongZ, {0.5f + diagonal / 2 + 0.005f, 0, 0}, false},
      {"a turned corner 5 mm into a face", noTurn, edgeUpAlongZ, {0.5f + diagonal / 2 - 0.005f, 0, 0}, true},
      {"crossed edges 5 mm apart", edgeUpAlongZ, edgeDownAlongX, {0, diagonal + 0.005f, 0}, false},
      {"crossed edges 5 mm into each other", edgeUpAlongZ, edgeDownAlongX, {0, diagonal - 0.005f, 0}, true},
  };
  float x = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    x += 10;  // each case in a place of its own
    GameObject* carried = Object("Carried", {x, 0, 0});
    carried->transform().SetRotation(c.turnA);
    AddBody(carried, true, false);
    AddBox(carried, glm::vec3(1.0f), true);
    auto* log = carried->AddComponent<ContactLog>();
    GameObject* crate = Object("Crate", glm::vec3(x, 0, 0) + c.offset);
    crate->transform().SetRotation(c.turnB);
    AddBox(crate);
    Steps(1);
    EXPECT_EQ(log->Take(), c.touch ? Events{"TriggerEnter Crate"} : Events{});
  }
}

// A trigger box over a body built of several boxes hears the boxes it overlaps, each once.
TEST_F(Contacts, TriggerBoxFindsEachBoxOfABodyBuiltOfBoxes) {
  GameObject* wall = Object("Wall", {50, 0, 0});
  AddBody(wall, true);
  AddBox(Object("Left", {49, 0, 0}, &wall->transform()));
  AddBox(Object("Right", {51, 0, 0}, &wall->transform()));
  GameObject* sensor = Object("Sensor", {52.2f, 0, 0});
  AddBox(sensor, glm::vec3(2.0f), true);
  auto* log = sensor->AddComponent<ContactLog>();
  Steps(1);
  EXPECT_EQ(log->Take(), (Events{"TriggerEnter Right"}));
  sensor->transform().SetPosition({50, 0, 0});
  Steps(1);
  EXPECT_EQ(log->Take(), (Events{"TriggerEnter Left", "TriggerStay Right"}));
  sensor->transform().SetPosition({47.6f, 0, 0});
  Steps(1);
  EXPECT_EQ(log->Take(), (Events{"TriggerExit Right", "TriggerStay Left"}));
}

// Behaviours say by their type which contacts they hear; pairs that nobody hears are not
// worked out at all, and a listener added later hears the touch from its first step.
class CollisionsOnly : public engine::Behaviour {
  ENGINE_COMPONENT(CollisionsOnly)

 public:
  void OnCollisionEnter(const engine::Collision&) override {}
};

class EntersOnly : public engine::Behaviour {
  ENGINE_COMPONENT(EntersOnly)

 public:
  int enters = 0;
  void OnTriggerEnter(engine::Collider&) override { ++enters; }
};

TEST_F(Contacts, OnlyTheContactsSomeoneHearsAreWorkedOut) {
  static_assert(engine::ContactCallbacksOf<ContactLog>() == (engine::kTriggerCallbacks | engine::kTriggerStayCallback |
                                                             engine::kCollisionCallbacks | engine::kTrigger2DCallbacks));
  static_assert(engine::ContactCallbacksOf<CollisionsOnly>() == engine::kCollisionCallbacks);
  static_assert(engine::ContactCallbacksOf<EntersOnly>() == engine::kTriggerCallbacks);
  static_assert(engine::ContactCallbacksOf<engine::Behaviour>() == 0);
  static_assert(engine::ContactCallbacksOf<engine::Transform>() == 0);

  GameObject* box = Object("Box", {30, 0, 0});
  AddBox(box, glm::vec3(2.0f), true);
  GameObject* cart = Object("Cart", {30.5f, 0, 0});
  AddBody(cart, true);
  AddBox(cart);
  cart->AddComponent<CollisionsOnly>();
  Steps(3);  // touching all along, heard by nobody
  auto* log = box->AddComponent<ContactLog>();
  Steps(1);
  EXPECT_EQ(log->Take(), (Events{"TriggerEnter Cart"}));
  Steps(1);
  EXPECT_EQ(log->Take(), (Events{"TriggerStay Cart"}));
}

// What is heard is worked out again whenever components come or go, also when one goes and
// another comes between two steps and the object keeps as many as it had.
TEST_F(Contacts, AListenerInTheSlotOfAComponentThatWentIsHeard) {
  GameObject* box = Object("Box", {35, 0, 0});
  AddBox(box, glm::vec3(2.0f), true);
  auto* deaf = box->AddComponent<CollisionsOnly>();  // a trigger's touches are not its business
  GameObject* cart = Object("Cart", {35.5f, 0, 0});
  AddBody(cart, true);
  AddBox(cart);
  Steps(3);
  engine::Object::Destroy(deaf);
  Steps(1);
  auto* log = box->AddComponent<ContactLog>();
  Steps(1);
  EXPECT_EQ(log->Take(), (Events{"TriggerEnter Cart"}));
}

// Stays come every step, so they are sent only where someone has a stay callback; one added
// while the pair is touching hears the stays from its first step.
TEST_F(Contacts, StaysReachAStayListenerAddedLater) {
  GameObject* box = Object("Box", {40, 0, 0});
  AddBox(box, glm::vec3(2.0f), true);
  auto* enters = box->AddComponent<EntersOnly>();
  GameObject* cart = Object("Cart", {40.5f, 0, 0});
  AddBody(cart, true);
  AddBox(cart);
  Steps(3);
  EXPECT_EQ(enters->enters, 1);
  auto* log = cart->AddComponent<ContactLog>();
  Steps(2);
  EXPECT_EQ(log->Take(), (Events{"TriggerStay Box", "TriggerStay Box"}));
  cart->transform().SetPosition({45, 0, 0});
  Steps(1);
  EXPECT_EQ(log->Take(), (Events{"TriggerExit Box"}));
  EXPECT_EQ(enters->enters, 1);
}

// A body that falls asleep inside a trigger goes on being heard there, a ball (contact
// points) as much as a box (overlap test); it leaves when woken and thrown out.
TEST_F(Contacts, ABodyAsleepInATriggerStaysInIt) {
  GameObject* floor = Object("Floor", {0, -10.5f, 0});
  AddBox(floor, {60, 1, 60});
  for (bool box : {false, true}) {
    SCOPED_TRACE(box ? "box" : "ball");
    const float x = box ? 20.0f : -20.0f;
    GameObject* pen = Object("Pen", {x, -8, 0});
    AddBox(pen, glm::vec3(4.0f), true);
    auto* log = pen->AddComponent<ContactLog>();
    GameObject* thing = Object("Thing", {x, -9.5f, 0});
    if (box) AddBox(thing);
    else AddSphere(thing);
    engine::Rigidbody* rb = AddBody(thing);
    Steps(200);
    ASSERT_TRUE(rb->IsSleeping());
    log->Take();
    Steps(3);
    EXPECT_EQ(log->Take(), (Events{"TriggerStay Thing", "TriggerStay Thing", "TriggerStay Thing"}));
    rb->AddForce({0, 0, 60}, engine::ForceMode::VelocityChange);
    Steps(20);
    EXPECT_EQ(log->Count("TriggerExit Thing"), 1);
  }
}

// Carried triggers keep loose broadphase bounds, so pairs form early; the touch itself must
// still begin and end exactly where the boxes meet, whatever the pace of the carrier.
TEST_F(Contacts, CarriedTriggerTouchesExactlyWhereItOverlaps) {
  struct Case {
    const char* what;
    std::vector<float> path;  // the carrier's x, one step each
  };
  std::vector<float> slow, fast, jumps;
  for (float x = 0.05f; x < 5.5f; x += 0.1f) slow.push_back(x);
  for (float x = 0.05f; x < 5.5f; x += 0.45f) fast.push_back(x);
  jumps = {0.05f, 2.05f, 60.0f, 2.95f, 2.95f, 3.95f, 4.05f, -40.0f, 2.5f, 1.95f};
  const Case cases[] = {{"slow", slow}, {"fast", fast}, {"jumps", jumps}, {"back again", {5.5f, 4.2f, 3.9f, 2.1f, 1.9f, 0}}};
  float z = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    z += 10;
    GameObject* carrier = Object("Carrier", {c.path.front(), 0, z});
    AddBody(carrier, true, false);
    AddBox(carrier, glm::vec3(1.0f), true);
    auto* log = carrier->AddComponent<ContactLog>();
    GameObject* crate = Object("Crate", {3, 0, z});
    AddBox(crate);
    bool touching = false;
    for (float x : c.path) {
      SCOPED_TRACE(x);
      carrier->transform().SetPosition({x, 0, z});
      Steps(1);
      const bool overlaps = std::abs(x - 3) < 1;
      Events expected;
      if (overlaps) expected.push_back(touching ? "TriggerStay Crate" : "TriggerEnter Crate");
      else if (touching) expected.push_back("TriggerExit Crate");
      EXPECT_EQ(log->Take(), expected);
      touching = overlaps;
    }
    GameObject::Destroy(carrier);
    GameObject::Destroy(crate);
    Steps(1);
  }
}
