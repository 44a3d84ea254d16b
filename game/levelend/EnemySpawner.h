#pragma once
// EnemySpawner: the city fights back. Each standing building sends out its own group of
// enemies, a few at a time; a building that falls stops sending, and whatever it still
// held counts as killed. The fight is over once nothing more can come and nobody is left
// walking, and then the kills by rank are handed to the level-end screen and the level is
// won. That happens once: later collapses or deaths change nothing.
//
// The pools are sized when the level loads, so an enemy still on the field is never
// recycled into a new one.
//
// Enemies that get through simply leave; they do not cost the level (losing stays a
// scene's choice, through Manager::GameFail).
#include <array>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "game/runner/EnemyLevel.h"

namespace game {

class Building;
class EnemyTarget;
class LevelEndCityReference;
class LevelEndEnemy;

class EnemySpawner : public engine::Singleton<EnemySpawner> {
  ENGINE_COMPONENT(EnemySpawner)

 public:
  // The most enemies of one rank a building sends out.
  static constexpr int32_t kMaxSpawnCount = 1000;
  struct EnemySpawnGroup {
    engine::Ref<Building> building;
    int32_t lowLevelEnemySpawnCount = 0;
    int32_t midLevelEnemySpawnCount = 0;
    int32_t highLevelEnemySpawnCount = 0;
    float enemySpawnDuration = 1;  // s of game time after each enemy
    engine::RoutineHandle spawnRoutine;

    int32_t RemainingEnemyCount() const {
      return lowLevelEnemySpawnCount + midLevelEnemySpawnCount + highLevelEnemySpawnCount;
    }
    void Reflect(engine::Reflector& r);
  };

  static constexpr int kMaxDifficultyLevel = 50;
  static constexpr float kFirstSpawnDelay = 0.6f;

  void Reflect(engine::Reflector& r) override;
  void OnEnable() override;
  // Grows the enemy pools to every enemy this level's groups will send, so that no enemy
  // still on the field is handed out again.
  void Start() override;
  // Watches for a fight that can no longer end (see WatchForStall).
  void Update() override;

  void SpawnEnemies();
  void CheckBuildingsSpawner();
  void CheckIfGameIsOver();
  bool DidAllEnemiesDie() const;
  void CheckKillAmount();
  // An enemy reached the target.
  void EnemyArrived();
  // Reports and drops the groups that name no building; `where` names the spawner.
  void DropGroupsWithoutBuilding(const std::string& where);

  const std::vector<EnemySpawnGroup>& Groups() const { return _enemySpawnGroups; }
  const std::vector<engine::Ref<LevelEndEnemy>>& Enemies() const { return _enemies; }
  // Kills by rank counted when the phase ended.
  const std::array<int32_t, 3>& KillStats() const { return killStats_; }
  int32_t Arrivals() const { return arrivals_; }

  engine::Ref<LevelEndCityReference> levelEndCityReference;
  engine::Ref<EnemyTarget> enemyTarget;

 private:
  void SetLevelDifficult();
  // What every group's counts are multiplied by at the stored reached level.
  static int EnemyCountFactor();
  engine::Routine SpawnEnemiesFromBuilding(size_t group);
  engine::Routine EndWithNothingToFight();
  // Content can leave a fight that never ends, e.g. an enemy whose trigger cannot touch
  // the target's: it stands there alive for ever. Nothing is changed about play; the
  // player is told once, naming what stands still, instead of waiting in silence.
  void WatchForStall();

  static constexpr float kStallSeconds = 20;  // s of game time without any change

  std::vector<EnemySpawnGroup> _enemySpawnGroups;
  std::vector<engine::Ref<LevelEndEnemy>> _enemies;
  bool _isStartToSpawn = false;
  bool _isGameOver = false;
  std::array<int32_t, 3> killStats_{};
  int32_t arrivals_ = 0;
  // What the fight looked like when it last changed, and how long ago that was.
  size_t stallFingerprint_ = 0;
  float stillSeconds_ = 0;
  bool stallReported_ = false;
};

// The pool tag of an enemy rank's template.
const char* EnemyPoolTag(EnemyLevel level);

}  // namespace game
