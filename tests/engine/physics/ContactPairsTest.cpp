// Which overlapping pairs report contacts: the pairs the simulation must drop stay silent,
// and the ones beside them that it must keep are heard once.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsKit.h"
#include "tests/support/CaseName.h"

namespace {

using namespace physics_test;
using engine::GameObject;
using Events = std::vector<std::string>;

// One overlap scenario and the exact events each side must log for it. The case table below builds
// these and the parameterized test runs them one at a time.
struct Pair {
  const char* name;
  // Makes objects "A" and "B" overlapping at the origin; each has a ContactLog.
  std::function<void(GameObject*& a, GameObject*& b)> make;
  // Compared as a whole list, so an empty one demands silence and a single entry also rules out
  // the same touch being reported twice.
  Events heardByA;
  Events heardByB;
};

// GoogleTest picks this up by argument-dependent lookup when it prints a parameter, so a failing
// case shows its name.
void PrintTo(const Pair& pair, std::ostream* out) { *out << pair.name; }

// Everything is placed at the origin, so any two colliders added afterwards overlap. Passing a
// parent without giving the child its own body makes the child's collider part of the parent's
// body.
GameObject* Logged(const char* name, GameObject* parent = nullptr) {
  GameObject* go = Object(name, {0, 0, 0}, parent ? &parent->transform() : nullptr);
  go->AddComponent<ContactLog>();
  return go;
}

const Pair kPairs[] = {
    {"a trigger on a body and that body's own solid collider",
     [](GameObject*& a, GameObject*& b) {
       a = Logged("A");
       AddBody(a, false, false);
       AddBox(a);
       b = Logged("B", a);
       // B has no Rigidbody, so this trigger attaches to A's body and both colliders belong to one
       // body.
       AddSphere(b, 0.5f, true);
     },
     {}, {}},
    {"a trigger on a kinematic body and that body's own solid collider",
     [](GameObject*& a, GameObject*& b) {
       a = Logged("A");
       AddBody(a, true);
       AddSphere(a, 0.5f);
       b = Logged("B", a);
       AddBox(b, glm::vec3(1.0f), true);
     },
     {}, {}},
    {"two triggers on one body",
     [](GameObject*& a, GameObject*& b) {
       a = Logged("A");
       AddBody(a, true);
       AddBox(a, glm::vec3(1.0f), true);
       b = Logged("B", a);
       AddSphere(b, 0.5f, true);
     },
     {}, {}},
    {"two static colliders",
     [](GameObject*& a, GameObject*& b) {
       AddBox(a = Logged("A"));
       AddSphere(b = Logged("B"));
     },
     {}, {}},
    {"a static trigger and a static collider",
     [](GameObject*& a, GameObject*& b) {
       AddBox(a = Logged("A"), glm::vec3(1.0f), true);
       AddSphere(b = Logged("B"));
     },
     {}, {}},
    {"two kinematic bodies",
     [](GameObject*& a, GameObject*& b) {
       a = Logged("A");
       AddBody(a, true);
       AddBox(a);
       b = Logged("B");
       AddBody(b, true);
       AddSphere(b);
     },
     {}, {}},
    {"a kinematic body and a static collider",
     [](GameObject*& a, GameObject*& b) {
       a = Logged("A");
       AddBody(a, true);
       AddBox(a);
       AddSphere(b = Logged("B"));
     },
     {}, {}},
    // Kept beside them:
    {"a trigger on a kinematic body and a static collider",
     [](GameObject*& a, GameObject*& b) {
       a = Logged("A");
       AddBody(a, true);
       // Only the trigger flag differs from the silent case above, and it alone turns the pair
       // into one that is heard.
       AddBox(a, glm::vec3(1.0f), true);
       AddSphere(b = Logged("B"));
     },
     {"TriggerEnter B"}, {"TriggerEnter A"}},
    {"a body of triggers only and a static collider, heard once",
     [](GameObject*& a, GameObject*& b) {
       a = Logged("A");
       AddBody(a, true, false);
       // The collider sits on a child, so B hears "Part", the collider's object, while A hears B
       // as the object that carries the body.
       AddBox(Logged("Part", a), glm::vec3(1.0f), true);
       AddSphere(b = Logged("B"));
     },
     {"TriggerEnter B"}, {"TriggerEnter Part"}},
    {"a dynamic body and a static collider",
     [](GameObject*& a, GameObject*& b) {
       a = Logged("A");
       // Gravity is off, so the contact comes from the starting overlap and not from a fall.
       AddBody(a, false, false);
       AddBox(a);
       AddBox(b = Logged("B"), glm::vec3(4, 1, 4));
     },
     {"CollisionEnter B"}, {"CollisionEnter A"}},
};

class ContactPairs : public PhysicsFixture, public testing::WithParamInterface<Pair> {};

TEST_P(ContactPairs, OverlapIsHeardOnlyWhereThePairCounts) {
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  GetParam().make(a, b);
  // Exactly one step: a second would add stay events to the trigger cases and break the exact
  // comparison.
  Steps(1);
  EXPECT_EQ(a->GetComponent<ContactLog>()->Take(), GetParam().heardByA);
  EXPECT_EQ(b->GetComponent<ContactLog>()->Take(), GetParam().heardByB);
}

// The case names are prose with spaces and commas, which GoogleTest does not accept in test names,
// so they go through CaseName first.
INSTANTIATE_TEST_SUITE_P(Pairs, ContactPairs, testing::ValuesIn(kPairs),
                         [](const testing::TestParamInfo<Pair>& testCase) { return testing_support::CaseName(testCase.param.name); });

}  // namespace
