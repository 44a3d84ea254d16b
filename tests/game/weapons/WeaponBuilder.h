#pragma once
// Builds a weapon object in code: a root with the weapon components, a model holder with
// one model per type, each model with fire-rate and burst attachments (every burst
// attachment with a barrel child).
#include <string>

#include "engine/core/GameObject.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/WeaponInformation.h"
#include "game/weapons/WeaponModel.h"

namespace weapon_testing {

struct BuiltWeapon {
  engine::GameObject* root = nullptr;
  game::WeaponController* controller = nullptr;
  game::WeaponInformation* information = nullptr;
  engine::Transform* models = nullptr;
};

inline engine::GameObject* AddChild(engine::Transform& parent, const std::string& name) {
  return engine::GameObject::Create(name, &parent);
}

// Components are added while the root is inactive, so Awake runs once everything is set.
inline BuiltWeapon BuildWeapon(bool runner, int modelCount = 7, int attachments = 3) {
  BuiltWeapon w;
  w.root = engine::GameObject::Create(runner ? "RunnerWeapon" : "LevelEndWeapon");
  w.root->SetActive(false);
  w.controller = w.root->AddComponent<game::WeaponController>();
  w.controller->isRunnerWeapon = runner;
  w.information = w.root->AddComponent<game::WeaponInformation>();
  w.models = &AddChild(w.root->transform(), "Models")->transform();
  for (int m = 0; m < modelCount; ++m) {
    engine::GameObject* model = AddChild(*w.models, "Model" + std::to_string(m));
    // The runner weapon's model component may sit below the model object.
    engine::GameObject* host = runner ? AddChild(model->transform(), "Mesh") : model;
    auto* wm = host->AddComponent<game::WeaponModel>();
    for (int a = 0; a < attachments; ++a) {
      wm->fireRateAttachments.emplace_back(&AddChild(model->transform(), "Rate" + std::to_string(a))->transform());
      engine::GameObject* burst = AddChild(model->transform(), "Burst" + std::to_string(a));
      AddChild(burst->transform(), "Barrel" + std::to_string(a));
      wm->fireBurstAttachments.emplace_back(&burst->transform());
    }
  }
  w.root->SetActive(true);
  return w;
}

}  // namespace weapon_testing
