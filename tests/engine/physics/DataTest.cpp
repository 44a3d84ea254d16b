// Physics components from scene data, and the collision matrix from the layers file.
#include <gtest/gtest.h>

#include "engine/core/Prefab.h"
#include "engine/core/SceneFile.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsKit.h"

namespace {

using namespace physics_test;
using engine::Json;
using engine::RigidbodyConstraints;

// Fixture that turns scene JSON into live objects in the running engine's active scene, so tests
// can check both what was loaded and how it then simulates.
class PhysicsData : public PhysicsFixture {
 protected:
  // Returns the built root objects and leaves any messages in errors for the caller to check.
  // Messages begin with options.file, which is why the expected texts below start with
  // "test.json".
  std::vector<engine::GameObject*> Build(const Json& objects, std::vector<std::string>& errors) {
    engine::BuildOptions options;
    options.file = "test.json";
    options.scene = engine().scenes().activeScene();
    std::vector<engine::GameObject*> roots;
    // Objects are activated only after the whole build has succeeded. When it fails, the roots go
    // back as BuildObjects left them, never activated here.
    if (engine::BuildObjects(objects, options, roots, errors)) engine::ActivateBuilt(roots);
    return roots;
  }
};

TEST_F(PhysicsData, ComponentsLoadTheirAuthoredFields) {
  // The joint's motions cover three cases: given by name ("Limited", "Locked"), given by number
  // (angularZMotion 2, expected to read as Free), and left out (Z, expected to default to Free).
  // The joint finds the cart's body through the "cart" id and the component type.
  Json scene = Json::parse(R"([
    { "id": "cart", "name": "Cart", "layer": "Player",
      "components": [ { "type": "Rigidbody", "mass": 3, "isKinematic": true, "constraints": ["FreezeRotation", "FreezePositionY"] },
                      { "type": "CapsuleCollider", "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0], "isTrigger": true },
                      { "type": "ConstantForce", "relativeForce": [0, -100, 0] } ] },
    { "id": "bob", "name": "Bob",
      "components": [ { "type": "Rigidbody" }, { "type": "SphereCollider", "enabled": false },
                      { "type": "ConfigurableJoint", "connectedBody": {"ref": "cart", "component": "Rigidbody"},
                        "xMotion": "Limited", "yMotion": "Locked", "angularZMotion": 2, "linearLimit": {"limit": 3} } ] } ])");
  std::vector<std::string> errors;
  auto roots = Build(scene, errors);
  // Fatal checks, because the code below indexes roots[0] and roots[1]. errors.front() is
  // evaluated only when the check fails, so it is never called on an empty list.
  ASSERT_TRUE(errors.empty()) << errors.front();
  ASSERT_EQ(roots.size(), 2u);
  auto* rb = roots[0]->GetComponent<engine::Rigidbody>();
  EXPECT_FLOAT_EQ(rb->mass(), 3.0f);
  EXPECT_TRUE(rb->isKinematic());
  EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY);
  auto* capsule = roots[0]->GetComponent<engine::CapsuleCollider>();
  EXPECT_TRUE(capsule->isTrigger());
  EXPECT_FLOAT_EQ(capsule->center().y, 0.9f);
  EXPECT_EQ(roots[0]->GetComponent<engine::ConstantForce>()->relativeForce, glm::vec3(0, -100, 0));
  EXPECT_FALSE(roots[1]->GetComponent<engine::SphereCollider>()->enabled());
  auto* joint = roots[1]->GetComponent<engine::ConfigurableJoint>();
  EXPECT_EQ(joint->connectedBody(), rb);
  EXPECT_EQ(joint->motion(engine::JointAxis::X), engine::JointMotion::Limited);
  EXPECT_EQ(joint->motion(engine::JointAxis::Y), engine::JointMotion::Locked);
  EXPECT_EQ(joint->motion(engine::JointAxis::Z), engine::JointMotion::Free);
  EXPECT_EQ(joint->motion(engine::JointAxis::AngularZ), engine::JointMotion::Free);
  EXPECT_FLOAT_EQ(joint->linearLimit().limit, 3.0f);
  // Written back, the same values come out.
  Json written = engine::WriteObjects(roots, true, false);
  // JSON arrays compare in order, so the flags must be written as names again, in this sequence,
  // and not as a number.
  EXPECT_EQ(written[0]["components"][0]["constraints"], Json::parse(R"(["FreezeRotation", "FreezePositionY"])"));
}

TEST_F(PhysicsData, InstantiatedCopiesGetTheirOwnBodies) {
  engine::GameObject* original = Object("Crate", {0, 10, 0});
  AddBox(original);
  AddBody(original);
  engine::GameObject* copy = engine::Instantiate(*original, {5, 10, 0}, glm::quat(1, 0, 0, 0));
  ASSERT_NE(copy, nullptr);
  Steps(10);
  // Falling from y = 10 shows that the copy's own body is simulated. An x still at 5 shows it has
  // not been pulled to the original at x = 0.
  EXPECT_LT(copy->transform().position().y, 10.0f);
  EXPECT_NEAR(copy->transform().position().x, 5.0f, 1e-4f);
  engine::RaycastHit hit;
  // The ray runs straight down at x = 5, well away from the original, so it can hit only if the
  // copy has a collider of its own.
  ASSERT_TRUE(engine::Physics::Raycast({5, 20, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(&hit.collider->gameObject(), copy);
}

// One faulty component as JSON, with the complete error text it must produce.
struct BadField {
  const char* component;
  const char* message;
};

TEST_F(PhysicsData, BadFieldsAreReportedWithTheirPlace) {
  const BadField cases[] = {
      {R"({ "type": "Rigidbody", "constraints": ["FreezeSideways"] })", "test.json: Thing: Rigidbody.constraints: unknown freeze flag \"FreezeSideways\""},
      {R"({ "type": "Rigidbody", "constraints": 64 })", "test.json: Thing: Rigidbody.constraints: constraint bits 64 are not freeze flags"},
      {R"({ "type": "ConfigurableJoint", "xMotion": "Wobbly" })", "test.json: Thing: ConfigurableJoint.xMotion: unknown value \"Wobbly\""},
      {R"({ "type": "BoxCollider", "size": [1, 2] })", "test.json: Thing: BoxCollider.size: expected an array of 3 numbers"},
  };
  for (const BadField& c : cases) {
    // Wraps the component in a one-object scene named "Thing", the name that appears in each
    // expected message.
    Json objects = Json::array({{{"name", "Thing"}, {"components", Json::array({Json::parse(c.component)})}}});
    std::vector<std::string> errors;
    auto roots = Build(objects, errors);
    // A single bad field rejects the whole build: no object comes out, and exactly one error is
    // reported.
    EXPECT_TRUE(roots.empty());
    ASSERT_EQ(errors.size(), 1u) << c.component;
    EXPECT_EQ(errors[0], c.message);
  }
}

// Unlike a malformed field, a well-formed value out of range does not fail the build. It is
// replaced and logged: mass 0 becomes 1, direction 7 becomes 1.
TEST_F(PhysicsData, OddValuesAreMadeSafeWithAWarning) {
  Json objects = Json::parse(R"([{ "name": "Odd", "components": [
      { "type": "Rigidbody", "mass": 0 }, { "type": "CapsuleCollider", "direction": 7 } ] }])");
  std::vector<std::string> errors;
  auto roots = Build(objects, errors);
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_FLOAT_EQ(roots[0]->GetComponent<engine::Rigidbody>()->mass(), 1.0f);
  EXPECT_EQ(roots[0]->GetComponent<engine::CapsuleCollider>()->direction(), 1);
  EXPECT_TRUE(log().ContainsPart("Rigidbody on \"Odd\": mass must be above 0"));
  EXPECT_TRUE(log().ContainsPart("CapsuleCollider on \"Odd\": direction 7"));
  Steps(5);  // and it simulates
  // The object has no transform in its data and starts at y = 0, so a negative y means it fell.
  EXPECT_LT(roots[0]->transform().position().y, 0.0f);
}

// Three shapes without volume: a mesh with no vertices, a mesh with a single point, and a box
// scaled to zero height. The objects stand 3 m apart so that queries at x = 6 concern the flat box
// alone.
TEST_F(PhysicsData, DegenerateShapesNeitherCrashNorBlockQueries) {
  Json objects = Json::parse(R"([
    { "name": "Empty", "components": [ { "type": "Rigidbody" }, { "type": "MeshCollider" } ] },
    { "name": "Dot", "transform": { "position": [3, 0, 0] },
      "components": [ { "type": "Rigidbody" }, { "type": "MeshCollider", "vertices": [[0, 0, 0]] } ] },
    { "name": "Flat", "transform": { "position": [6, 0, 0], "scale": [1, 0, 1] },
      "components": [ { "type": "BoxCollider" } ] } ])");
  std::vector<std::string> errors;
  auto roots = Build(objects, errors);
  ASSERT_EQ(roots.size(), 3u);
  EXPECT_TRUE(log().ContainsPart("MeshCollider on \"Empty\" has no vertices"));
  Steps(10);
  EXPECT_LT(roots[0]->transform().position().y, 0.0f);  // a body without a shape still falls
  EXPECT_LT(roots[1]->transform().position().y, 0.0f);
  engine::RaycastHit hit;
  // The flat box has no Rigidbody, so it is still at y = 0 after the steps, and both a ray from
  // above and a small sphere around its centre must find it.
  EXPECT_TRUE(engine::Physics::Raycast({6, 5, 0}, {0, -1, 0}, hit));
  EXPECT_TRUE(engine::Physics::OverlapSphere({6, 0, 0}, 0.1f).size() == 1);
}

TEST_F(PhysicsData, CollisionMatrixReadsIgnoredPairsAndReportsBadOnes) {
  // Entries 0 and 3 are valid, 1 lacks a second name and 2 names an unknown layer. Since entry 3
  // must still apply, a bad entry is reported and skipped without ending the load.
  Json file = Json::parse(R"({ "collisionMatrix": { "ignore": [ ["Player", "Money"], ["Player"], ["Nowhere", "Money"], ["Money", "Money"] ] } })");
  engine::CollisionMatrix m;
  m.Load(file, "Layers.json");
  int player = engine::Layers::NameToLayer("Player"), money = engine::Layers::NameToLayer("Money");
  // One ignored pair holds in both argument orders. A layer paired with itself stops its own
  // members colliding, while Player, not listed that way, still collides with itself.
  EXPECT_FALSE(m.Collides(player, money));
  EXPECT_FALSE(m.Collides(money, player));
  EXPECT_FALSE(m.Collides(money, money));
  EXPECT_TRUE(m.Collides(player, player));
  // The index in the message counts from zero, so ignore[1] is the second entry.
  EXPECT_TRUE(log().Contains("Layers.json: \"collisionMatrix\".ignore[1]: expected two layer names"));
  EXPECT_TRUE(log().Contains("Layers.json: \"collisionMatrix\".ignore[2]: unknown layer \"Nowhere\""));
  engine::CollisionMatrix wrong;
  // An array where an object is expected gives a warning and leaves the matrix at its default, in
  // which layer 0 collides with itself.
  wrong.Load(Json::parse(R"({ "collisionMatrix": [1, 2] })"), "Layers.json");
  EXPECT_TRUE(log().ContainsPart("\"collisionMatrix\" must be"));
  EXPECT_TRUE(wrong.Collides(0, 0));
}

}  // namespace
