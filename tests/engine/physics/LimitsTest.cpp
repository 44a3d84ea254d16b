// Values set from code that the physics library cannot take (a scale animated to 3e38, a
// force that integrates past any speed, a position of NaN) are stopped where they would be
// handed over: the object leaves the simulation with one error naming it, the rest plays on.
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsKit.h"

namespace {

using namespace physics_test;
using engine::Physics;

// Still a finite float (the type ends near 3.4e38), so it can be stored, but squaring it or
// multiplying it by ten overflows to infinity.
constexpr float kHuge = 3e38f;
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Each test starts with the witness at x = 50, away from the spots at 0 and 100 where the tests
// put their own objects, so a change in its fall cannot come from touching them.
class Limits : public PhysicsFixture {
 protected:
  void SetUp() override {
    PhysicsFixture::SetUp();
    // A body that must go on falling whatever happens to the others.
    witness = Object("Witness", {50, 10, 0});
    AddBox(witness);
    witnessBody = AddBody(witness);
  }
  // Asks the physics world, not the object, so a true result means the collider really takes part
  // in the simulation. The match is by name because other colliders may lie at the same spot.
  static bool FoundAt(const glm::vec3& p, const std::string& name) {
    for (engine::Collider* c : Physics::OverlapSphere(p, 0.1f))
      if (c->name() == name) return true;
    return false;
  }
  engine::GameObject* witness = nullptr;
  engine::Rigidbody* witnessBody = nullptr;
};

// One row of the table: spoil runs before every one of the 40 steps, mend at most once after them.
struct Case {
  const char* what;
  bool body;                                        // the hostile object has a dynamic body
  std::function<void(engine::GameObject&)> spoil;   // what code does to it
  const char* said;                                 // a part of the one error
  std::function<void(engine::GameObject&)> mend;    // code putting it right; null: it stays spoiled
};

// Spoiling the object on every frame, not just once, is what gives the count of exactly one error
// its meaning: a report per step would give 40.
TEST_F(Limits, ValuesPastWhatThePhysicsTakesLeaveOneObjectOutWithOneErrorNamingIt) {
  const Case cases[] = {
      {"a scale of 3e38", false, [](engine::GameObject& go) { go.transform().SetLocalScale(glm::vec3(kHuge)); },
       "size times its scale", [](engine::GameObject& go) { go.transform().SetLocalScale(glm::vec3(1)); }},
      {"a scale growing tenfold a frame", false,
       [](engine::GameObject& go) { go.transform().SetLocalScale(go.transform().localScale() * 10.0f); },
       "past 1e6 m", nullptr},
      {"a NaN position", false, [](engine::GameObject& go) { go.transform().SetPosition(glm::vec3(kNaN)); },
       "its position (nan, nan, nan) is not a number", [](engine::GameObject& go) { go.transform().SetPosition({0, 0, 0}); }},
      {"a body placed at 1e30", true, [](engine::GameObject& go) { go.transform().SetPosition({1e30f, 0, 0}); },
       "the body of \"Hostile\"", [](engine::GameObject& go) { go.transform().SetPosition({0, 0, 0}); }},
      {"a body moved to 3e38", true,
       [](engine::GameObject& go) { go.GetComponent<engine::Rigidbody>()->MovePosition({0, kHuge, 0}); },
       "it was moved to (0, 3e+38, 0)", [](engine::GameObject& go) { go.transform().SetPosition({0, 0, 0.01f}); }},
      {"a force of 3e38", true,
       [](engine::GameObject& go) { go.GetComponent<engine::Rigidbody>()->AddForce({kHuge, 0, 0}); },
       "pushed past 1e5 m/s", nullptr},
      {"a NaN velocity", true,
       [](engine::GameObject& go) { go.GetComponent<engine::Rigidbody>()->SetVelocity(glm::vec3(kNaN)); },
       "pushed past 1e5 m/s", nullptr},
      {"a torque of 3e38", true,
       [](engine::GameObject& go) { go.GetComponent<engine::Rigidbody>()->AddTorque({0, kHuge, 0}); },
       "or 1e4 rad/s", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* hostile = Object("Hostile", {0, 0, 0});
    AddBox(hostile);
    engine::Rigidbody* rb = c.body ? AddBody(hostile, false, false) : nullptr;
    // The object spends two steps in the world unspoiled. The witness's height and the log capture
    // are taken only after that, so both cover just the spoiled frames.
    Steps(2);
    const float witnessBefore = witness->transform().position().y;
    engine::LogCapture log;
    // Forty frames take the tenfold scale through every stage: from 1 it reaches 1e38 on the 38th
    // frame and overflows to infinity on the 39th.
    for (int frame = 0; frame < 40; ++frame) {
      c.spoil(*hostile);
      Steps(1);
    }
    int errors = 0;
    // The comparison adds 1 for an entry at Error level and 0 for the others.
    for (const engine::LogEntry& e : log.entries()) errors += e.level == engine::LogLevel::Error;
    // With no errors the log may be empty, and front() on an empty list is undefined, hence the
    // check.
    EXPECT_EQ(errors, 1) << (log.entries().empty() ? "" : log.entries().front().text);
    EXPECT_TRUE(log.ContainsPart(c.said));
    EXPECT_TRUE(log.ContainsPart("\"Hostile\""));
    EXPECT_LT(witness->transform().position().y, witnessBefore) << "the others play on";
    // Only rows with a body have speeds to check. isfinite rejects NaN and infinity, and the
    // factor 1.001 leaves room for rounding in the length.
    if (rb) {
      EXPECT_TRUE(std::isfinite(rb->velocity().x) && std::abs(rb->velocity().x) <= engine::PhysicsWorld::kMaxSpeed);
      EXPECT_LE(glm::length(rb->angularVelocity()), engine::PhysicsWorld::kMaxSpin * 1.001f);
    }
    const glm::vec3 p = hostile->transform().position();
    // NaN fails every ordered comparison, so the row that sets a NaN position needs its own test.
    // 1e30 is the largest x that a row sets; the move to 3e38 is along y.
    EXPECT_TRUE(std::isnan(p.x) || std::abs(p.x) <= 1e30f) << "nothing wrote a value past what was set";
    // A row's nullptr makes an empty std::function, which tests false here and would throw if
    // called.
    if (c.mend) {
      c.mend(*hostile);
      Steps(2);
      // The row mended to z = 0.01 passes as well, since the probe at the origin is still well
      // inside the box.
      EXPECT_TRUE(FoundAt({0, 0, 0}, "Hostile")) << "back in the world once within range";
      EXPECT_TRUE(log.ContainsPart("back in the physics world"));
    }
    // The rows share one name and one place, so a leftover object would let FoundAt succeed for
    // the wrong one.
    engine::Object::Destroy(hostile);
    Steps(1);
  }
}

TEST_F(Limits, CollidersAndBodiesPastTheCapTakeNoPartAndTheFirstIsNamed) {
  // Colliders come first, then bodies. The witness and Crowd0 to Crowd28 fill the 30 places, so
  // the query finds 29 and Crowd29 is the first left out.
  engine::PhysicsWorld::Get().SetCapacity(30, 5);  // the witness holds one of each
  engine::LogCapture log;
  for (int i = 0; i < 40; ++i) AddBox(Object("Crowd" + std::to_string(i), {0, 0, 0}));
  Steps(1);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f).size(), 29u);
  EXPECT_TRUE(log.ContainsPart("more than 30 colliders at once: \"Crowd29\""));
  std::vector<engine::GameObject*> falling;
  // These have bodies but no colliders, so only the cap on bodies applies: the witness and
  // Falling0 to Falling3 make five, and Falling4 stays exactly where it was put.
  for (int i = 0; i < 8; ++i) {
    falling.push_back(Object("Falling" + std::to_string(i), {100, 0, 0}));
    AddBody(falling.back());
  }
  Steps(10);
  EXPECT_LT(witness->transform().position().y, 10.0f);
  EXPECT_LT(falling[3]->transform().position().y, 0.0f);
  EXPECT_EQ(falling[4]->transform().position().y, 0.0f) << "past the cap of bodies";
  // The log has been open since before the crowd was added, so the one entry is that of Crowd29:
  // the bodies past their own cap must not add a second.
  int reported = 0;
  for (const engine::LogEntry& e : log.entries()) reported += e.text.find("more than") != std::string::npos;
  EXPECT_EQ(reported, 1) << "the first past the cap is reported, the others not";
}

}  // namespace
