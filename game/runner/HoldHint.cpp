#include "game/runner/HoldHint.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/LevelManager.h"
#include "game/core/Manager.h"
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
  // Only while the track is run: the city assault and the screens after the level are not
  // waiting for a hold, even though the mover still remembers its last gate.
  Manager* manager = Manager::Instance();
  bool running = LevelManager::IsLevelPlaying() && manager && manager->CurrentGameState() == GameState::RunnerGame;
  bool waiting = running && mover && mover->IsRunningWithInput() && !InputValue::HaveInput;
  float step = fadeSpeed * engine::Time::unscaledDeltaTime();
  group->alpha = std::clamp(group->alpha + (waiting ? step : -step), 0.0f, 1.0f);
}

}  // namespace game
