#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/nav/NavMeshBox.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/core/GameEconomy.h"
#include "game/core/LevelManager.h"
#include "game/core/Manager.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/core/UIManager.h"
#include "game/framework/ObjectPooler.h"
#include "game/levelend/Building.h"
#include "game/levelend/BuildingParts.h"
#include "game/levelend/CrosshairManager.h"
#include "game/levelend/EnemySpawner.h"
#include "game/levelend/EnvironmentExplosion.h"
#include "game/levelend/LevelEndCityController.h"
#include "game/levelend/LevelEndCityReference.h"
#include "game/levelend/LevelEndEnemy.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Json;
using game::PlayerPrefKeys;

// The fraction matters: stored health is cut to whole points, so these buildings start at 3 rather
// than 3.2.
constexpr int kPieces = 8;  // per building: health 8 x 0.4 = 3.2

// One building of the fixture city: kPieces breakable pieces in a row along z, behind a
// damage box, on a plain health panel.
Json BuildingJson(int id, float x) {
  // Each piece carries two colliders on the BuildingPart layer, its own and that of its Core
  // child, so a line through a piece can hit it twice.
  Json pieces = Json::array();
  for (int p = 0; p < kPieces; ++p) {
    pieces.push_back({{"name", "Piece" + std::to_string(p)},
                      {"layer", "BuildingPart"},
                      {"transform", {{"position", {0, 1, p * 1.0}}}},
                      {"components", Json::array({Json{{"type", "Rigidbody"}, {"isKinematic", true}},
                                                  Json{{"type", "BoxCollider"}},
                                                  Json{{"type", "BuildingPart"}}})},
                      {"children", Json::array({Json{{"name", "Core"}, {"layer", "BuildingPart"},
                                                     {"components", Json::array({Json{{"type", "BoxCollider"}}})}}})}});
  }
  // The trigger box is 8.5 long around z = 3.5, so it spans -0.75 to 7.75 and encloses the pieces
  // at 0 to 7. The spawn reference is a path: the object with id "spawn" below the one with this
  // building's id. The order of the components matters too, because tests patch the Building entry
  // as number 2.
  return {{"name", "Building" + std::to_string(id)},
          {"id", "b" + std::to_string(id)},
          {"layer", "Building"},
          {"transform", {{"position", {x, 0, 10}}}},
          {"components",
           Json::array({Json{{"type", "Rigidbody"}, {"isKinematic", true}},
                        Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", {0, 1, 3.5}}, {"size", {1.2, 2, 8.5}}},
                        Json{{"type", "Building"}, {"id", id}, {"enemySpawnPosition", {{"ref", "b" + std::to_string(id) + "/spawn"}}}}})},
          {"children",
           Json::array({Json{{"name", "Broken"}, {"active", false}, {"children", pieces}},
                        Json{{"name", "Intact"}, {"components", Json::array({Json{{"type", "CompleteBuildingReference"}}})}},
                        Json{{"name", "Spawn"}, {"id", "spawn"}, {"transform", {{"position", {0, 0, -2}}}}}})}};
}

// Two buildings, each sending `low` low-level enemies.
Json CityJson(int low = 2) {
  Json groups = Json::array();
  for (int id = 0; id < 2; ++id)
    groups.push_back({{"building", {{"ref", "b" + std::to_string(id)}, {"component", "Building"}}},
                      {"lowLevelEnemySpawnCount", low},
                      {"enemySpawnDuration", 0.5}});
  return {{"name", "SmallCity"},
          {"components", Json::array({Json{{"type", "LevelEndCityReference"}}})},
          {"children",
           Json::array({BuildingJson(0, -3), BuildingJson(1, 3),
                        Json{{"name", "Target"}, {"id", "target"}, {"transform", {{"position", {0, 1, 0}}}},
                             {"components", Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}},
                                                         Json{{"type", "EnemyTarget"}}})}},
                        Json{{"name", "EnemySpawner"},
                             {"components", Json::array({Json{{"type", "EnemySpawner"},
                                                              {"levelEndCityReference", {{"ref", ""}, {"component", "LevelEndCityReference"}}},
                                                              {"enemyTarget", {{"ref", "target"}, {"component", "EnemyTarget"}}},
                                                              {"_enemySpawnGroups", groups}}})}}})}};
}

// Builds a level around a list of cities and gives short access to the objects the tests act on.
// Stored values that should influence loading have to be written before MakeLevel, which has
// already loaded a city when it returns.
class CityAssaultTest : public testing_support::EngineFixture {
 protected:
  // The scene-wide parts the city talks to, then a controller holding the given cities.
  void MakeLevel(std::vector<Json> cities) {
    engine::GameObject::Create("Manager")->AddComponent<game::Manager>();
    engine::GameObject::Create("UI")->AddComponent<game::UIManager>();
    auto* pools = engine::GameObject::Create("Pools");
    pools->SetActive(false);
    auto* pooler = pools->AddComponent<game::ObjectPooler>();
    pools->SetActive(true);
    // Ten copies are made up front; the crowd tests ask for more on purpose.
    if (auto enemy = engine::Prefab::Load("prefabs/levelend/enemies/LowLevelEnemy.json"))
      pooler->AddToPool("LowLevelEnemy", *enemy, 10);
    auto* ground = engine::GameObject::Create("Ground");
    // The slab is 0.2 thick and sunk by 0.1, which puts its top at y = 0, where the spawn points
    // stand.
    ground->transform().SetPosition({0, -0.1f, 5});
    ground->transform().SetLocalScale({40, 0.2f, 40});
    ground->AddComponent<engine::BoxCollider>();
    ground->AddComponent<engine::NavMeshSurface>();

    auto* holder = engine::GameObject::Create("CityController");
    // The holder stays inactive until the list is filled, so nothing the controller does on
    // activation can meet an empty list.
    holder->SetActive(false);
    controller = holder->AddComponent<game::LevelEndCityController>();
    // The generated path is what log messages name as the source of a problem; the tests of bad
    // content look for City0 there.
    for (size_t i = 0; i < cities.size(); ++i)
      controller->levelEndCities.push_back(
          {std::make_shared<engine::Prefab>("fixture/City" + std::to_string(i) + ".json", cities[i])});
    holder->SetActive(true);
    Step();
  }
  // Null when no city in the list was usable.
  game::LevelEndCityReference* City() { return controller->levelEndCity.get(); }
  // Uses the id as an index into the city's list, so it has to be 0 or 1 for the fixture city.
  game::Building* BuildingOf(int id) { return City() ? City()->Buildings[static_cast<size_t>(id)].get() : nullptr; }
  game::EnemySpawner* Spawner() { return game::EnemySpawner::Instance(); }
  game::Manager* Manager() { return game::Manager::Instance(); }

  game::LevelEndCityController* controller = nullptr;
};

// The ray of a strike runs along the row of pieces, from the front of the damage box.
void StrikeAlongRow(game::Building& building, game::WeaponType type) {
  const glm::vec3 front = building.transform().position() + glm::vec3(0, 1, -0.75f);
  // The mask lets the ray meet the pieces only; the surrounding damage box is on the Building
  // layer and does not stop it.
  building.TakeBullet(type, front, {0, 0, 1}, engine::LayerMask::GetMask({"BuildingPart"}));
}

TEST_F(CityAssaultTest, AStrikeBreaksThePiecesOnItsLineAndTheChoiceAfterTheLevelStoresThem) {
  MakeLevel({CityJson()});
  game::Building* building = BuildingOf(0);
  ASSERT_NE(building, nullptr);
  EXPECT_FLOAT_EQ(building->maxHp(), kPieces * 0.4f);
  // An axe counts two hits of its line: the first piece's own collider and its core.
  // The building starts from its stored health, full health truncated: 3.
  StrikeAlongRow(*building, game::WeaponType::AXE);
  // Both hits belong to piece 0, so piece 1 is still untouched and one point of health remains.
  EXPECT_FLOAT_EQ(building->currentHp(), 3 - 2);
  ASSERT_FALSE(building->isCameApart());
  EXPECT_TRUE(building->BuildingParts()[0]->isHitBullet());
  EXPECT_FALSE(building->BuildingParts()[1]->isHitBullet());
  // The next hit of a minigun's line brings it down.
  StrikeAlongRow(*building, game::WeaponType::MINIGUN);
  // Damage is written to storage when the player continues after the level, so the stored value is
  // read only after this call.
  Manager()->OnLevelEndUIContinueButtonDown.Invoke();
  EXPECT_EQ(PlayerPrefKeys::GetBuildingHealth(0, 0), 0);
  EXPECT_TRUE(building->isCameApart());
}

TEST_F(CityAssaultTest, AStoredCityLoadsWithItsDamageAndItsBrokenPiecesHidden) {
  // Loading reads these values, so they have to be in place before MakeLevel.
  PlayerPrefKeys::SetDestroyedBuildingCount(0);
  PlayerPrefKeys::SetBuildingHealth(1, 1);
  PlayerPrefKeys::SetBuildingPartDestroyed(1, 3, 1);
  MakeLevel({CityJson()});
  game::Building* building = BuildingOf(1);
  EXPECT_FLOAT_EQ(building->currentHp(), 1);
  EXPECT_FALSE(building->BuildingParts()[3]->gameObject().activeSelf());
  EXPECT_TRUE(building->BuildingParts()[2]->gameObject().activeSelf());
  // The stored damage stands: only ids with nothing stored get their full health written.
  EXPECT_EQ(PlayerPrefKeys::GetBuildingHealth(1, 99), 1);
  // The second argument is what comes back when nothing is stored; 99 is no possible health here,
  // so a missing value could not pass unnoticed.
  EXPECT_EQ(PlayerPrefKeys::GetBuildingHealth(0, 99), 3);  // full: 3.2 truncated
}

// Health is stored in whole points, cut toward zero; a building still standing keeps at
// least one, or it would load fallen without ever having been counted as destroyed, and its
// city could never be finished.
TEST_F(CityAssaultTest, AStandingBuildingIsNeverStoredAsFallen) {
  MakeLevel({CityJson()});
  BuildingOf(0)->TakeDamage(2.5f);  // 0.5 left
  BuildingOf(1)->TakeDamage(1.2f);  // 1.8 left
  ASSERT_FALSE(BuildingOf(0)->isCameApart());
  Manager()->OnLevelEndUIContinueButtonDown.Invoke();
  // 0.5 would be cut to 0 and is lifted to 1, while 1.8 is cut to 1 without help.
  EXPECT_EQ(PlayerPrefKeys::GetBuildingHealth(0, 99), 1);
  EXPECT_EQ(PlayerPrefKeys::GetBuildingHealth(1, 99), 1);
}

// A building pays one unit of money at every fifth of its health on the way down, at most
// one a hit: 80, 60, 40, 20 and 0 percent of 3.2 are 2.56, 1.92, 1.28, 0.64 and 0.
TEST_F(CityAssaultTest, ABuildingPaysAUnitAtEachFifthOfItsHealthOneAHit) {
  MakeLevel({CityJson()});
  game::Building* building = BuildingOf(0);
  ASSERT_FLOAT_EQ(building->currentHp(), 3);  // the stored full health, truncated
  struct Hit {
    float damage;
    int paid;  // money after the hit
  } hits[] = {{0.4f, 0}, {0.1f, 1}, {0.5f, 1}, {0.2f, 2}, {1.5f, 3}, {0.2f, 4}, {5, 5}};
  for (const Hit& h : hits) {
    building->TakeDamage(h.damage);
    EXPECT_EQ(game::GameEconomy::PlayerMoney(), h.paid) << "at health " << building->currentHp();
  }
  EXPECT_TRUE(building->isCameApart());
}

// A fallen building's pieces all fall, its core drops half a second later, and after their
// time on the ground every piece is hidden and back in its first pose.
TEST_F(CityAssaultTest, ACollapseDropsEveryPieceThenTheCoreAndPutsThemBack) {
  Json city = CityJson();
  Json& broken = city["children"][0]["children"][0];
  broken["children"].push_back({{"name", "Core"}, {"transform", {{"position", {0, 3, 3}}}},
                                {"components", Json::array({Json{{"type", "Rigidbody"}, {"isKinematic", true}},
                                                            Json{{"type", "BoxCollider"}},
                                                            Json{{"type", "SolidPart"}}})}});
  MakeLevel({city});
  game::Building* building = BuildingOf(0);
  auto* core = building->GetComponentInChildren<game::SolidPart>(true);
  ASSERT_NE(core, nullptr);
  auto* coreBody = core->GetComponent<engine::Rigidbody>();
  const glm::vec3 start = core->transform().position();
  StrikeAlongRow(*building, game::WeaponType::AXE);  // shows the broken model
  building->TakeDamage(10);
  for (const auto& part : building->BuildingParts()) EXPECT_TRUE(part->isHitBullet());
  StepSeconds(0.3);
  EXPECT_TRUE(coreBody->isKinematic());  // the core waits
  StepSeconds(0.4);
  EXPECT_FALSE(coreBody->isKinematic());
  StepSeconds(1);
  EXPECT_LT(core->transform().position().y, start.y);  // it fell
  StepSeconds(6);
  EXPECT_FALSE(core->gameObject().activeSelf());
  EXPECT_TRUE(coreBody->isKinematic());
  EXPECT_EQ(core->transform().position(), start);
  for (const auto& part : building->BuildingParts()) EXPECT_FALSE(part->gameObject().activeSelf());
}

// Nothing to shoot and no one to come: the phase ends by itself, and the next level takes
// the next city.
TEST_F(CityAssaultTest, EachMomentOfTheAssaultHasItsSound) {
  MakeLevel({CityJson(1)});
  struct Moment {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> effects, music;
  };
  const Moment moments[] = {
      {"the phase begins", [&] { Manager()->SwitchToLevelEndShooterGame(); }, {}, {"music_city"}},
      {"a piece breaks", [&] { BuildingOf(0)->TakeDamage(0.5f); }, {"building_break"}, {}},
      {"an enemy is hit", [&] { Spawner()->Enemies().front()->TakeDamage(0.1f); }, {"enemy_hit"}, {}},
      {"a collapse", [&] { BuildingOf(1)->TakeDamage(10); }, {"building_collapse"}, {}},
      {"the last enemies fall",
       [&] {
         for (const auto& enemy : Spawner()->Enemies()) enemy->TakeDamage(100);
       },
       {"enemy_death", "city_fall"}, {}},
  };
  for (const Moment& m : moments) {
    audio().Clear();
    m.act();
    EXPECT_EQ(audio().effects(), m.effects) << m.what;
    EXPECT_EQ(audio().music(), m.music) << m.what;
    StepSeconds(1);  // the enemies walk out; every cue may sound again
  }
}

// Nothing to shoot and no one to come: the phase ends by itself, and the next level takes
// the next city.
TEST_F(CityAssaultTest, ACityWhoseBuildingsAreAllDownEndsThePhaseOnItsOwn) {
  // Zero is a stored value like any other and means fallen; with nothing stored the buildings
  // would start whole.
  PlayerPrefKeys::SetBuildingHealth(0, 0);
  PlayerPrefKeys::SetBuildingHealth(1, 0);
  MakeLevel({CityJson(), CityJson()});
  ASSERT_TRUE(BuildingOf(0)->isCameApart() && BuildingOf(1)->isCameApart());
  // The step to the next city has already happened during loading, before the shooter phase
  // starts.
  EXPECT_EQ(PlayerPrefKeys::GetLastCityIndex(), 1);
  int overs = 0;
  Manager()->OnLevelEndShooterGameOver.Add([&] { ++overs; });
  Manager()->SwitchToLevelEndShooterGame();
  // The end falls between 0.3 s and 0.8 s after the start; a delay outside that window fails one
  // of the two checks.
  StepSeconds(0.3);
  EXPECT_EQ(overs, 0);  // the empty city shows for a moment first
  StepSeconds(0.5);
  EXPECT_EQ(overs, 1);
  EXPECT_TRUE(Spawner()->Enemies().empty());
  EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 2);
}

TEST_F(CityAssaultTest, ACollapseIsCountedAndStopsItsBuildingsEnemiesWhichCountAsKills) {
  MakeLevel({CityJson(3)});
  int destroyed = 0;
  City()->OnBuildingDestroyed.Add([&] { ++destroyed; });
  Manager()->SwitchToLevelEndShooterGame();
  StepSeconds(0.7);  // the first enemy of each building is out
  // Far more than the 3 points left, so the building falls at one blow.
  BuildingOf(0)->TakeDamage(10);
  EXPECT_TRUE(BuildingOf(0)->isCameApart());
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(PlayerPrefKeys::GetDestroyedBuildingCount(), 1);
  // Matched against the game's own message text, so rewording that message breaks this check.
  EXPECT_TRUE(log().Contains("artık spawn etmiyor"));
  StepSeconds(3);
  // The group's count runs down as enemies leave, so authored minus remaining is the number sent:
  // one before the collapse and none in the three seconds after it.
  const int sentFromFallen = 3 - Spawner()->Groups()[0].lowLevelEnemySpawnCount;
  EXPECT_EQ(sentFromFallen, 1);
  // The other building is unaffected and has sent all three.
  EXPECT_EQ(Spawner()->Groups()[1].lowLevelEnemySpawnCount, 0);
  // A strike on the fallen building does nothing.
  StrikeAlongRow(*BuildingOf(0), game::WeaponType::ROCKET_GUN);
  // Health stops at exactly zero, although the blow of 10 was larger than what was left.
  EXPECT_EQ(BuildingOf(0)->currentHp(), 0);
}

TEST_F(CityAssaultTest, ThePhaseEndsOnceWhenEveryEnemyIsDeadAndTheLevelIsWon) {
  MakeLevel({CityJson(1)});
  int overs = 0;
  Manager()->OnLevelEndShooterGameOver.Add([&] { ++overs; });
  Manager()->SwitchToLevelEndShooterGame();
  StepSeconds(1);
  // One enemy from each of the two buildings. Both are out, yet the phase goes on while they live.
  ASSERT_EQ(Spawner()->Enemies().size(), 2u);
  EXPECT_EQ(overs, 0);
  for (const auto& enemy : Spawner()->Enemies()) enemy->TakeDamage(100);
  // The end is signalled from within the last enemy's death; no further frame is needed.
  EXPECT_EQ(overs, 1);
  EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 2);
  // Both kills land in the first slot, as only low-level enemies were sent. The extra parentheses
  // keep the commas from splitting the macro's arguments.
  EXPECT_EQ((Spawner()->KillStats()), (std::array<int32_t, 3>{2, 0, 0}));
  // A later collapse finds the test true again, but the phase is over already.
  BuildingOf(0)->TakeDamage(10);
  EXPECT_EQ(overs, 1);
}

// An enemy that gets through leaves the field and hurts no one: a phase that every enemy
// survives is won, and only a scene binding of GameFail loses a level.
TEST_F(CityAssaultTest, APhaseInWhichEveryEnemyArrivesIsStillWon) {
  MakeLevel({CityJson(3)});
  Manager()->SwitchToLevelEndShooterGame();
  game::LevelManager::StartLevel();
  int overs = 0;
  Manager()->OnLevelEndShooterGameOver.Add([&] { ++overs; });
  for (int i = 0; i < 40 && overs == 0; ++i) {
    StepSeconds(0.25);
    for (const auto& enemy : Spawner()->Enemies())
      if (enemy && !enemy->DidReachedTheEnd()) enemy->ReachTarget();
  }
  EXPECT_EQ(overs, 1);
  EXPECT_EQ(Spawner()->Arrivals(), 6);
  EXPECT_EQ((Spawner()->KillStats()), (std::array<int32_t, 3>{0, 0, 0}));
  EXPECT_FALSE(game::LevelManager::IsLevelPlaying());
  EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 2);
  EXPECT_FALSE(BuildingOf(0)->isCameApart() || BuildingOf(1)->isCameApart());
}

TEST_F(CityAssaultTest, EnemiesWalkTheMeshToTheTargetAndArrive) {
  MakeLevel({CityJson(1)});
  Manager()->SwitchToLevelEndShooterGame();
  StepSeconds(12);
  ASSERT_EQ(Spawner()->Enemies().size(), 2u);
  for (const auto& enemy : Spawner()->Enemies()) {
    EXPECT_TRUE(enemy->DidReachedTheEnd());
    EXPECT_TRUE(enemy->IsAlive());
  }
  EXPECT_EQ(Spawner()->Arrivals(), 2);
}

// One row of the city rotation: how many cities the controller has, which one is stored as
// current, and which must be stored once that one has fallen.
struct CityMove {
  int cities;
  int storedIndex;
  int expectedIndex;
};
class CityMoveTest : public CityAssaultTest, public testing::WithParamInterface<CityMove> {};

TEST_P(CityMoveTest, TheLastBuildingToFallMovesTheGameOnToTheNextCity) {
  const CityMove c = GetParam();
  PlayerPrefKeys::SetLastCityIndex(c.storedIndex);
  MakeLevel(std::vector<Json>(static_cast<size_t>(c.cities), CityJson()));
  PlayerPrefKeys::SetBuildingHealth(7, 3);
  BuildingOf(0)->TakeDamage(10);
  EXPECT_EQ(PlayerPrefKeys::GetLastCityIndex(), c.storedIndex);
  BuildingOf(1)->TakeDamage(10);
  EXPECT_TRUE(City()->isDestroyedAllBuildings);
  EXPECT_EQ(PlayerPrefKeys::GetLastCityIndex(), c.expectedIndex);
  EXPECT_EQ(PlayerPrefKeys::GetDestroyedBuildingCount(), 0);
  EXPECT_FALSE(PlayerPrefKeys::HasBuildingHealth(0));  // the next city starts whole
  EXPECT_FALSE(PlayerPrefKeys::HasBuildingHealth(7));
  // The town is counted with the fall, once.
  EXPECT_EQ(PlayerPrefKeys::DestroyedTownCount(), 1);
  const std::vector<std::string> events = analytics().names();
  EXPECT_EQ(std::count(events.begin(), events.end(), "Town_1_Completed"), 1);
  // The finished city saves nothing more.
  Manager()->OnLevelEndUIContinueButtonDown.Invoke();
  EXPECT_FALSE(PlayerPrefKeys::HasBuildingHealth(0));
}

// The index goes up by one and wraps: after city 2 of three comes 0, and a single city follows
// itself.
INSTANTIATE_TEST_SUITE_P(Cities, CityMoveTest,
                         testing::Values(CityMove{3, 0, 1}, CityMove{3, 1, 2}, CityMove{3, 2, 0}, CityMove{1, 0, 0}));

// A faulty city and the report expected for it. The cities come from plain function pointers, so
// the lambdas below must not capture anything.
struct BadCity {
  const char* what;
  Json (*make)();
  const char* message;
};
class BadCityTest : public CityAssaultTest, public testing::WithParamInterface<BadCity> {};

TEST_P(BadCityTest, IsReportedWithItsFileAndObjectAndPassedOverForTheNextCity) {
  const BadCity c = GetParam();
  // The bad city comes first and a good one second, so passing over the first shows up as index 1
  // both in the controller and in storage.
  MakeLevel({c.make(), CityJson()});
  EXPECT_TRUE(log().ContainsPart(std::string("fixture/City0.json: ") + c.message)) << c.what;
  ASSERT_NE(City(), nullptr);
  EXPECT_EQ(controller->lastCity, 1);
  EXPECT_EQ(PlayerPrefKeys::GetLastCityIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Content, BadCityTest,
    testing::Values(
        BadCity{"id used twice",
                [] {
                  Json city = CityJson();
                  city["children"][1]["components"][2]["id"] = 0;
                  return city;
                },
                "SmallCity/Building1: building id 0 is used twice (also by SmallCity/Building0)"},
        BadCity{"id out of range",
                [] {
                  Json city = CityJson();
                  city["children"][0]["components"][2]["id"] = 16;
                  return city;
                },
                "SmallCity/Building0: building id 16 is outside 0..15"},
        BadCity{"no buildings",
                [] {
                  return Json{{"name", "Empty"}, {"components", Json::array({Json{{"type", "LevelEndCityReference"}}})}};
                },
                "Empty: the city has no buildings"}),
    [](const testing::TestParamInfo<BadCity>& testCase) { return std::to_string(testCase.index); });

TEST_F(CityAssaultTest, ASpawnGroupWithoutABuildingIsReportedAndDropped) {
  Json city = CityJson();
  // A bad group costs only itself: the city still loads and the spawner keeps the other group.
  city["children"][3]["components"][0]["_enemySpawnGroups"][1]["building"] = nullptr;
  MakeLevel({city});
  EXPECT_TRUE(log().ContainsPart("fixture/City0.json: SmallCity/EnemySpawner: spawn group 1 names no building; dropped"));
  EXPECT_EQ(Spawner()->Groups().size(), 1u);
}

TEST_F(CityAssaultTest, WithoutAUsableCityTheLevelEndsAsItBegins) {
  MakeLevel({Json{{"name", "Empty"}, {"components", Json::array({Json{{"type", "LevelEndCityReference"}}})}}});
  EXPECT_EQ(City(), nullptr);
  // The level is counted as finished inside this call, with no frame stepped, because there is
  // nothing to wait for.
  Manager()->SwitchToLevelEndShooterGame();
  EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 2);
}

// Authored spawn settings at a given reached level, with the values they must have become when the
// phase starts.
struct Difficulty {
  int reachedLevel;
  int low, mid;
  float pause;
  int expectLow, expectMid;
  float expectPause;
};
class DifficultyTest : public CityAssaultTest, public testing::WithParamInterface<Difficulty> {};

TEST_P(DifficultyTest, TheReachedLevelMultipliesTheCountsAndShortensThePausesByWholeSeconds) {
  const Difficulty d = GetParam();
  // Set before the level is built and the phase begun, so that the scaling can see it.
  PlayerPrefKeys::SetReachedLevel(d.reachedLevel);
  Json city = CityJson();
  // Taken by reference, so the edits reach the city itself. Both groups get the same values, which
  // is why checking group 0 is enough.
  for (auto& group : city["children"][3]["components"][0]["_enemySpawnGroups"]) {
    group["lowLevelEnemySpawnCount"] = d.low;
    group["midLevelEnemySpawnCount"] = d.mid;
    group["enemySpawnDuration"] = d.pause;
  }
  MakeLevel({city});
  Manager()->SwitchToLevelEndShooterGame();
  // Read before any frame is stepped, because the counts fall as enemies are sent.
  const auto& group = Spawner()->Groups()[0];
  EXPECT_EQ(group.lowLevelEnemySpawnCount, d.expectLow);
  EXPECT_EQ(group.midLevelEnemySpawnCount, d.expectMid);
  EXPECT_FLOAT_EQ(group.enemySpawnDuration, d.expectPause);
}

// Counts are multiplied by 1 at level 1, by 3 at 20 and 25, and by 6 at 50 and 80. The pause does
// not depend on the level alone: a pause of 3 stays at level 25, while one of 5 drops to 4 at
// level 20.
INSTANTIATE_TEST_SUITE_P(Levels, DifficultyTest,
                         testing::Values(Difficulty{1, 2, 1, 3, 2, 1, 3}, Difficulty{25, 2, 1, 3, 6, 3, 3},
                                         Difficulty{50, 1, 0, 2, 6, 0, 1}, Difficulty{80, 1, 0, 3, 6, 0, 2},
                                         Difficulty{20, 1, 1, 5, 3, 3, 4}));

// The fixture's pool holds 10 low-level enemies; a high reached level asks for more.
struct Crowd {
  int reachedLevel;
  int perBuilding;  // authored, before the reached level multiplies it
  size_t sent;      // both buildings together
};
class CrowdTest : public CityAssaultTest, public testing::WithParamInterface<Crowd> {};

TEST_P(CrowdTest, EveryEnemyTheLevelAsksForIsAFreshCopyAndNothingIsReported) {
  const Crowd c = GetParam();
  PlayerPrefKeys::SetReachedLevel(c.reachedLevel);
  MakeLevel({CityJson(c.perBuilding)});
  Manager()->SwitchToLevelEndShooterGame();
  // The buildings send side by side, so each needs time for half of the total: for 36 enemies that
  // is 0.6 + 0.5 * 18 + 1 = 10.6 s, with the last second as margin.
  StepSeconds(0.6 + 0.5 * static_cast<double>(c.sent) / 2 + 1);
  const auto& enemies = Spawner()->Enemies();
  ASSERT_EQ(enemies.size(), c.sent);
  std::set<const game::LevelEndEnemy*> distinct;
  // Collecting addresses in a set folds duplicates together, so a pooled enemy handed out twice
  // would make the set smaller than the list.
  for (const auto& enemy : enemies) distinct.insert(enemy.get());
  EXPECT_EQ(distinct.size(), c.sent);  // no enemy on the field was sent out again
  // The pool has to grow past its ten copies when more are on the field at once.
  EXPECT_GE(game::ObjectPooler::Instance()->PoolDictionary().Find("LowLevelEnemy")->size(), c.sent);
  // Anything logged above Info fails the test, so the growth has to happen without a warning.
  for (const auto& e : log().entries())
    if (e.level > engine::LogLevel::Info) ADD_FAILURE() << e.text;
}

// Totals are authored count times multiplier times two buildings, such as 3 * 6 * 2 = 36. Only the
// first row fits into the pool as created.
INSTANTIATE_TEST_SUITE_P(Levels, CrowdTest,
                         testing::Values(Crowd{1, 3, 6}, Crowd{20, 3, 18}, Crowd{50, 3, 36}, Crowd{99, 2, 24}));

// Sets up a manager and a crosshair with a hidden hit mark. The mark is assigned and switched off
// before the first step, so the crosshair begins its first frame complete.
class CrosshairTest : public testing_support::EngineFixture {
 protected:
  CrosshairTest() {
    engine::GameObject::Create("Manager")->AddComponent<game::Manager>();
    auto* go = engine::GameObject::Create("Crosshair");
    crosshair = go->AddComponent<game::CrosshairManager>();
    auto* mark = engine::GameObject::Create("HitMark", &go->transform());
    crosshair->hitCrosshair.Reset(mark->AddComponent<engine::Image>());
    mark->SetActive(false);
    Step();
  }
  bool Shown() const { return crosshair->IsHitMarkShown(); }
  game::CrosshairManager* crosshair = nullptr;
};

TEST_F(CrosshairTest, AHitFlashesTheMarkForATenthOfASecondAndASecondHitRestartsIt) {
  crosshair->PlayHitCrosshair();
  Step();
  EXPECT_TRUE(Shown());
  StepSeconds(0.05);
  crosshair->PlayHitCrosshair();
  // Without the restart the mark would have gone out 0.1 s after the first hit and already be
  // hidden here.
  StepSeconds(0.07);
  EXPECT_TRUE(Shown());  // 0.12 s after the first hit, 0.07 s after the second
  // Now 0.13 s after the second hit, past its full tenth of a second.
  StepSeconds(0.06);
  EXPECT_FALSE(Shown());
}

TEST_F(CrosshairTest, TheCrosshairOpensAMomentAfterTheShooterPhaseBegins) {
  auto* models = engine::GameObject::Create("Models", &crosshair->transform());
  models->SetActive(false);
  crosshair->crosshairModelsTransform.Reset(&models->transform());
  int ready = 0;
  crosshair->OnCrossHairReady.Add([&] { ++ready; });
  game::Manager::Instance()->SwitchToLevelEndShooterGame();
  // The opening has to fall between 1.0 s and 1.2 s after the phase begins.
  StepSeconds(1.0);
  EXPECT_FALSE(models->activeSelf());
  StepSeconds(0.2);
  EXPECT_TRUE(models->activeSelf());
  // The ready signal comes with the opening, and only once.
  EXPECT_EQ(ready, 1);
}

}  // namespace

namespace {

// A stack of four crates: a hit on one frees it and every crate at or above its height,
// and only the hit one is pushed and moved to the default layer.
class BreakablePropTest : public testing_support::EngineFixture {};

TEST_F(BreakablePropTest, AHitPieceFallsWithEverythingAboveItAndNothingBelow) {
  engine::GameObject* prop = engine::GameObject::Create("Crates");
  prop->SetActive(false);
  std::vector<engine::Rigidbody*> bodies;
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* crate = engine::GameObject::Create("Crate" + std::to_string(i), &prop->transform());
    crate->transform().SetPosition({0, 0.5f + static_cast<float>(i), 10});
    crate->SetLayer(engine::Layers::NameToLayer("Building"));
    auto* body = crate->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    crate->AddComponent<engine::BoxCollider>();
    crate->AddComponent<game::EnvironmentExplosionPart>();
    bodies.push_back(body);
  }
  auto* controller = prop->AddComponent<game::EnvironmentExplosionController>();
  prop->SetActive(true);
  Step();
  ASSERT_EQ(controller->Parts().size(), 4u);
  EXPECT_EQ(controller->Parts().front().get(), bodies[3]);  // highest first

  bodies[1]->GetComponent<game::EnvironmentExplosionPart>()->TakeApartBuildingPart();
  EXPECT_TRUE(bodies[0]->isKinematic());
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(bodies[static_cast<size_t>(i)]->isKinematic()) << i;
  EXPECT_EQ(bodies[1]->gameObject().layer(), 0);
  EXPECT_EQ(bodies[2]->gameObject().layer(), engine::Layers::NameToLayer("Building"));
  EXPECT_GT(glm::length(bodies[1]->velocity()), 0.0f);
  EXPECT_EQ(glm::length(bodies[2]->velocity()), 0.0f);
  // A second hit changes nothing; a body of no prop is ignored.
  bodies[1]->GetComponent<game::EnvironmentExplosionPart>()->TakeApartBuildingPart();
  engine::GameObject* stray = engine::GameObject::Create("Stray");
  controller->DropThePartsAbove(*stray->AddComponent<engine::Rigidbody>());
  EXPECT_TRUE(bodies[0]->isKinematic());
}

}  // namespace
