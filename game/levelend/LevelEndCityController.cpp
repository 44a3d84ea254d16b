/*
 * Builds one city from its prefab as a child of this object, refuses it when a check fails, and
 * keeps the index of the city to play in PlayerPrefKeys. Awake picks and builds the city; Start
 * then stores full health for its buildings if none has fallen yet. The city calls
 * ChangeCityInLevelEnd once it has fallen, which clears the building ids that cities share and
 * advances the stored index, while lastCity stays on the city on show. With no usable template,
 * the phase is ended through Manager and UIManager instead.
 */
#include "game/levelend/LevelEndCityController.h"

#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneFile.h"
#include "engine/platform/Store.h"
#include "game/core/InGameUI.h"
#include "game/core/Manager.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/core/UIManager.h"
#include "game/framework/Handler.h"
#include "game/levelend/Building.h"
#include "game/levelend/EnemySpawner.h"
#include "game/levelend/LevelEndCityReference.h"
#include "game/levelend/RandomTownPicker.h"
#include "game/ui/TownUI.h"

namespace game {

namespace {

// "City/Block/Tower": where an object sits in its template, for messages.
std::string PathOf(const engine::Transform& t, const engine::Transform& root) {
  std::string path = t.gameObject().name();
  // The walk ends at the root's parent, so the root's own name comes first and the objects above
  // the city are left out.
  for (const engine::Transform* p = t.parent(); p && &t != &root && p != root.parent(); p = p->parent())
    path = p->gameObject().name() + "/" + path;
  return path;
}

}  // namespace

void LevelEndCityController::Awake() {
  lastCity = PlayerPrefKeys::GetLastCityIndex();
  const int count = static_cast<int>(levelEndCities.size());
  // An empty list also ends up here with lastCity 0, but without the warning, since the error
  // further down reports it.
  if (lastCity < 0 || lastCity >= count) {
    if (count > 0) engine::Log::Warning(name() + ": stored city " + std::to_string(lastCity) + " is not among the " +
                                        std::to_string(count) + " cities; starting again from the first", this);
    lastCity = 0;
  }
  // A template that cannot serve is passed over for the next one, which then becomes the
  // stored city, so the index always names the city on show.
  for (int tried = 0; tried < count && !levelEndCity; ++tried) {
    // The remainder wraps the search, so each template is tried once: with 4 cities and lastCity 2
    // the order is 2, 3, 0, 1.
    const int index = (lastCity + tried) % count;
    if (LevelEndCityReference* city = CreateCity(levelEndCities[static_cast<size_t>(index)])) {
      levelEndCity.Reset(city);
      lastCity = index;
    }
  }
  if (!levelEndCity) {
    engine::Log::Error(name() + ": no usable level-end city; the level ends without a city", this);
    if (Manager* manager = Manager::Instance())
      manager->OnSwitchToLevelEndShooterGame.Add(Handler(this, &LevelEndCityController::FinishWithoutCity));
    return;
  }
  // Reached only with a city built. It stores both a repaired index and a skipped template: a
  // stored 7 among 5 cities becomes 0, or 1 if the first template is refused.
  if (lastCity != PlayerPrefKeys::GetLastCityIndex()) PlayerPrefKeys::SetLastCityIndex(lastCity);
}

LevelEndCityReference* LevelEndCityController::CreateCity(const engine::PrefabRef& city) {
  if (!city) {
    engine::Log::Error(name() + ": a level-end city entry names no template", this);
    return nullptr;
  }
  const std::string& file = city.get()->path();
  engine::BuildOptions options;
  options.file = file;
  // The city must hang under this object, because LevelEndCityReference::Awake looks for its
  // controller among its parents.
  options.parent = &transform();
  options.scene = gameObject().scene();
  options.prefabScope = true;
  std::vector<engine::GameObject*> roots;
  std::vector<std::string> errors;
  if (!engine::BuildObject(city.get()->root(), options, roots, errors) || roots.empty()) {
    for (auto& e : errors) engine::Log::Error(e, this);
    return nullptr;
  }
  engine::GameObject* root = roots.front();
  // Problems are collected rather than returned one at a time, so a single run reports everything
  // wrong with the template.
  std::vector<std::string> problems;
  auto* reference = root->GetComponent<LevelEndCityReference>();
  if (!reference) problems.push_back(root->name() + ": no LevelEndCityReference on the city's root");

  const std::vector<Building*> buildings = root->GetComponentsInChildren<Building>(true);
  if (buildings.empty()) problems.push_back(root->name() + ": the city has no buildings");
  std::map<int, const Building*> byId;
  for (const Building* b : buildings) {
    const std::string where = PathOf(b->transform(), root->transform());
    // Health is stored by building id, and ClearAllBuildingsHealths deletes 0 to kMaxBuildingId.
    // An id past that would carry its damage into a later city, and two buildings with one id
    // would share one health.
    if (b->id < 0 || b->id > kMaxBuildingId) {
      problems.push_back(where + ": building id " + std::to_string(b->id) + " is outside 0.." +
                         std::to_string(kMaxBuildingId));
    } else if (auto [it, fresh] = byId.emplace(b->id, b); !fresh) {
      problems.push_back(where + ": building id " + std::to_string(b->id) + " is used twice (also by " +
                         PathOf(it->second->transform(), root->transform()) + ")");
    }
  }
  if (!problems.empty()) {
    for (auto& p : problems) engine::Log::Error(file + ": " + p + "; city skipped", this);
    engine::Engine::Current().DestroyImmediate(root);
    return nullptr;
  }
  for (EnemySpawner* spawner : root->GetComponentsInChildren<EnemySpawner>(true))
    spawner->DropGroupsWithoutBuilding(file + ": " + PathOf(spawner->transform(), root->transform()));

  // Waking comes last, after the checks and the dropped spawn groups. levelEndCity is set only
  // after this method returns, so code run by this call can't rely on it.
  engine::ActivateBuilt(roots);
  return reference;
}

void LevelEndCityController::Start() {
  if (levelEndCity && PlayerPrefKeys::GetDestroyedBuildingCount() == 0) SetBuildingsHealthToMaxHP();
}

void LevelEndCityController::SetBuildingsHealthToMaxHP() {
  if (!levelEndCity) return;
  // Only where nothing is stored: a level left before its end (a loss, a quit) must not
  // wipe the damage of the levels before it.
  for (auto& building : levelEndCity->Buildings) {
    if (building && !PlayerPrefKeys::HasBuildingHealth(building->id))
      PlayerPrefKeys::SetBuildingHealth(building->id, static_cast<int>(building->maxHp()));
  }
}

void LevelEndCityController::ChangeCityInLevelEnd() {
  // The next city starts whole, from the full health of its own buildings: nothing of the
  // finished one is left under the ids it shares with it.
  engine::StoreTransaction transaction;
  ClearAllBuildingsHealths();
  PlayerPrefKeys::SetDestroyedBuildingCount(0);
  PlayerPrefKeys::DeleteDestroyedBuildingCount();

  UIManager* ui = UIManager::Instance();
  InGameUI* inGame = ui ? ui->GetInGameUI() : nullptr;
  if (TownUI* panel = inGame ? inGame->TownUI() : nullptr) {
    // lastCity still names the finished city here, as the stored index moves on below.
    if (auto* picker = panel->GetComponentInChildren<RandomTownPicker>(true)) picker->SetTownText(lastCity);
  }

  // Counts on from the stored index, not lastCity, and wraps: with 5 cities, 4 + 1 = 5 becomes 0.
  int cityNo = PlayerPrefKeys::GetLastCityIndex() + 1;
  if (cityNo >= static_cast<int>(levelEndCities.size())) cityNo = 0;
  PlayerPrefKeys::SetLastCityIndex(cityNo);
}

void LevelEndCityController::ClearAllBuildingsHealths() {
  for (int id = 0; id <= kMaxBuildingId; ++id) PlayerPrefKeys::DeleteBuildingHealth(id);
}

// After ChangeCityInLevelEnd this makes lastCity name the next city, no longer the one on show.
void LevelEndCityController::GetLastCityIndex() { lastCity = PlayerPrefKeys::GetLastCityIndex(); }

void LevelEndCityController::FinishWithoutCity() {
  if (Manager* manager = Manager::Instance()) manager->LevelEndShooterGameOver();
  if (UIManager* ui = UIManager::Instance()) ui->SuccessGame();
}

}  // namespace game
