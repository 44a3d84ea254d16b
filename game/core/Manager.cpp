/*
 * Holds the phase of the level scene and its game-over flag, and announces changes through events,
 * with the matching music, effects and haptics. The switch methods raise their event before
 * storing the new phase, so a handler that reads CurrentGameState still sees the old one. Entering
 * either shooter phase then empties the player's money stack.
 */
#include "game/core/Manager.h"

#include "engine/audio/Audio.h"
#include "engine/core/PersistentEvent.h"
#include "game/core/UIManager.h"
#include "game/framework/HapticManager.h"
#include "game/runner/CameraManager.h"
#include "game/runner/MoneyStackManager.h"
#include "game/runner/Player.h"

namespace game {

// The start screen and the runner share a track; the city and the level end have their own.
void Manager::Start() { engine::Audio::PlayMusic("music_runner"); }

void Manager::PrepareGame() { OnPreapareRunnerGame.Invoke(); }

void Manager::SpendMoneyToUpgradeGate() { OnSpendMoneyToUpgradeGate.Invoke(); }

void Manager::SwitchToRunnerGame() {
  OnSwitchToRunnerGame.Invoke();
  _gameState = GameState::RunnerGame;
}

void Manager::SwitchToRunnerShooterGame() {
  OnSwitchToRunnerShooterGame.Invoke();
  _gameState = GameState::ShooterGame;
  RemoveCarriedMoney();
}

void Manager::SwitchToLevelEndShooterGame() {
  // After a normal gate, SwitchToRunnerGame must have run first; otherwise the phase is still
  // ShooterGame and this call does nothing.
  if (_gameState == GameState::ShooterGame) return;
  OnSwitchToLevelEndShooterGame.Invoke();
  _gameState = GameState::ShooterGame;
  RemoveCarriedMoney();
  if (CameraManager* cameras = CameraManager::Instance()) cameras->SwitchToShooterCam();
  engine::Audio::PlayMusic("music_city");
}

void Manager::RemoveCarriedMoney() {
  Player* player = Player::Instance();
  // Without a player or a stack there is nothing to empty.
  if (MoneyStackManager* stack = player ? player->StackManager() : nullptr) stack->RemoveMoney(stack->MoneyCount());
}

void Manager::LevelEndShooterGameOver() {
  if (_isLevelEndShooterGameOver) return;
  // Set before the event, so handlers already read the phase as over and a nested call returns at
  // once.
  _isLevelEndShooterGameOver = true;
  engine::Audio::PlayEffect("city_fall");
  OnLevelEndShooterGameOver.Invoke();
  if (levelEndConfetti) levelEndConfetti->Play();
  HapticManager::Haptic(HapticType::Success);
}

void Manager::GameFail() {
  if (UIManager* ui = UIManager::Instance()) ui->FailGame();
  HapticManager::Haptic(HapticType::Failure);
  engine::Audio::PlayEffect("level_lost");
  engine::Audio::PlayMusic("");
}

}  // namespace game
