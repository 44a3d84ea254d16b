/*
 * Measures the runner's z between its starting point and the nearest final gate, and shows that
 * share as a fill amount. Start fixes both ends once; Update does nothing unless they were found.
 */
#include "game/runner/LevelProgressBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/runner/Player.h"
#include "game/weapons/BaseWeaponUpgradeGate.h"

namespace game {

void LevelProgressBar::Reflect(engine::Reflector& r) { r("fillImage", fillImage); }

void LevelProgressBar::Start() {
  Player* player = Player::Instance();
  if (!player) return;
  startZ_ = player->transform().position().z;
  for (BaseWeaponUpgradeGate* gate : engine::FindObjectsOfType<BaseWeaponUpgradeGate>()) {
    if (!gate->IsFinalGate()) continue;
    finishZ_ = found_ ? std::min(finishZ_, gate->transform().position().z) : gate->transform().position().z;
    found_ = true;
  }
  // A finish at or behind the start counts as none, which keeps the divisor in Update above zero.
  // Starting at 0 with final gates at 220 and 200, the finish is 200 and z 50 fills 0.25.
  found_ = found_ && finishZ_ > startZ_;
  if (fillImage) fillImage->SetFillAmount(0);
}

void LevelProgressBar::Update() {
  Player* player = Player::Instance();
  if (!found_ || !player || !fillImage) return;
  float t = (player->transform().position().z - startZ_) / (finishZ_ - startZ_);
  fillImage->SetFillAmount(std::clamp(t, 0.0f, 1.0f));
}

}  // namespace game
