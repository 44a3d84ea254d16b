/*
 * Keeps the account of one level at a time: what was earned and spent, which ads were shown, and
 * how the fight went. The calls run SceneLoaded, Started, Ended, Close, with the manager's switch
 * event triggering CityBegins in between. Each step moves `phase_`, which decides the earnings
 * figure a money change is booked under. Counters build up in `figures_` while the level is open;
 * Ended freezes the fight's results, and Close adds the closing totals and hands out a copy.
 */
#include "game/tools/LevelLedger.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Store.h"
#include "game/core/GameEconomy.h"
#include "game/core/Manager.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/levelend/Building.h"
#include "game/levelend/EnemySpawner.h"
#include "game/levelend/RandomTownPicker.h"
#include "game/ui/ClaimBar.h"
#include "game/ui/LeaderboardController.h"
#include "game/ui/StoreSystem.h"
#include "game/weapons/WeaponInformation.h"
#include "game/weapons/WeaponType.h"
#include "game/weapons/WeaponValues.h"

namespace game {

namespace {

bool StoreShown() {
  StoreSystem* store = engine::FindObjectOfType<StoreSystem>();
  return store && store->gameObject().activeInHierarchy();
}

// Counts all fallen buildings, whenever they fell, so a level's own destruction is the difference
// between two calls.
int FallenBuildings() {
  int fallen = 0;
  for (Building* building : engine::FindObjectsOfType<Building>(true)) fallen += building->isCameApart() ? 1 : 0;
  return fallen;
}

// Damage of one volley divided by the gap between volleys, which is never taken shorter than
// `kShortestVolleyGap`. A burst value of 1 means 2 * 1 + 1 = 3 bullets; with a gap of 0.5 s that
// is 6 times the bullet damage per second.
float WeaponDps(int fireRateLevel, int burstLevel, WeaponType type) {
  const float gap = std::max(WeaponInformation::FireRateForLevel(fireRateLevel), kShortestVolleyGap);
  const int bullets = 2 * WeaponInformation::BulletBurstForLevel(burstLevel) + 1;
  return BulletDamage(type) * static_cast<float>(bullets) / gap;
}

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    // Control characters are dropped, since JSON allows none raw in a string. The cast keeps UTF-8
    // bytes above 0x7F, which would be negative where char is signed and fail the test.
    if (static_cast<unsigned char>(c) >= 0x20) out += c;
  }
  return out + "\"";
}

}  // namespace

// Returns the members without surrounding braces, so the caller has to add them and can put fields
// of its own beside these.
std::string LevelFigures::Json() const {
  char buf[1024];
  std::snprintf(buf, sizeof buf,
                "\"level\":%d,\"result\":\"%s\",\"seconds\":%.2f,\"scene_seconds\":%.2f,\"money_before\":%d,\"money_after\":%d,"
                "\"earned_runner\":%d,\"earned_city\":%d,\"earned_claim\":%d,\"earned_store\":%d,"
                "\"spent_gates\":%d,\"spent_buttons\":%d,\"spent_store\":%d,\"claim_multiplier\":%g,"
                "\"fire_rate_level\":%d,\"burst_level\":%d,\"caliber_level\":%d,\"bought_fire_rate_level\":%d,"
                "\"bought_burst_level\":%d,\"weapon\":%s,\"weapon_dps\":%.2f,"
                "\"kills_low\":%d,\"kills_mid\":%d,\"kills_high\":%d,\"buildings_destroyed\":%d,\"city\":%d,"
                "\"town\":%s,\"towns_destroyed\":%d,\"city_enemies_low\":%d,\"city_enemies_mid\":%d,"
                "\"city_enemies_high\":%d,\"city_health\":%d,\"placement\":%d,\"league\":%d,"
                "\"ads_rewarded\":%d,\"ads_interstitial\":%d,\"ads_banner\":%d",
                level, complete ? "complete" : "fail", seconds, sceneSeconds, moneyBefore, moneyAfter, earnedRunner, earnedCity,
                earnedClaim, earnedStore, gateBundles, spentButtons, spentStore, static_cast<double>(claimMultiplier),
                fireRateLevel, burstLevel, caliberLevel, boughtFireRateLevel, boughtBurstLevel, Quoted(weapon).c_str(), static_cast<double>(weaponDps),
                kills[0], kills[1], kills[2], buildingsDestroyed, city, Quoted(town).c_str(), townsDestroyed,
                cityEnemies[0], cityEnemies[1], cityEnemies[2], cityHealth, placement, league, rewardedAds,
                interstitials, banners);
  return buf;
}

// A null `ads` means the global backend. The chosen backend must outlive the ledger, because the
// destructor unsubscribes from it.
LevelLedger::LevelLedger(engine::AdsBackend* ads) : ads_(ads ? ads : &engine::Ads::backend()) {
  moneyId_ = GameEconomy::OnPlayerMoneyUpdate().Add([this](int balance, bool) { MoneyChanged(balance); });
  impressionId_ = ads_->onImpression.Add([this](const engine::AdImpression& ad) {
    if (!open_) return;
    if (ad.adUnit == "RewardedVideo") ++figures_.rewardedAds;
    else if (ad.adUnit == "Interstitial") ++figures_.interstitials;
    else if (ad.adUnit == "Banner") ++figures_.banners;
  });
}

LevelLedger::~LevelLedger() {
  // Both handlers capture `this`, so they must be gone before the object is.
  GameEconomy::OnPlayerMoneyUpdate().Remove(moneyId_);
  ads_->onImpression.Remove(impressionId_);
}

void LevelLedger::SceneLoaded(Manager& manager, int level) {
  open_ = true;
  ended_ = false;
  phase_ = Phase::StartScreen;
  figures_ = LevelFigures{};
  figures_.level = level;
  loadedAt_ = Now();
  // Later changes are measured against this balance, so it has to be set before the level's first
  // money event.
  balance_ = figures_.moneyBefore = GameEconomy::PlayerMoney();
  manager.OnSwitchToLevelEndShooterGame.Add([this] { CityBegins(); });
  manager.OnSpendMoneyToUpgradeGate.Add([this] { ++figures_.gateBundles; });
  for (ClaimBar* bar : engine::FindObjectsOfType<ClaimBar>(true)) {
    bar->OnRewardedClaim.Add([this, ref = engine::Ref<ClaimBar>(bar)] {
      // Assigns outright, while MoneyChanged only replaces a 0, so the rewarded multiplier wins
      // whichever of the two comes first.
      if (ClaimBar* b = ref.get()) figures_.claimMultiplier = b->FindMultiplier();
    });
  }
}

void LevelLedger::Started() {
  phase_ = Phase::Runner;
  startedAt_ = Now();
}

void LevelLedger::CityBegins() {
  phase_ = Phase::City;
  // Stores the starting count as a negative, to which Ended adds the final one: 2 fallen now and 5
  // at the end give -2 + 5 = 3.
  figures_.buildingsDestroyed = -FallenBuildings();
  figures_.cityHealth = 0;
  for (Building* building : engine::FindObjectsOfType<Building>(true))
    if (building->gameObject().activeInHierarchy() && !building->isCameApart())
      figures_.cityHealth += static_cast<int>(std::max(building->currentHp(), 0.0f));
  if (EnemySpawner* spawner = EnemySpawner::Instance()) {
    for (const EnemySpawner::EnemySpawnGroup& group : spawner->Groups()) {
      figures_.cityEnemies[0] += group.lowLevelEnemySpawnCount;
      figures_.cityEnemies[1] += group.midLevelEnemySpawnCount;
      figures_.cityEnemies[2] += group.highLevelEnemySpawnCount;
    }
  }
}

void LevelLedger::Ended(bool complete, const std::array<int, 3>& kills) {
  // Only the first end of an open level counts; repeated calls change nothing.
  if (!open_ || ended_) return;
  ended_ = true;
  // Must be read before `phase_` is overwritten on the next line.
  const bool reachedCity = phase_ == Phase::City;
  phase_ = Phase::AfterLevel;
  figures_.complete = complete;
  figures_.seconds = Now() - startedAt_;
  figures_.kills = kills;
  figures_.fireRateLevel = WeaponValues::FireRateLevel;
  figures_.burstLevel = WeaponValues::BulletBurstLevel;
  figures_.caliberLevel = WeaponValues::BulletCaliberLevel;
  // Levels past the last weapon type use the last one, while `caliberLevel` above still reports
  // the unclamped level.
  const auto type = static_cast<WeaponType>(std::clamp(*WeaponValues::BulletCaliberLevel, 0, kWeaponTypeCount - 1));
  figures_.weapon = std::string(engine::EnumName(type));
  figures_.weaponDps = WeaponDps(figures_.fireRateLevel, figures_.burstLevel, type);
  // Without a city phase no starting count was taken, so the figure is 0.
  figures_.buildingsDestroyed = reachedCity ? figures_.buildingsDestroyed + FallenBuildings() : 0;
  figures_.city = PlayerPrefKeys::GetLastCityIndex();
  if (RandomTownPicker* picker = engine::FindObjectOfType<RandomTownPicker>(true)) figures_.town = picker->TownName();
}

double LevelLedger::Now() {
  // With no current engine the last time read is returned, so durations can still be computed.
  if (engine::Engine::TryCurrent()) lastNow_ = engine::Time::unscaledTime();
  return lastNow_;
}

// Returns false and leaves `figures` untouched unless the level has ended, and succeeds once per
// level. The totals are read here, so they include changes made after Ended, such as the claim.
bool LevelLedger::Close(LevelFigures& figures) {
  if (!open_ || !ended_) return false;
  open_ = false;
  figures_.sceneSeconds = Now() - loadedAt_;
  figures_.moneyAfter = GameEconomy::PlayerMoney();
  figures_.townsDestroyed = PlayerPrefKeys::DestroyedTownCount();
  figures_.boughtFireRateLevel = PlayerPrefKeys::CurrentFireRateLevel();
  figures_.boughtBurstLevel = PlayerPrefKeys::CurrentBulletBurstLevel();
  figures_.placement = engine::Prefs::GetInt(LeaderboardController::placementString);
  figures_.league = PlayerPrefKeys::CurrentLeague();
  figures = figures_;
  return true;
}

void LevelLedger::MoneyChanged(int balance) {
  const int change = balance - balance_;
  balance_ = balance;
  if (!open_ || change == 0) return;
  // Checked before the phase: while the store is showing, gains and losses alike are booked to it.
  if (StoreShown()) {
    (change > 0 ? figures_.earnedStore : figures_.spentStore) += std::abs(change);
    return;
  }
  if (change < 0) {
    // `change` is negative here, so subtracting it adds: a drop from 130 to 80 raises the figure
    // by 50.
    figures_.spentButtons -= change;  // only the upgrade buttons take money outside the store
    return;
  }
  switch (phase_) {
    // Money gained on the start screen counts as store earnings even with the store closed.
    case Phase::StartScreen: figures_.earnedStore += change; break;
    case Phase::Runner: figures_.earnedRunner += change; break;
    case Phase::City: figures_.earnedCity += change; break;
    case Phase::AfterLevel:
      figures_.earnedClaim += change;
      if (figures_.claimMultiplier == 0) figures_.claimMultiplier = 1;  // the plain money
      break;
  }
}

}  // namespace game
