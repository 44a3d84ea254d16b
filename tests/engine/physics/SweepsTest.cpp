// Sphere casts against turned boxes, capsules, spheres and a hull, checked by marching a
// sphere along each path with overlap tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsKit.h"

namespace {

using namespace physics_test;
using engine::Physics;

class Sweeps : public PhysicsFixture {};

TEST_F(Sweeps, SphereCastsMatchOverlapsMarchedAlongThePath) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  for (int i = 0; i < 24; ++i) {
    glm::vec3 p((i % 6) * 2.5f, 0.0f, (i / 6) * 2.5f);
    engine::GameObject* go = Object("Thing", p + glm::vec3(0, unit(rng), 0));
    go->transform().SetRotation(glm::angleAxis(unit(rng) * 6.28f, glm::normalize(glm::vec3(unit(rng), 1, unit(rng)))));
    switch (i % 4) {
      case 0: AddBox(go, {0.4f + unit(rng), 0.3f + unit(rng), 0.6f}); break;
      case 1: {
        auto* c = go->AddComponent<engine::CapsuleCollider>();
        c->SetRadius(0.3f);
        c->SetHeight(1.6f);
        c->SetDirection(i % 3);
        break;
      }
      case 2: AddSphere(go, 0.3f + 0.4f * unit(rng)); break;
      default:
        go->AddComponent<engine::MeshCollider>()->SetVertices(
            {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0, 0, 0.6f}, {0, 0.8f, 0}});
    }
  }
  Steps(1);
  int hits = 0;
  for (int i = 0; i < 150; ++i) {
    glm::vec3 from(unit(rng) * 14 - 1, unit(rng) * 1.5f, unit(rng) * 9 - 1);
    float yaw = unit(rng) * 6.2831853f;
    glm::vec3 dir = glm::normalize(glm::vec3(std::cos(yaw), 0.6f * unit(rng) - 0.3f, std::sin(yaw)));
    float r = 0.1f + 0.3f * unit(rng);
    engine::RaycastHit hit;
    bool ours = Physics::SphereCast(from, r, dir, hit, 2.0f);
    // Colliders the sphere overlaps where it starts do not count.
    const std::vector<engine::Collider*> atStart = Physics::OverlapSphere(from, r);
    float marched = -1;
    for (int k = 1; k <= 1000 && marched < 0; ++k)
      for (engine::Collider* c : Physics::OverlapSphere(from + dir * (k * 0.002f), r))
        if (std::find(atStart.begin(), atStart.end(), c) == atStart.end()) marched = k * 0.002f;
    ASSERT_EQ(ours, marched >= 0) << "cast " << i;
    if (!ours) continue;
    ++hits;
    EXPECT_NEAR(hit.distance, marched, 0.01f) << "cast " << i << " on " << hit.collider->TypeName();
    // The hit point lies on the collider, one radius from the sphere's centre.
    EXPECT_NEAR(glm::distance(hit.point, from + dir * hit.distance), r, 0.01f);
    EXPECT_LE(glm::dot(hit.normal, dir), 1e-3f) << "cast " << i << " on " << hit.collider->TypeName() << " at " << hit.distance;
  }
  EXPECT_GT(hits, 30);  // the field is busy enough to test something
}

}  // namespace
