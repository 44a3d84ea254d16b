// Ray casts, sphere casts and overlap tests on a small row of boxes.
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsKit.h"

namespace {

using namespace physics_test;
using engine::Physics;
using engine::QueryTriggerInteraction;

// Keeps the order and any duplicates of the hits, so comparing with a list of names checks the
// order and the number of hits too.
std::vector<std::string> Names(const std::vector<engine::RaycastHit>& hits) {
  std::vector<std::string> out;
  for (const auto& h : hits) out.push_back(h.collider->name());
  return out;
}
std::vector<std::string> Names(const std::vector<engine::Collider*>& cs) {
  std::vector<std::string> out;
  for (auto* c : cs) out.push_back(c->name());
  return out;
}

// Unit boxes A, B, C at z = 5, 10, 15 on the z axis; a 1 m trigger T at z = 7.5, all on
// layer 0 except B on layer 8.
class Queries : public PhysicsFixture {
 protected:
  // The faces along z, which the distances in the tests come from, are A 4.5 to 5.5, T 7 to 8, B
  // 9.5 to 10.5 and C 14.5 to 15.5.
  void SetUp() override {
    PhysicsFixture::SetUp();
    AddBox(Object("A", {0, 0, 5}));
    AddBox(Object("T", {0, 0, 7.5f}), glm::vec3(1.0f), true);
    engine::GameObject* b = Object("B", {0, 0, 10});
    b->SetLayer(8);
    AddBox(b);
    AddBox(Object("C", {0, 0, 15}));
  }
  const glm::vec3 forward{0, 0, 1};
};

TEST_F(Queries, RaycastReturnsTheNearestHit) {
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, forward, hit));
  EXPECT_EQ(hit.collider->name(), "A");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  // A has no body, so the hit's transform is that of the collider itself. With a body it is the
  // body's, as the compound test below shows.
  EXPECT_EQ(hit.rigidbody(), nullptr);
  EXPECT_EQ(hit.transform(), &hit.collider->transform());
}

TEST_F(Queries, RaycastAllListsHitsNearestFirst) {
  EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, forward)), (std::vector<std::string>{"A", "T", "B", "C"}));
  // Seen from the origin, nearest first is also the order of creation. Only this ray from the far
  // end shows that the hits are sorted by distance.
  EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 20}, -forward)), (std::vector<std::string>{"C", "B", "T", "A"}));
}

// globalHits should matter only for UseGlobal, so the Collide and Ignore rows set it to the
// opposite of what they expect.
struct TriggerCase {
  QueryTriggerInteraction q;
  bool globalHits;
  bool expectTrigger;
};

TEST_F(Queries, TriggersAreHitAsTheQueryOrTheGlobalFlagSays) {
  const TriggerCase cases[] = {
      {QueryTriggerInteraction::UseGlobal, true, true},  {QueryTriggerInteraction::UseGlobal, false, false},
      {QueryTriggerInteraction::Collide, false, true},   {QueryTriggerInteraction::Ignore, true, false},
  };
  for (const TriggerCase& c : cases) {
    // This flag is shared by all queries, so each row sets it before asking. The last row leaves
    // it true.
    Physics::SetQueriesHitTriggers(c.globalHits);
    auto names = Names(Physics::RaycastAll({0, 0, 0}, forward, Physics::kInfinity, Physics::AllLayers(), c.q));
    bool hasTrigger = std::find(names.begin(), names.end(), "T") != names.end();
    EXPECT_EQ(hasTrigger, c.expectTrigger) << "case " << static_cast<int>(c.q) << " global " << c.globalHits;
    // The sphere spans z = 7.3 to 7.7, clear of A and B, so T is all it can find and a test for
    // emptiness is enough.
    auto overlaps = Names(Physics::OverlapSphere({0, 0, 7.5f}, 0.2f, Physics::AllLayers(), c.q));
    EXPECT_EQ(!overlaps.empty(), c.expectTrigger);
  }
}

TEST_F(Queries, LayerMasksAndDistanceLimitTheHits) {
  // A mask has one bit per layer: 1u << 8 selects layer 8 alone, and its complement selects all
  // layers but that one.
  engine::LayerMask onlyB{1u << 8};
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, forward, hit, Physics::kInfinity, onlyB));
  EXPECT_EQ(hit.collider->name(), "B");
  engine::LayerMask notB{~(1u << 8)};
  // T is on layer 0 and passes this mask, so it takes Ignore to keep it out of the list.
  EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, forward, Physics::kInfinity, notB, QueryTriggerInteraction::Ignore)),
            (std::vector<std::string>{"A", "C"}));
  // A's near face is at 4.5, so a ray of 4.4 ends short of it and one of 4.6 reaches it.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, forward, 4.4f));
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, forward, 4.6f));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, glm::vec3(0.0f)));  // no direction, no hit
  // 9.6 gets just past B's near face at 9.5 and stops well before C.
  EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, forward, 9.6f)), (std::vector<std::string>{"A", "T", "B"}));
}

TEST_F(Queries, TheNoRaycastLayerIsLeftOutByDefault) {
  int ignore = engine::Layers::NameToLayer("NoRaycast");
  // A negative result would mean there is no such layer, and it must not reach SetLayer.
  ASSERT_GE(ignore, 0);
  // The wall's near face is at z = 1.5, in front of A, so a ray that reports A must have skipped
  // the wall.
  engine::GameObject* wall = Object("Wall", {0, 0, 2});
  wall->SetLayer(ignore);
  AddBox(wall);
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, forward, hit));
  EXPECT_EQ(hit.collider->name(), "A");
  // Passing AllLayers replaces the default mask, which brings the wall back.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, forward, hit, Physics::kInfinity, Physics::AllLayers()));
  EXPECT_EQ(hit.collider->name(), "Wall");
}

// A distance of -1 marks a grazing hit, for which only the collider and the contact point are
// checked.
struct SphereCase {
  float offsetX;
  float radius;
  bool hits;
  float distance;  // where the sphere stops, when it hits
};

TEST_F(Queries, SphereCastHitsWithinItsRadius) {
  const SphereCase cases[] = {
      {0.0f, 0.5f, true, 4.0f},   // head on: the sphere's front touches the face at 4.5
      {0.9f, 0.5f, true, -1.0f},  // grazes the box's edge (half width 0.5 + radius 0.5 > 0.9)
      {0.9f, 0.3f, false, 0.0f},  // passes beside it
      {1.4f, 1.0f, true, -1.0f},  // a wide sphere beside the row still reaches it
      {1.6f, 1.0f, false, 0.0f},
  };
  for (const SphereCase& c : cases) {
    engine::RaycastHit hit;
    // After 6 m the widest sphere, of radius 1, reaches z = 7, short of B at 9.5. With triggers
    // ignored, A is the only thing it can hit.
    bool hitSomething = Physics::SphereCast({c.offsetX, 0, 0}, c.radius, forward, hit, 6.0f, Physics::AllLayers(),
                                            QueryTriggerInteraction::Ignore);
    EXPECT_EQ(hitSomething, c.hits) << "offset " << c.offsetX << " radius " << c.radius;
    if (!hitSomething) continue;
    EXPECT_EQ(hit.collider->name(), "A");
    if (c.distance >= 0) {
      // The distance is how far the centre travels, not the front: head on, 4.5 less the radius of
      // 0.5 gives 4.0.
      EXPECT_NEAR(hit.distance, c.distance, 1e-2f);
    }
    EXPECT_NEAR(hit.point.z, 4.5f, 0.05f);  // box edges are rounded by a few centimetres
  }
}

TEST_F(Queries, SphereCastAllListsHitsNearestFirst) {
  auto hits = Physics::SphereCastAll({0.3f, 0, 0}, 0.4f, forward, 20.0f);
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"A", "T", "B", "C"}));
  // Equal distances are allowed, and starting at 1 keeps i - 1 valid even for an empty list.
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);
}

// Objects whose bounding box a sphere reaches but whose shape it misses, and the other way
// round at the rim: a box turned 45 degrees (its box sticks out past its corners), a body of
// two boxes, a sphere and a capsule, probed just inside and just outside their surfaces.
TEST_F(Queries, OverlapSphereAtTheRimFindsExactlyWhatTouches) {
  engine::GameObject* turned = Object("Turned", {10, 0, 0});
  turned->transform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
  AddBox(turned);
  engine::GameObject* body = Object("Body", {20, 0, 0});
  // A kinematic body is not moved by gravity; the two boxes below are its children and become
  // parts of it.
  body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  AddBox(Object("Left", {19.5f, 0, 0}, &body->transform()), glm::vec3(0.5f));
  AddBox(Object("Right", {20.5f, 0, 0}, &body->transform()), glm::vec3(0.5f));
  engine::GameObject* ball = Object("Ball", {30, 0, 0});
  ball->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
  engine::GameObject* pill = Object("Pill", {40, 0, 0});
  // No size is set, so the rows for Pill rest on the default capsule, whose top is at y = 1: 0.59
  // from 1.6 falls short and 0.61 reaches it.
  pill->AddComponent<engine::CapsuleCollider>();
  // About 0.707, which puts the corner at x = 9.293. A probe 0.3 further out misses with a radius
  // of 0.29 and touches with 0.32. The flat faces stay 0.5 from the centre, along the diagonals.
  const float half = std::sqrt(0.5f);  // the turned box's corner along x
  struct RimCase {
    glm::vec3 centre;
    float radius;
    std::vector<std::string> found;
  };
  const RimCase cases[] = {
      {{10 - half - 0.3f, 0, 0}, 0.29f, {}},            // short of the corner
      {{10 - half - 0.3f, 0, 0}, 0.32f, {"Turned"}},    // past it
      {{10 - 0.6f, 0, 0.6f}, 0.1f, {}},                 // inside the bounding box, off the faces
      {{10 - 0.39f, 0, 0.39f}, 0.1f, {"Turned"}},       // into a face
      {{20, 0, 0.5f}, 0.24f, {}},                       // between the two parts
      {{20.5f, 0, 0.5f}, 0.26f, {"Right"}},             // above one of them
      {{30, 0, 1.2f}, 0.69f, {}},                       // the ball's rim
      {{30, 0, 1.2f}, 0.71f, {"Ball"}},
      {{40, 1.6f, 0}, 0.59f, {}},                       // the capsule's top
      {{40, 1.6f, 0}, 0.61f, {"Pill"}},
      {{40 + 0.4f, 0.9f, 0.4f}, 0.06f, {}},             // the bounding box's corner beside the cap
  };
  for (const RimCase& c : cases)
    EXPECT_EQ(Names(Physics::OverlapSphere(c.centre, c.radius)), c.found)
        << c.centre.x << "," << c.centre.y << "," << c.centre.z << " r " << c.radius;
}

TEST_F(Queries, OverlapsReturnTouchingCollidersInCreationOrder) {
  // The sphere spans z = 4.8 to 15.2 and so reaches into A and C. B is nearest to its centre but
  // is still listed third, so distance plays no part in the order.
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 10}, 5.2f)), (std::vector<std::string>{"A", "T", "B", "C"}));
  // Reaching down to 7.6 touches T, which ends at 8; the radius of 1.9 below stops at 8.1 and
  // misses it.
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 10}, 2.4f)), (std::vector<std::string>{"T", "B"}));
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 10}, 1.9f)), (std::vector<std::string>{"B"}));
  EXPECT_TRUE(Physics::OverlapSphere({3, 0, 10}, 1.0f).empty());
  // The second argument holds half sizes: 12.5 plus or minus 2.6 spans 9.9 to 15.1, which reaches
  // both B and C. Taken as full sizes it would touch neither.
  EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 12.5f}, {0.2f, 0.2f, 2.6f})), (std::vector<std::string>{"B", "C"}));
  // Turned a quarter about y, the long box lies across the row and touches only C.
  glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 15}, {0.2f, 0.2f, 2.6f}, quarter)), (std::vector<std::string>{"C"}));
}

TEST_F(Queries, MovedAndDisabledCollidersAreSeenAfterASync) {
  // The search names no object, so the next line makes sure that it returned A, on which the rest
  // of the test depends.
  engine::Collider* a = engine::FindObjectOfType<engine::BoxCollider>();
  ASSERT_EQ(a->name(), "A");
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, forward, hit));
  a->transform().SetPosition({0, 0, 3});
  // No step runs here, so this call is what carries the new position to the physics world. A's
  // near face is then at 3 - 0.5 = 2.5.
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, forward, hit));
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
  a->SetEnabled(false);
  // With A gone, T would be the nearest hit, so triggers are ignored to reach B.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, forward, hit, Physics::kInfinity, Physics::AllLayers(),
                               QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->name(), "B");
  EXPECT_EQ(a->bounds().extents(), glm::vec3(0.0f));  // no bounds while disabled
}

TEST_F(Queries, QueriesSeeWhereBodiesEndedTheLastStep) {
  engine::GameObject* ball = Object("Falling", {20, 10, 0});
  AddSphere(ball, 0.25f);
  engine::Rigidbody* rb = AddBody(ball, false, false);
  rb->SetVelocity({0, -50, 0});  // a metre a step
  Steps(3);
  // The ball falls a metre a step and has a radius of 0.25, so a query that still used the pose of
  // the step before would pass well clear of it at this height.
  const float y = ball->transform().position().y;
  ASSERT_LT(y, 8.0f);
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({15, y, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "Falling");
  ASSERT_TRUE(Physics::SphereCast({15, y, 0}, 0.1f, {1, 0, 0}, hit, 10.0f));
  EXPECT_EQ(hit.collider->name(), "Falling");
}

TEST_F(Queries, QueriesFindThePartOfACompoundBody) {
  engine::GameObject* robot = Object("Robot", {5, 0, 0});
  AddBody(robot, true);
  engine::GameObject* head = Object("Head", {5, 2, 0}, &robot->transform());
  // The head is on another layer than the torso although both belong to one body, so the masked
  // ray below shows that layers are checked for each part.
  head->SetLayer(9);
  AddSphere(head, 0.5f);
  engine::GameObject* torso = Object("Torso", {5, 0, 0}, &robot->transform());
  AddBox(torso);
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({5, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "Head");
  // The collider names the part that was hit, while the rigidbody and the transform are those of
  // the parent that owns the body.
  EXPECT_EQ(hit.rigidbody(), robot->GetComponent<engine::Rigidbody>());
  EXPECT_EQ(hit.transform(), &robot->transform());
  // The mask 1u keeps layer 0 only, so the ray passes through the head to the torso's top at y =
  // 0.5, which is 9.5 below its start.
  ASSERT_TRUE(Physics::Raycast({5, 10, 0}, {0, -1, 0}, hit, Physics::kInfinity, engine::LayerMask{1u}));
  EXPECT_EQ(hit.collider->name(), "Torso");
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  // The sphere spans y = 0.4 to 1.6 and touches the torso's top at 0.5 and the head's underside at
  // 1.5. Head comes first because it was created first.
  EXPECT_EQ(Names(Physics::OverlapSphere({5, 1, 0}, 0.6f)), (std::vector<std::string>{"Head", "Torso"}));
  // The bounds cover this one part, not the whole body: the centre is at the head's height of 2.
  engine::Bounds b = head->GetComponent<engine::Collider>()->bounds();
  EXPECT_NEAR(b.center().y, 2.0f, 1e-4f);
  EXPECT_NEAR(b.extents().x, 0.5f, 1e-4f);
}

TEST_F(Queries, CastsIgnoreCollidersTheyStartIn) {
  engine::GameObject* ball = Object("Ball", {30, 0, 0});
  AddSphere(ball, 1.0f);
  engine::GameObject* hull = Object("Hull", {40, 0, 0});
  // Four points make a closed tetrahedron, and (40, -0.5, 0) lies inside it.
  hull->AddComponent<engine::MeshCollider>()->SetVertices({{-1, -1, -1}, {1, -1, -1}, {0, -1, 1}, {0, 1, 0}});
  engine::RaycastHit hit;
  // One start point each inside a box, a sphere and a hull. The casts run 10 m upwards and leave
  // the shape on the way, and that exit must not count as a hit either.
  for (glm::vec3 inside : {glm::vec3(0, 0, 5), glm::vec3(30, 0, 0), glm::vec3(40, -0.5f, 0)}) {
    EXPECT_FALSE(Physics::Raycast(inside, {0, 1, 0}, hit, 10.0f)) << inside.x;
    EXPECT_FALSE(Physics::SphereCast(inside, 0.2f, {0, 1, 0}, hit, 10.0f)) << inside.x;
    EXPECT_TRUE(Physics::RaycastAll(inside, {0, 1, 0}, 10.0f).empty()) << inside.x;
  }
  // Overlapping A at the start, the sphere still finds the trigger and B ahead.
  EXPECT_EQ(Names(Physics::SphereCastAll({0, 0, 5.8f}, 0.5f, forward, 7.0f)), (std::vector<std::string>{"T", "B"}));
}

TEST_F(Queries, ScaledObjectsScaleTheirColliders) {
  engine::GameObject* pillar = Object("Pillar", {10, 0, 0});
  pillar->transform().SetLocalScale({2, 4, 2});
  // Added after the scale is set, so the bounds can be read without a sync. The radius grows to
  // 0.5 * 2 = 1 and the half height to 1 * 4 = 4.
  auto* capsule = pillar->AddComponent<engine::CapsuleCollider>();
  capsule->SetRadius(0.5f);
  capsule->SetHeight(2.0f);
  engine::Bounds b = capsule->bounds();
  EXPECT_NEAR(b.extents().x, 1.0f, 1e-4f);
  EXPECT_NEAR(b.extents().y, 4.0f, 1e-4f);
  pillar->transform().SetLocalScale({1, 1, 1});
  // The scale was changed on a collider that already exists, so it must be synced before the
  // bounds follow it.
  Physics::SyncTransforms();
  EXPECT_NEAR(capsule->bounds().extents().y, 1.0f, 1e-4f);
}

}  // namespace
