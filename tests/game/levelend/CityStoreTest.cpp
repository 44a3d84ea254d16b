// The stored city after the process stops at a moment of the level end, seen by a new engine
// on the same store file: what stood stands, what fell stays down, and the city and town
// that come next are the ones the store names.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/platform/Store.h"
#include "engine/ui/Button.h"
#include "game/core/Manager.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/core/UIManager.h"
#include "game/levelend/Building.h"
#include "game/levelend/BuildingParts.h"
#include "game/levelend/EnemySpawner.h"
#include "game/levelend/LevelEndCityController.h"
#include "game/levelend/LevelEndCityReference.h"
#include "game/levelend/LevelEndEnemy.h"
#include "game/levelend/RandomTownPicker.h"
#include "game/ui/LevelEndUI.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using game::Building;
using game::PlayerPrefKeys;

// Plays the level end on a store file up to one of four stopping moments, drops the engine there,
// then starts a second engine on the same file and compares the city it loads. Session holds one
// such run, from installing the store to cutting it off; Look turns a city into plain values keyed
// by building id, which outlive the engine they came from. The runs hand over state only through
// the file at path_. The first Session must be gone before the second is made, because each
// installs its own store as the global one in engine::Prefs.
enum class Stop { MidAssault, OnTheScreen, AfterTheChoice, AfterTheLastBuilding };

struct StopCase {
  const char* name;
  Stop stop;
};

// What one building was when the process stopped.
struct Seen {
  bool fallen = false;
  int health = 0;                 // whole points, as a standing building keeps them
  std::vector<size_t> broken;     // pieces shot off
};

// One run of the game on the store file, from the splash into the stored level.
class Session {
 public:
  // The previous store is remembered in the initializer list, before SetStore replaces it. The
  // engine is made last, so whatever it reads from Prefs while it starts already comes from the
  // file.
  explicit Session(const std::string& path) : store_(path), previous_(engine::Prefs::store()) {
    engine::Prefs::SetStore(&store_);
    engine_ = std::make_unique<engine::Engine>(testing_support::HeadlessSettings(),
                                               std::make_unique<engine::ManualClock>());
  }
  // The process stops: nothing more reaches the file (not even what tearing down would write).
  ~Session() {
    // The order matters: the in-memory sink takes over first, so saves made during teardown miss
    // the file, and the outer store returns only once the engine is gone, so they miss that one
    // too.
    engine::Prefs::SetStore(&sink_);
    engine_.reset();
    engine::Prefs::SetStore(previous_);
  }
  engine::Engine& engine() { return *engine_; }
  void Play() {
    ASSERT_TRUE(engine_->scenes().LoadScene("Splash"));
    engine_->StepSeconds(2.2);
    ASSERT_NE(game::Manager::Instance(), nullptr);
    ASSERT_NE(City(), nullptr);
  }
  game::LevelEndCityController* Controller() { return engine::FindObjectOfType<game::LevelEndCityController>(); }
  // Null while the scene has no controller, which is why Play checks it after loading.
  game::LevelEndCityReference* City() { return Controller() ? Controller()->levelEndCity.get() : nullptr; }
  // The town the store names now.
  std::string Town() {
    // An empty result means that no picker was found; the test rejects it for the first run, so
    // later name comparisons have a real name to work with.
    auto* picker = engine::FindObjectOfType<game::RandomTownPicker>(true);
    return picker ? picker->GetTownText() : "";
  }

 private:
  engine::SqliteStore store_;
  engine::KeyValueStore* previous_;
  engine::SqliteStore sink_{":memory:"};
  std::unique_ptr<engine::Engine> engine_;
};

class CityStoreTest : public testing_support::EngineFixture, public testing::WithParamInterface<StopCase> {
 protected:
  // The directory is wiped first, so a file left by an earlier run cannot supply a city. A
  // parameterised test's name has a slash before the case name, so dir_ is two levels deep and
  // needs create_directories.
  CityStoreTest() {
    dir_ = std::filesystem::temp_directory_path() /
           ("city_store_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "prefs.sqlite").string();
  }
  // Both Sessions are locals of the test body, so they have closed the file before the fixture is
  // destroyed.
  ~CityStoreTest() override { std::filesystem::remove_all(dir_); }

  // A line of pieces across the building's front, broken by one rocket's strike.
  static void Strike(Building& building) {
    // The shot starts 30 units before the building on z and 2.5 above its foot: for a foot at (0,
    // 0, 100) it leaves (0, 2.5, 70) and runs along +z.
    const glm::vec3 foot = building.transform().position();
    building.TakeBullet(game::WeaponType::ROCKET_GUN, foot + glm::vec3(0, 2.5f, -30), {0, 0, 1},
                        engine::LayerMask::GetMask({"BuildingPart"}));
  }
  static void KillEveryEnemy() {
    for (const auto& enemy : game::EnemySpawner::Instance()->Enemies())
      if (enemy && enemy->IsAlive() && !enemy->DidReachedTheEnd()) enemy->TakeDamage(1000);
  }
  static std::map<int, Seen> Look(game::LevelEndCityReference& city) {
    std::map<int, Seen> seen;
    for (const auto& building : city.Buildings) {
      Seen& s = seen[building->id];
      s.fallen = building->isCameApart();
      // Whole points, but at least 1 for a building that still stands: 37.9 gives 37 and 0.6 gives
      // 1. A fallen building also gets 1 here, which does no harm because its health is not
      // compared.
      s.health = std::max(1, static_cast<int>(std::trunc(building->currentHp())));
      for (size_t p = 0; p < building->BuildingParts().size(); ++p) {
        const game::BuildingPart& part = *building->BuildingParts()[p];
        // Pieces are noted by index, not by pointer, since the second engine builds objects of its
        // own. The indices come out ascending, so two vectors can be compared directly.
        if (part.isHitBullet() || !part.gameObject().activeSelf()) s.broken.push_back(p);
      }
    }
    return seen;
  }

  std::filesystem::path dir_;
  std::string path_;
};

TEST_P(CityStoreTest, ANewEngineOnTheSameStoreShowsTheCityAsItWasWhenTheProcessStopped) {
  const Stop stop = GetParam().stop;
  int cityIndex = 0;
  int towns = 0;
  std::string finishedTown;
  std::map<int, Seen> before;
  {
    // This block is the life of the first process; its closing brace is the stop. What the checks
    // need later is declared outside it.
    Session first(path_);
    // The levels are set after the Session has installed its store and before Play loads the game
    // from it.
    PlayerPrefKeys::SetCurrentLevel(3);
    PlayerPrefKeys::SetReachedLevel(3);
    first.Play();
    game::LevelEndCityReference& city = *first.City();
    cityIndex = first.Controller()->lastCity;
    towns = PlayerPrefKeys::DestroyedTownCount();
    finishedTown = first.Town();
    ASSERT_FALSE(finishedTown.empty());
    // Two buildings fall and a third is damaged, so four are needed to have one left untouched.
    ASSERT_GE(city.Buildings.size(), 4u);
    game::Manager::Instance()->SwitchToLevelEndShooterGame();
    first.engine().StepSeconds(1.2);

    if (stop == Stop::AfterTheLastBuilding) {
      for (const auto& building : city.Buildings) building->TakeDamage(10000);
      game::LevelEndUI* screen = game::UIManager::Instance()->GetLevelEndUI();
      // No frame is stepped after the last blow, so the screen must have the town's name as soon
      // as the city is down.
      EXPECT_TRUE(screen->doesDestroyedTownShow);
      EXPECT_EQ(screen->townName, finishedTown);
    } else {
      city.Buildings[0]->TakeDamage(10000);
      city.Buildings[1]->TakeDamage(10000);
      Strike(*city.Buildings[2]);
      ASSERT_FALSE(city.Buildings[2]->isCameApart());
      // More than one whole point must be lost, or truncation could hide the damage: 50 down to
      // 48.5 is seen as 48.
      ASSERT_LT(city.Buildings[2]->currentHp(), city.Buildings[2]->maxHp() - 1);
    }
    if (stop == Stop::OnTheScreen || stop == Stop::AfterTheChoice) {
      // The rest stand; the phase ends when their enemies are out and down.
      for (int i = 0; i < 400 && !game::Manager::Instance()->IsLevelEndShooterGameOver(); ++i) {
        // At most 400 steps of 0.1 s, or 40 s of game time. Enemies are killed after each step
        // because new ones may have come out during it.
        first.engine().StepSeconds(0.1);
        KillEveryEnemy();
      }
      ASSERT_TRUE(game::Manager::Instance()->IsLevelEndShooterGameOver());
      first.engine().StepSeconds(2);
    }
    if (stop == Stop::AfterTheChoice) {
      game::LevelEndUI* screen = game::UIManager::Instance()->GetLevelEndUI();
      ASSERT_NE(screen, nullptr);
      screen->loseItContinueBtn->onClick.Invoke();
      first.engine().StepFrames(3);
    }
    first.engine().StepSeconds(0.5);  // within the damage save's interval
    before = Look(city);
  }

  Session next(path_);
  next.Play();
  game::LevelEndCityReference& city = *next.City();
  if (stop == Stop::AfterTheLastBuilding) {
    // The next city, whole, and the town counted once, with the finished town's name.
    EXPECT_EQ(next.Controller()->lastCity, (cityIndex + 1) % static_cast<int>(next.Controller()->levelEndCities.size()));
    // Exactly one more: a town counted at the collapse and again on loading would show as two.
    EXPECT_EQ(PlayerPrefKeys::DestroyedTownCount(), towns + 1);
    EXPECT_EQ(PlayerPrefKeys::GetDestroyedBuildingCount(), 0);
    EXPECT_NE(next.Town(), finishedTown);
    for (const auto& building : city.Buildings) {
      EXPECT_FALSE(building->isCameApart()) << building->id;
      // Stored health is in whole points, so an untouched building is expected at its truncated
      // maximum.
      EXPECT_FLOAT_EQ(building->currentHp(), std::trunc(building->maxHp())) << building->id;
    }
  } else {
    EXPECT_EQ(next.Controller()->lastCity, cityIndex);
    EXPECT_EQ(next.Town(), finishedTown);
    EXPECT_EQ(PlayerPrefKeys::DestroyedTownCount(), towns);
    EXPECT_EQ(PlayerPrefKeys::GetDestroyedBuildingCount(), 2);
    const std::map<int, Seen> after = Look(city);
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [id, was] : before) {
      // Equal sizes do not prove equal ids; at() throws for a missing id, which fails the test.
      const Seen& now = after.at(id);
      EXPECT_EQ(now.fallen, was.fallen) << id;
      if (was.fallen) continue;
      EXPECT_EQ(now.health, was.health) << id;
      EXPECT_EQ(now.broken, was.broken) << id;
    }
    // Guards the comparison above: had the strike broken nothing, two empty lists would match and
    // prove nothing.
    EXPECT_FALSE(before.at(city.Buildings[2]->id).broken.empty());
  }
  for (const auto& e : log().entries())
    if (e.level > engine::LogLevel::Info) ADD_FAILURE() << e.text;
}

// The case names become test name suffixes, where gtest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Moments, CityStoreTest,
                         testing::Values(StopCase{"MidAssaultAfterTwoCollapses", Stop::MidAssault},
                                         StopCase{"OnTheLevelEndScreenBeforeAChoice", Stop::OnTheScreen},
                                         StopCase{"AfterTheChoice", Stop::AfterTheChoice},
                                         StopCase{"AfterTheLastBuildingOfTheCity", Stop::AfterTheLastBuilding}),
                         [](const testing::TestParamInfo<StopCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
