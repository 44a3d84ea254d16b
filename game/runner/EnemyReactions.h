#pragma once
// EnemyReactions: what a runner enemy shows beyond its animation controller's states: a
// white flash of every material of its model on each hit, and on death a pop: the model
// swells and shrinks away as its burst of particles flies. It never comes closer to the
// camera than `keepAway` metres: the runner drives back a pivot between the body and the
// model (so the body and its collider stay where the game logic put them; the burst rides
// on the pivot too, in its space, so it never flies into the view), and once the camera has
// passed the body a living enemy is gone.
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

  engine::Ref<engine::Transform> pivot;            // driven back; carries model and burst
  engine::Ref<engine::Transform> model;            // flashes and pops
  engine::Ref<engine::ParticleSystem> deathBurst;  // optional
  float flashTime = 0.09f;  // seconds white
  float popTime = 0.28f;    // seconds from swelling to gone
  float keepAway = 5.0f;    // metres ahead of the camera, at the least

 private:
  Enemy* enemy_ = nullptr;
  float lastHp_ = 0;
  bool dead_ = false;
  float hitAge_ = 1e9f;  // seconds since the last hit
  float deathAge_ = 0;
  glm::vec3 rest_{0.0f};  // the pivot's
  glm::vec3 scale_{1.0f};
  std::vector<engine::Material*> materials_;
  std::vector<glm::vec4> colors_;
};

}  // namespace game
