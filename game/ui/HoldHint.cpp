#include "game/ui/HoldHint.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/LevelManager.h"
#include "game/runner/InputValue.h"
#include "game/runner/MoveRigidbodyVelocityStraight.h"
#include "game/runner/Player.h"

namespace game {

void HoldHint::Reflect(engine::Reflector& r) { r("fadeSpeed", fadeSpeed); }

void HoldHint::Update() {
  auto* group = GetComponent<engine::CanvasGroup>();
  if (!group) return;
  Player* player = Player::Instance();
  MoveRigidbodyVelocityStraight* mover = player ? player->PlayerMovement() : nullptr;
  // Only while the level is played: the screens after its end are not waiting for a hold.
  bool waiting = LevelManager::IsLevelPlaying() && mover && mover->IsRunningWithInput() && !InputValue::HaveInput;
  float step = fadeSpeed * engine::Time::unscaledDeltaTime();
  group->alpha = std::clamp(group->alpha + (waiting ? step : -step), 0.0f, 1.0f);
}

}  // namespace game
