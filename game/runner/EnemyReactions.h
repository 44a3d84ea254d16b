#pragma once
// EnemyReactions: how a runner enemy shows what happens to it, on its model (a child, so
// the body and its collider stay where the game logic put them): an idle sway while it
// waits, a white flash and a knock back on every hit, and on death a pop: it swells and
// shrinks away with a burst of particles. It never comes closer to the camera than
// `keepAway` metres: the runner drives it back, and past `keepAway` + 3 m it is gone.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

namespace engine {
class Material;
class ParticleSystem;
}  // namespace engine

namespace game {

class Enemy;

class EnemyReactions : public engine::Behaviour {
  ENGINE_COMPONENT(EnemyReactions)

 public:
  void Reflect(engine::Reflector& r) override;
  void Start() override;
  void Update() override;

  engine::Ref<engine::Transform> model;
  engine::Ref<engine::ParticleSystem> deathBurst;  // optional
  float knockBack = 0.45f;   // metres, away from the runner
  float flashTime = 0.09f;   // seconds white
  float popTime = 0.28f;     // seconds from swelling to gone
  float keepAway = 5.0f;     // metres ahead of the camera, at the least

 private:
  Enemy* enemy_ = nullptr;
  float lastHp_ = 0;
  bool dead_ = false;
  float hitAge_ = 1e9f;  // seconds since the last hit
  float deathAge_ = 0;
  glm::vec3 rest_{0.0f};
  glm::vec3 scale_{1.0f};
  std::vector<engine::Material*> materials_;
  std::vector<glm::vec4> colors_;
};

}  // namespace game
