/*
 * Runs the fight of the city assault from the first spawn to the kill count. Start sizes the pools
 * from the groups' unscaled counts; SpawnEnemies later scales those same counts in place and
 * starts one routine per standing building. Each routine moves enemies out of its group's counts
 * into _enemies, and these two together tell whether the fight is over. Collapses and arrivals
 * lead to CheckIfGameIsOver, which ends the phase through the manager, and CheckKillAmount then
 * reads the same counts and list for the result. Update only watches for a fight that has stopped
 * changing.
 */
#include "game/levelend/EnemySpawner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/core/Manager.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/core/UIManager.h"
#include "game/framework/BetterWaitForSeconds.h"
#include "game/framework/ObjectPooler.h"
#include "game/levelend/Building.h"
#include "game/levelend/EnemyMovement.h"
#include "game/levelend/LevelEndCityReference.h"
#include "game/levelend/LevelEndEnemy.h"
#include "game/framework/Handler.h"
#include "game/ui/LevelEndUI.h"

namespace game {

// Start sizes the pools and SpawnEnemiesFromBuilding draws from them through these tags, so both
// sides agree on the name for a rank.
const char* EnemyPoolTag(EnemyLevel level) {
  switch (level) {
    case EnemyLevel::LOW_LEVEL: return "LowLevelEnemy";
    case EnemyLevel::MID_LEVEL: return "MidLevelEnemy";
    case EnemyLevel::HIGH_LEVEL: return "HighLevelEnemy";
  }
  return "";
}

void EnemySpawner::EnemySpawnGroup::Reflect(engine::Reflector& r) {
  r("building", building);
  r("lowLevelEnemySpawnCount", lowLevelEnemySpawnCount);
  r("midLevelEnemySpawnCount", midLevelEnemySpawnCount);
  r("highLevelEnemySpawnCount", highLevelEnemySpawnCount);
  r("enemySpawnDuration", enemySpawnDuration);
  // Each spawned enemy is a pooled copy with a body and an agent: a city holds tens.
  r.Within("lowLevelEnemySpawnCount", lowLevelEnemySpawnCount, 0, kMaxSpawnCount);
  r.Within("midLevelEnemySpawnCount", midLevelEnemySpawnCount, 0, kMaxSpawnCount);
  r.Within("highLevelEnemySpawnCount", highLevelEnemySpawnCount, 0, kMaxSpawnCount);
  r.Within("enemySpawnDuration", enemySpawnDuration, 0, 3600);
}

void EnemySpawner::Reflect(engine::Reflector& r) {
  r("levelEndCityReference", levelEndCityReference);
  r("_enemySpawnGroups", _enemySpawnGroups);
  r("enemyTarget", enemyTarget);
}

// The kill count hangs on the manager's game-over event rather than on CheckIfGameIsOver, so it
// also runs when something else raises that event.
void EnemySpawner::OnEnable() {
  if (Manager* manager = Manager::Instance()) {
    manager->OnSwitchToLevelEndShooterGame.Add(Handler(this, &EnemySpawner::SpawnEnemies));
    manager->OnLevelEndShooterGameOver.Add(Handler(this, &EnemySpawner::CheckKillAmount));
  }
  if (LevelEndCityReference* city = levelEndCityReference.get()) {
    city->OnBuildingDestroyed.Add(Handler(this, &EnemySpawner::CheckBuildingsSpawner));
    city->OnBuildingDestroyed.Add(Handler(this, &EnemySpawner::CheckIfGameIsOver));
  }
}

void EnemySpawner::DropGroupsWithoutBuilding(const std::string& where) {
  // Going from the back keeps the lower indices unchanged by each erase, so no group is skipped
  // and the logged number is the group's original position. Running spawn routines hold indices
  // into this vector, so groups must not be dropped once spawning has begun.
  for (size_t i = _enemySpawnGroups.size(); i-- > 0;) {
    if (_enemySpawnGroups[i].building) continue;
    engine::Log::Error(where + ": spawn group " + std::to_string(i) + " names no building; dropped", this);
    _enemySpawnGroups.erase(_enemySpawnGroups.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void EnemySpawner::SpawnEnemies() {
  // A second start would multiply the counts again and send every group twice.
  if (_isStartToSpawn) return;
  _isStartToSpawn = true;
  SetLevelDifficult();
  for (size_t i = 0; i < _enemySpawnGroups.size(); ++i) {
    EnemySpawnGroup& group = _enemySpawnGroups[i];
    if (!group.building || group.building->isCameApart()) continue;
    group.spawnRoutine = StartRoutine(SpawnEnemiesFromBuilding(i));
  }
  // A city whose buildings are all down sends no one, and no collapse or death will come
  // to end the phase: it ends on its own when the first enemies would have come out.
  if (!std::any_of(_enemySpawnGroups.begin(), _enemySpawnGroups.end(),
                   [](const EnemySpawnGroup& group) { return static_cast<bool>(group.spawnRoutine); }))
    StartRoutine(EndWithNothingToFight());
}

engine::Routine EnemySpawner::EndWithNothingToFight() {
  co_await *BetterWaitForSeconds::Wait(kFirstSpawnDelay);
  CheckIfGameIsOver();
}

void EnemySpawner::Start() {
  ObjectPooler* pooler = ObjectPooler::Instance();
  if (!pooler) return;
  // Summed and multiplied in 64 bits, then capped, so large content cannot overflow the 32-bit
  // pool size. The factor is applied here because the counts are still unscaled: a group total of
  // 12 at reached level 25 asks for 36 copies.
  std::array<int64_t, 3> need{};
  for (const EnemySpawnGroup& group : _enemySpawnGroups) {
    need[0] += group.lowLevelEnemySpawnCount;
    need[1] += group.midLevelEnemySpawnCount;
    need[2] += group.highLevelEnemySpawnCount;
  }
  const EnemyLevel ranks[] = {EnemyLevel::LOW_LEVEL, EnemyLevel::MID_LEVEL, EnemyLevel::HIGH_LEVEL};
  for (size_t rank = 0; rank < need.size(); ++rank) {
    const int64_t count = std::min<int64_t>(need[rank] * EnemyCountFactor(), INT32_MAX);
    pooler->EnsurePoolSize(EnemyPoolTag(ranks[rank]), static_cast<int32_t>(count));
  }
}

// One more multiple for every ten levels, up to level 50: level 9 gives 1, level 25 gives 3, and
// level 50 or above gives 6. Start and SetLevelDifficult must share this factor, or the pools
// would not match what is sent.
int EnemySpawner::EnemyCountFactor() {
  const int n = std::min(PlayerPrefKeys::ReachedLevel(), kMaxDifficultyLevel);
  return 1 + static_cast<int>(std::floor(static_cast<float>(n) * 0.1f));
}

// Overwrites the groups' own numbers, so it may run only once per load, after Start has read them;
// SpawnEnemies' guard sees to that.
void EnemySpawner::SetLevelDifficult() {
  const int n = std::min(PlayerPrefKeys::ReachedLevel(), kMaxDifficultyLevel);
  const int factor = EnemyCountFactor();
  for (EnemySpawnGroup& group : _enemySpawnGroups) {
    group.lowLevelEnemySpawnCount *= factor;
    group.midLevelEnemySpawnCount *= factor;
    group.highLevelEnemySpawnCount *= factor;
    // Single precision, whole seconds only: a pause shrinks by the integer part.
    const float cut = group.enemySpawnDuration * static_cast<float>(n) * 0.01f;
    // At level 50 a pause of 5 s gives a cut of 2.5, truncated to 2, and leaves 3 s; a pause of 1
    // s gives 0.5 and stays as it is.
    group.enemySpawnDuration -= std::trunc(cut);
  }
}

engine::Routine EnemySpawner::SpawnEnemiesFromBuilding(size_t index) {
  co_await *BetterWaitForSeconds::Wait(kFirstSpawnDelay);
  // Read after the delay, when the counts are already scaled. Each pass uses up at most one enemy,
  // lower ranks first: counts of 2, 1 and 0 send low, low, mid.
  const int total = _enemySpawnGroups[index].RemainingEnemyCount();
  auto writeCount = [this, index] {
    EnemySpawnGroup& group = _enemySpawnGroups[index];
    if (engine::Label* label = group.building ? group.building->RemainingEnemyCountText() : nullptr)
      label->text = std::to_string(group.RemainingEnemyCount());
  };
  writeCount();
  ObjectPooler* pooler = ObjectPooler::Instance();
  for (int sent = 0; sent < total; ++sent) {
    EnemySpawnGroup& group = _enemySpawnGroups[index];
    // Points into the group vector and is used again after the frame's wait below, so the vector
    // must not grow or shrink while a routine runs.
    int32_t* count = nullptr;
    EnemyLevel kind = EnemyLevel::LOW_LEVEL;
    if (group.lowLevelEnemySpawnCount >= 1) {
      count = &group.lowLevelEnemySpawnCount;
    } else if (group.midLevelEnemySpawnCount >= 1) {
      count = &group.midLevelEnemySpawnCount;
      kind = EnemyLevel::MID_LEVEL;
    } else if (group.highLevelEnemySpawnCount >= 1) {
      count = &group.highLevelEnemySpawnCount;
      kind = EnemyLevel::HIGH_LEVEL;
    }
    if (count && group.building) {
      Building& building = *group.building;
      engine::GameObject* copy = pooler ? pooler->Spawn(EnemyPoolTag(kind), building.transform().position()) : nullptr;
      LevelEndEnemy* enemy = copy ? copy->GetComponent<LevelEndEnemy>() : nullptr;
      if (enemy && enemy->Movement() && building.enemySpawnPosition)
        enemy->Movement()->Warp(building.enemySpawnPosition->position());
      co_await engine::NextFrame{};
      // The count drops and the enemy joins _enemies with no wait in between, so no check can find
      // it missing from both. A failed spawn still uses up its place; otherwise the building would
      // hold an enemy that never comes and the fight could not end.
      --*count;
      if (enemy) {
        if (enemyTarget && enemy->Movement()) enemy->Movement()->SetDestination(enemyTarget->transform());
        _enemies.emplace_back(enemy);
      } else {
        engine::Log::Error(name() + ": no \"" + EnemyPoolTag(kind) + "\" enemy to send out", this);
      }
    }
    writeCount();
    co_await *BetterWaitForSeconds::Wait(_enemySpawnGroups[index].enemySpawnDuration);
  }
  _enemySpawnGroups[index].spawnRoutine = {};
}

// The event does not say which building fell, so every group is looked at, and the cleared handle
// keeps a later collapse from stopping it twice. The unsent counts stay, since CheckKillAmount
// books them as kills.
void EnemySpawner::CheckBuildingsSpawner() {
  for (EnemySpawnGroup& group : _enemySpawnGroups) {
    if (!group.building || !group.building->isCameApart() || !group.spawnRoutine) continue;
    engine::Log::Info("artık spawn etmiyor");
    StopRoutine(group.spawnRoutine);
    group.spawnRoutine = {};
  }
}

// Despite the name, a living enemy that has reached the end does not hold up the result. A
// standing building with unsent enemies does, even when the field is empty; a fallen one does not.
bool EnemySpawner::DidAllEnemiesDie() const {
  for (const EnemySpawnGroup& group : _enemySpawnGroups) {
    if (group.building && !group.building->isCameApart() && group.RemainingEnemyCount() >= 1) return false;
  }
  for (const auto& ref : _enemies) {
    const LevelEndEnemy* enemy = ref.get();
    if (!enemy) continue;
    const bool finished = enemy->IsAlive() ? enemy->DidReachedTheEnd() : !enemy->DidReachedTheEnd();
    if (!finished) return false;
  }
  return true;
}

void EnemySpawner::CheckIfGameIsOver() {
  // Once: a collapse or a death after the end would book the kills (and their money) again.
  if (_isGameOver || !_isStartToSpawn || !DidAllEnemiesDie()) return;
  // Set before the manager is told, so a listener that leads back here returns at once.
  _isGameOver = true;
  if (Manager* manager = Manager::Instance()) manager->LevelEndShooterGameOver();
}

void EnemySpawner::Update() { WatchForStall(); }

void EnemySpawner::WatchForStall() {
  if (!_isStartToSpawn || _isGameOver || stallReported_) return;
  // Any spawn, death, arrival, collapse or step taken changes this. Runs every frame of
  // the fight: nothing here may allocate.
  size_t fingerprint = _enemies.size() * 1000003u + static_cast<size_t>(arrivals_);
  auto mix = [&fingerprint](size_t value) { fingerprint = fingerprint * 31u + value; };
  for (const EnemySpawnGroup& group : _enemySpawnGroups) {
    mix(static_cast<size_t>(group.RemainingEnemyCount()));
    mix(group.building && group.building->isCameApart());
  }
  auto standing = [](const LevelEndEnemy* enemy) { return enemy && enemy->IsAlive() && !enemy->DidReachedTheEnd(); };
  int standingCount = 0;
  for (const auto& ref : _enemies) {
    const LevelEndEnemy* enemy = ref.get();
    if (!enemy) continue;
    mix(enemy->IsAlive());
    if (!standing(enemy)) continue;
    ++standingCount;
    const glm::vec3 at = enemy->transform().position();
    // Positions count in hundredths of a unit: 1.231 and 1.234 both become 123, so tiny jitter
    // does not pass for movement.
    for (float v : {at.x, at.y, at.z}) mix(static_cast<size_t>(static_cast<int64_t>(std::lround(v * 100.0f))));
  }
  if (fingerprint != stallFingerprint_) {
    stallFingerprint_ = fingerprint;
    stillSeconds_ = 0;
    return;
  }
  stillSeconds_ += engine::Time::deltaTime();
  // With nobody standing there is no one to name, so the wait goes on unreported; the next spawn
  // changes the fingerprint and resets the clock.
  if (stillSeconds_ < kStallSeconds || standingCount == 0) return;
  stallReported_ = true;
  std::string names;
  int named = 0;
  for (const auto& ref : _enemies) {
    const LevelEndEnemy* enemy = ref.get();
    // The count rises only for standing enemies, so the first three are named while standingCount
    // still gives the full number.
    if (!standing(enemy) || ++named > 3) continue;
    const glm::vec3 at = enemy->transform().position();
    char where[96];
    std::snprintf(where, sizeof where, " at (%.1f, %.1f, %.1f)", at.x, at.y, at.z);
    names += (names.empty() ? "\"" : ", \"") + enemy->name() + "\"" + where;
  }
  engine::Log::Warning(name() + ": the city fight cannot end: " + std::to_string(standingCount) +
                           " enemies alive and not moving for " + std::to_string(static_cast<int>(kStallSeconds)) +
                           " s without reaching the target's trigger (" + names +
                           "); check their colliders and the target's",
                       this);
}

// The enemy must already report that it reached the end, because the check asks the enemy itself;
// the arrivals counter only feeds the stall fingerprint.
void EnemySpawner::EnemyArrived() {
  ++arrivals_;
  CheckIfGameIsOver();
}

// Adds the dead on the field to those still inside fallen buildings: 4 low-rank enemies unsent in
// a ruin and 3 shot outside give 7. Living enemies that got through are left out.
void EnemySpawner::CheckKillAmount() {
  std::array<int32_t, 3> kills{};
  for (const EnemySpawnGroup& group : _enemySpawnGroups) {
    if (!group.building || !group.building->isCameApart()) continue;
    // Enemies that never left a fallen building count as killed.
    kills[0] += group.lowLevelEnemySpawnCount;
    kills[1] += group.midLevelEnemySpawnCount;
    kills[2] += group.highLevelEnemySpawnCount;
  }
  for (const auto& ref : _enemies) {
    const LevelEndEnemy* enemy = ref.get();
    if (!enemy || enemy->IsAlive()) continue;
    // The rank's numeric value is the array index, so anything outside 0 to 2 is skipped instead
    // of written out of bounds.
    const int rank = static_cast<int>(enemy->GetEnemyLevel());
    if (rank >= 0 && rank < 3) ++kills[static_cast<size_t>(rank)];
  }
  // Stored before the UI is looked up, so KillStats() holds the result even without a UI manager.
  // The screen gets its numbers before SuccessGame is called.
  killStats_ = kills;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  if (LevelEndUI* screen = ui->GetLevelEndUI()) screen->SetKillStats(kills[0], kills[1], kills[2]);
  ui->SuccessGame();
}

}  // namespace game
