#include "game/runner/EnemyReactions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/runner/Enemy.h"

namespace game {

void EnemyReactions::Reflect(engine::Reflector& r) {
  r("model", model);
  r("deathBurst", deathBurst);
  r("knockBack", knockBack);
  r("flashTime", flashTime);
  r("popTime", popTime);
  r("keepAway", keepAway);
}

void EnemyReactions::Start() {
  enemy_ = GetComponent<Enemy>();
  if (enemy_) lastHp_ = enemy_->currentHp;
  if (!model) return;
  rest_ = model->localPosition();
  scale_ = model->localScale();
  // Own copies, so one enemy's flash leaves the others alone.
  for (engine::MeshRenderer* r : model->gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
    for (engine::Material* m : r->materials()) {
      materials_.push_back(m);
      colors_.push_back(m->color());
    }
  }
}

void EnemyReactions::Update() {
  if (!enemy_ || !model) return;
  float dt = engine::Time::deltaTime();
  if (enemy_->currentHp < lastHp_) hitAge_ = 0;
  lastHp_ = enemy_->currentHp;
  if (!enemy_->IsAlive() && !dead_) {
    dead_ = true;
    if (deathBurst) deathBurst->Play();
  }
  hitAge_ += dt;
  float flash = hitAge_ < flashTime ? 1.0f : 0.0f;
  for (size_t i = 0; i < materials_.size(); ++i)
    materials_[i]->SetColor("_Color", glm::mix(colors_[i], glm::vec4(1.0f), flash * 0.85f));
  // Knocked back at once, easing home over a quarter of a second: the body faces the
  // runner, so away from it is the body's -z.
  float push = knockBack * std::exp(-hitAge_ * 12.0f);
  float t = engine::Time::time() + float(gameObject().instanceId() % 17);
  glm::vec3 sway(0.0f, 0.03f * std::sin(t * 4.0f), 0.0f);
  float driven = 0;
  if (engine::Camera* camera = engine::Camera::main()) {
    float ahead = transform().position().z - camera->transform().position().z;
    driven = std::max(0.0f, keepAway - ahead);
  }
  model->SetLocalPosition(rest_ + glm::vec3(0, 0, -push - driven) + (dead_ ? glm::vec3(0.0f) : sway));
  model->SetLocalEulerAngles({0, 0, dead_ ? 0.0f : 4.0f * std::sin(t * 2.0f)});
  if (!dead_) model->SetLocalScale(driven > 3.0f ? glm::vec3(0.0f) : scale_);
  if (dead_) {
    deathAge_ += dt;
    float k = std::clamp(deathAge_ / std::max(popTime, 0.01f), 0.0f, 1.0f);
    float size = k < 0.35f ? 1.0f + 0.35f * (k / 0.35f) : 1.35f * (1.0f - (k - 0.35f) / 0.65f);
    model->SetLocalScale(scale_ * std::max(size, 0.0f));
  }
}

}  // namespace game
