#include "game/core/Manager.h"

#include "engine/core/PersistentEvent.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/UIManager.h"
#include "game/framework/HapticManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Manager);
ENGINE_REGISTER_METHOD(Manager, GameFail);

void Manager::PrepareGame() { OnPreapareRunnerGame.Invoke(); }

void Manager::SpendMoneyToUpgradeGate() { OnSpendMoneyToUpgradeGate.Invoke(); }

void Manager::SwitchToRunnerGame() {
  OnSwitchToRunnerGame.Invoke();
  _gameState = GameState::RunnerGame;
}

void Manager::SwitchToRunnerShooterGame() {
  OnSwitchToRunnerShooterGame.Invoke();
  _gameState = GameState::ShooterGame;
}

void Manager::SwitchToLevelEndShooterGame() {
  if (_gameState == GameState::ShooterGame) return;
  OnSwitchToLevelEndShooterGame.Invoke();
  _gameState = GameState::ShooterGame;
}

void Manager::LevelEndShooterGameOver() {
  OnLevelEndShooterGameOver.Invoke();
  if (levelEndConfetti) levelEndConfetti->Play();
  HapticManager::Haptic(HapticType::Success);
}

void Manager::GameFail() {
  if (UIManager* ui = UIManager::Instance()) ui->FailGame();
  HapticManager::Haptic(HapticType::Failure);
}

}  // namespace game
