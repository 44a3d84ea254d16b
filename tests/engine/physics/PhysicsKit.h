/*
 * Builds scene objects for tests in a call or two and steps the engine in frames of fixed length.
 * Object makes a named GameObject; AddBox, AddSphere and AddBody hang a component on it and return
 * that component, so a test can keep configuring it. ContactLog, added to an object, turns the
 * callbacks that reach it into strings to compare with an expected list. PhysicsFixture spends one
 * frame in SetUp, so a fixture that overrides SetUp must call this one first.
 */
#pragma once
// Small builders and a contact recorder for the physics tests.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

namespace physics_test {

// Writes every contact callback as "<Event> <other object's name>".
class ContactLog : public engine::Behaviour {
  ENGINE_COMPONENT(ContactLog)

 public:
  std::vector<std::string> events;
  // Filled by OnCollisionEnter only. Take does not clear it, so it keeps growing through a test.
  std::vector<engine::Collision> collisions;

  void OnTriggerEnter(engine::Collider& c) override { events.push_back("TriggerEnter " + c.name()); }
  void OnTriggerStay(engine::Collider& c) override { events.push_back("TriggerStay " + c.name()); }
  void OnTriggerExit(engine::Collider& c) override { events.push_back("TriggerExit " + c.name()); }
  void OnCollisionEnter(const engine::Collision& c) override {
    events.push_back("CollisionEnter " + c.collider->name());
    collisions.push_back(c);
  }
  void OnCollisionExit(const engine::Collision& c) override { events.push_back("CollisionExit " + c.collider->name()); }
  void OnTriggerEnter2D(engine::Collider2D& c) override { events.push_back("TriggerEnter2D " + c.name()); }
  void OnTriggerExit2D(engine::Collider2D& c) override { events.push_back("TriggerExit2D " + c.name()); }

  // Matches the whole string, event and object name together; each comparison adds 0 or 1.
  int Count(const std::string& e) const {
    int n = 0;
    for (const auto& x : events) n += x == e;
    return n;
  }
  // The swap leaves events empty, so the next Take returns only what arrived since this one.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(events);
    return out;
  }
};

// The position is in world space even under a parent: a child made at z = 6 under a parent at z =
// 3 gets a local offset of 3.
inline engine::GameObject* Object(const std::string& name, const glm::vec3& position, engine::Transform* parent = nullptr) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform().SetPosition(position);
  return go;
}

inline engine::BoxCollider* AddBox(engine::GameObject* go, const glm::vec3& size = glm::vec3(1.0f), bool trigger = false) {
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return box;
}

inline engine::SphereCollider* AddSphere(engine::GameObject* go, float radius = 0.5f, bool trigger = false) {
  auto* s = go->AddComponent<engine::SphereCollider>();
  s->SetRadius(radius);
  s->SetIsTrigger(trigger);
  return s;
}

inline engine::Rigidbody* AddBody(engine::GameObject* go, bool kinematic = false, bool gravity = true) {
  auto* rb = go->AddComponent<engine::Rigidbody>();
  rb->SetIsKinematic(kinematic);
  rb->SetUseGravity(gravity);
  return rb;
}

// A fixture whose frames are exactly one physics step long.
class PhysicsFixture : public testing_support::EngineFixture {
 protected:
  static constexpr double kStep = 0.02;
  // The engine's first frame only starts the clock; get it behind us.
  void SetUp() override { engine().StepFrame(kStep); }
  void Steps(int n) { engine().StepFrames(n, kStep); }
};

}  // namespace physics_test
