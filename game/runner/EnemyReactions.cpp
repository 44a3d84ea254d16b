/*
 * Shows hits and death by watching the Enemy component instead of being called by it. Start
 * records the resting pose, scale and material colours; Update compares hit points with the last
 * frame, then derives flash, pivot position and model scale from those records. Because each frame
 * starts from the stored values, the effects do not accumulate.
 */
#include "game/runner/EnemyReactions.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/runner/Enemy.h"

namespace game {

void EnemyReactions::Reflect(engine::Reflector& r) {
  r("pivot", pivot);
  r("model", model);
  r("deathBurst", deathBurst);
  r("flashTime", flashTime);
  r("popTime", popTime);
  r("keepAway", keepAway);
}

void EnemyReactions::Start() {
  enemy_ = GetComponent<Enemy>();
  if (enemy_) lastHp_ = enemy_->currentHp;
  if (!pivot || !model) return;
  rest_ = pivot->localPosition();
  scale_ = model->localScale();
  // Own copies, so one enemy's flash leaves the others alone.
  for (engine::MeshRenderer* r : model->gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
    // materials_ and colors_ grow together, so index i in one belongs to index i in the other.
    for (engine::Material* m : r->materials()) {
      materials_.push_back(m);
      colors_.push_back(m->color());
    }
  }
  // Enemies of a row walk out of step with each other.
  if (auto* animator = model->gameObject().GetComponentInChildren<engine::Animator>()) {
    engine::AnimatorStateInfo walk = animator->GetCurrentStateInfo();
    // Spreads the starting points over sevenths: instance id 10 gives 3 / 7, about 0.43.
    animator->Play(walk.nameHash, float(gameObject().instanceId() % 7) / 7.0f);
  }
}

void EnemyReactions::Update() {
  if (!enemy_ || !pivot || !model) return;
  float dt = engine::Time::deltaTime();
  // Only a drop counts as a hit, so regained hit points cause no flash.
  if (enemy_->currentHp < lastHp_) hitAge_ = 0;
  lastHp_ = enemy_->currentHp;
  if (!enemy_->IsAlive() && !dead_) {
    dead_ = true;
    if (deathBurst) deathBurst->Play();
  }
  // Evaluated before the age advances, so the frame that notices a hit is white even if it lasts
  // longer than flashTime.
  float flash = hitAge_ < flashTime ? 1.0f : 0.0f;
  hitAge_ += dt;
  for (size_t i = 0; i < materials_.size(); ++i)
    materials_[i]->SetColor("_Color", glm::mix(colors_[i], glm::vec4(1.0f), flash * 0.85f));
  // This default makes the pivot stay at rest when there is no main camera.
  float ahead = keepAway;
  if (engine::Camera* camera = engine::Camera::main())
    ahead = transform().position().z - camera->transform().position().z;
  // The body faces the runner, so away from it is its -z.
  float driven = std::max(0.0f, keepAway - ahead);
  // With keepAway 5 and the body 3 m ahead of the camera, the pivot moves back 2 m; at 5 m or more
  // it rests.
  pivot->SetLocalPosition(rest_ + glm::vec3(0, 0, -driven));
  if (!dead_) {
    model->SetLocalScale(ahead < 0 ? glm::vec3(0.0f) : scale_);
    return;
  }
  deathAge_ += dt;
  // The floor of 0.01 prevents a division by zero when popTime is 0.
  float k = std::clamp(deathAge_ / std::max(popTime, 0.01f), 0.0f, 1.0f);
  // Swells to 1.25 at k = 0.35, then shrinks linearly: k = 0.675 gives 0.625 and k = 1 gives 0.
  float size = k < 0.35f ? 1.0f + 0.25f * (k / 0.35f) : 1.25f * (1.0f - (k - 0.35f) / 0.65f);
  model->SetLocalScale(scale_ * std::max(size, 0.0f));
}

}  // namespace game
