// 2D trigger areas: overlap shapes, enter and exit, disabling.
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsKit.h"

namespace {

using namespace physics_test;
using engine::Collider2D;
using Events = std::vector<std::string>;

// Box and Circle each set only their own measure and leave the other at the default of Area. No
// separate field names the shape.
Collider2D::Area Box(glm::vec2 c, glm::vec2 half) {
  Collider2D::Area a;
  a.center = c;
  a.halfSize = half;
  return a;
}
Collider2D::Area Circle(glm::vec2 c, float r) {
  Collider2D::Area a;
  a.center = c;
  a.radius = r;
  return a;
}

struct OverlapCase {
  const char* what;
  Collider2D::Area a, b;
  bool overlap;
};

// Two half sizes or radii of 1 meet at a distance of 2, so 1.9 overlaps and 2.1 does not. The
// corner case needs a true distance: from (1.6, 1.6) to the corner at (1, 1) is about 0.85, more
// than the radius 0.8, though the bounding boxes overlap. The last case puts the circle first and
// wholly inside the box.
TEST(Overlap2D, ShapesOverlapByTheirGeometry) {
  const OverlapCase cases[] = {
      {"boxes side by side", Box({0, 0}, {1, 1}), Box({1.9f, 0}, {1, 1}), true},
      {"boxes apart", Box({0, 0}, {1, 1}), Box({2.1f, 0}, {1, 1}), false},
      {"circles touching", Circle({0, 0}, 1), Circle({0, 1.9f}, 1), true},
      {"circles apart", Circle({0, 0}, 1), Circle({0, 2.1f}, 1), false},
      {"circle near a box corner", Box({0, 0}, {1, 1}), Circle({1.6f, 1.6f}, 0.8f), false},
      {"circle on a box side", Box({0, 0}, {1, 1}), Circle({1.6f, 0}, 0.8f), true},
      {"circle inside a box", Circle({0.2f, 0.2f}, 0.1f), Box({0, 0}, {1, 1}), true},
  };
  for (const OverlapCase& c : cases) EXPECT_EQ(Collider2D::Overlaps(c.a, c.b), c.overlap) << c.what;
}

// Hint is a trigger reaching 50 from the origin on each side. Finger is a solid circle that starts
// at x = 300, out of contact; one trigger in a pair is enough for events.
class Triggers2D : public PhysicsFixture {
 protected:
  void SetUp() override {
    PhysicsFixture::SetUp();
    hint = Object("Hint", {0, 0, 0});
    auto* box = hint->AddComponent<engine::BoxCollider2D>();
    box->SetSize({100, 100});
    box->SetIsTrigger(true);
    hintLog = hint->AddComponent<ContactLog>();
    finger = Object("Finger", {300, 0, 0});
    fingerArea = finger->AddComponent<engine::CircleCollider2D>();
    fingerArea->SetRadius(10);
    fingerLog = finger->AddComponent<ContactLog>();
  }
  engine::GameObject* hint = nullptr;
  engine::GameObject* finger = nullptr;
  engine::CircleCollider2D* fingerArea = nullptr;
  ContactLog* hintLog = nullptr;
  ContactLog* fingerLog = nullptr;
};

TEST_F(Triggers2D, EnterAndExitReachBothObjectsOnce) {
  Steps(2);
  EXPECT_TRUE(hintLog->events.empty());
  finger->transform().SetPosition({55, 0, 0});  // the circle reaches over the box's edge at 50
  // Several steps run while the areas overlap, so a repeated enter would show up in the logs.
  Steps(3);
  EXPECT_EQ(hintLog->Take(), (Events{"TriggerEnter2D Finger"}));
  EXPECT_EQ(fingerLog->Take(), (Events{"TriggerEnter2D Hint"}));
  finger->transform().SetPosition({0, 200, 0});
  Steps(2);
  EXPECT_EQ(hintLog->Take(), (Events{"TriggerExit2D Finger"}));
  EXPECT_EQ(fingerLog->Take(), (Events{"TriggerExit2D Hint"}));
}

// At x = 70 with radius 10 the circle reaches back only to 60, short of the edge at 50, until it
// is scaled.
TEST_F(Triggers2D, ScaleGrowsTheArea) {
  finger->transform().SetPosition({70, 0, 0});
  Steps(1);
  EXPECT_TRUE(hintLog->events.empty());
  finger->transform().SetLocalScale({3, 3, 1});  // radius 30 reaches back to 40
  Steps(1);
  EXPECT_EQ(hintLog->Take(), (Events{"TriggerEnter2D Finger"}));
}

TEST_F(Triggers2D, DisablingAnAreaExitsOnce) {
  finger->transform().SetPosition({0, 0, 0});
  Steps(1);
  // Drops the enter events, so that the logs below hold only what disabling causes.
  hintLog->Take();
  fingerLog->Take();
  fingerArea->SetEnabled(false);
  Steps(3);
  EXPECT_EQ(hintLog->Take(), (Events{"TriggerExit2D Finger"}));
  EXPECT_EQ(fingerLog->Take(), (Events{"TriggerExit2D Hint"}));
  fingerArea->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(fingerLog->Take(), (Events{"TriggerEnter2D Hint"}));
  EXPECT_EQ(hintLog->Take(), (Events{"TriggerEnter2D Finger"}));
  // Switching off the whole object also silences its own log: Finger hears the exit and Hint does
  // not, whereas disabling just the area above told both.
  hint->SetActive(false);
  Steps(2);
  EXPECT_EQ(fingerLog->Take(), (Events{"TriggerExit2D Hint"}));
  EXPECT_TRUE(hintLog->events.empty());
}

TEST_F(Triggers2D, TwoSolidAreasNeverReport) {
  // Finger's circle is solid already, so no trigger is left in the pair.
  hint->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(false);
  finger->transform().SetPosition({0, 0, 0});
  Steps(2);
  EXPECT_TRUE(hintLog->events.empty());
}

}  // namespace
