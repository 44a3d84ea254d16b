#pragma once
// Manager: the game state of one level scene and the callbacks through which the rest of
// the level learns that it changed. Handlers are added when their components are created
// and never removed: the lists die with the scene.
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "engine/fx/ParticleSystem.h"
#include "game/core/GameState.h"

namespace game {

class Manager : public engine::Singleton<Manager> {
  ENGINE_COMPONENT(Manager)

 public:
  void Reflect(engine::Reflector& r) override { r("levelEndConfetti", levelEndConfetti); }
  void Start() override;

  // Weapon and gates take their values (after the stored weapon levels were loaded).
  void PrepareGame();
  // A gate has taken money.
  void SpendMoneyToUpgradeGate();
  // Back to running, after the exit behind a normal gate.
  void SwitchToRunnerGame();
  // A normal upgrade gate was entered; the carried money goes.
  void SwitchToRunnerShooterGame();
  // The final gate was entered; ignored while already shooting. The carried money goes and
  // the cameras move to the shooter view.
  void SwitchToLevelEndShooterGame();
  // The city phase is over, for good: nothing is shot, falls or is counted after it.
  void LevelEndShooterGameOver();
  bool IsLevelEndShooterGameOver() const { return _isLevelEndShooterGameOver; }
  // Loses the level; for scene bindings.
  void GameFail();

  GameState CurrentGameState() const { return _gameState; }

  engine::Event<> OnPreapareRunnerGame;
  engine::Event<> OnSpendMoneyToUpgradeGate;
  engine::Event<> OnSwitchToRunnerGame;
  engine::Event<> OnSwitchToRunnerShooterGame;
  engine::Event<> OnSwitchToLevelEndShooterGame;
  engine::Event<> OnLevelEndShooterGameOver;
  engine::Event<> OnLevelEndUIContinueButtonDown;
  engine::Event<> OnWeaponUpgrade;

  // Played once when the city phase is over.
  engine::Ref<engine::ParticleSystem> levelEndConfetti;

 private:
  // Empties the player's money stack.
  void RemoveCarriedMoney();

  GameState _gameState = GameState::RunnerGame;
  bool _isLevelEndShooterGameOver = false;
};

}  // namespace game
