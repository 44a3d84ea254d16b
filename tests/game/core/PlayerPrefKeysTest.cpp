/*
 * Pins down how saved numbers are named, defaulted, limited and announced, since existing saves
 * depend on the exact key strings. Values are set through PlayerPrefKeys, GameEconomy or
 * engine::Prefs and then checked both through the getters and in the underlying store.
 * Engine::Prefs works on one current store at a time: most tests use the fixture's, and the range
 * test swaps in SQLite files and must put the fixture's back. Money changes are also followed
 * through the update event.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>

#include "game/core/GameEconomy.h"
#include "game/core/PlayerPrefKeys.h"
#include "engine/platform/Store.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::GameEconomy;
using game::PlayerPrefKeys;

class PlayerPrefKeysTest : public testing_support::EngineFixture {};

// One row per stored integer, so that a single loop can check the key name, default, getter,
// setter and log text together.
struct IntKey {
  const char* key;
  int defaultValue;
  std::function<int()> get;
  std::function<void(int)> set;
  const char* logLine;  // with the value 5, or null when the set writes none
};

// The log texts are compared whole, so their uneven spacing after the arrow matters. PlayerMoney
// is written straight to the prefs here, because GameEconomy changes it by an amount instead of
// setting it.
std::vector<IntKey> Keys() {
  using P = PlayerPrefKeys;
  return {
      {"ReachedLevel", 1, P::ReachedLevel, P::SetReachedLevel, "-----> ReachedLevel Set : 5"},
      {"CurrentLevel", 1, P::CurrentLevel, P::SetCurrentLevel, "-----> CurrentLevel Set : 5"},
      {"CurrentLeague", 0, P::CurrentLeague, P::SetCurrentLeague, "-----> CurrentLeague Set : 5"},
      {"CurrentFireRateLevel", 0, P::CurrentFireRateLevel, P::SetCurrentFireRateLevel,
       "-----> CurrentFireRateLevel Set : 5"},
      {"CurrentBulletBurstLevel", 0, P::CurrentBulletBurstLevel, P::SetCurrentBulletBurstLevel,
       "-----> CurrentBulletBurstLevel Set : 5"},
      {"CurrentBulletCaliberLevel", 0, P::CurrentBulletCaliberLevel, P::SetCurrentBulletCaliberLevel,
       "----->CurrentBulletCaliberLevel Set : 5"},
      {"DestroyedTownCount", 0, P::DestroyedTownCount, P::SetDestroyedTownCount, "----->DestroyedTownCount Set : 5"},
      {"lastCityIndex", 0, P::GetLastCityIndex, P::SetLastCityIndex, nullptr},
      {"destroyedBuildIndex", 0, P::GetDestroyedBuildingCount, P::SetDestroyedBuildingCount, nullptr},
      {"PlayerMoney", 0, GameEconomy::PlayerMoney, [](int v) { engine::Prefs::SetInt("PlayerMoney", v); }, nullptr},
  };
}

TEST_F(PlayerPrefKeysTest, EveryKeyHasItsDefaultItsNameAndItsLogLine) {
  for (const IntKey& k : Keys()) {
    EXPECT_EQ(k.get(), k.defaultValue) << k.key;
    EXPECT_FALSE(store().HasKey(k.key)) << k.key << ": a read must not write";
    // Cleared just before the set, so that the empty-log check for silent keys sees only what the
    // set wrote.
    log().Clear();
    k.set(5);
    // The fallback -99 differs from the value and from every default, so a missing or misspelt key
    // can't pass as stored.
    EXPECT_EQ(store().GetInt(k.key, -99), 5) << k.key;
    EXPECT_EQ(k.get(), 5) << k.key;
    if (k.logLine) {
      EXPECT_TRUE(log().Contains(k.logLine)) << k.key;
    } else {
      EXPECT_TRUE(log().entries().empty()) << k.key;
    }
  }
}

TEST_F(PlayerPrefKeysTest, CompositeKeysJoinTheNumbersWithOneUnderscore) {
  EXPECT_EQ(PlayerPrefKeys::BuildingPartKey(12, 3), "isBuildingHarmed12_3");
  EXPECT_EQ(PlayerPrefKeys::BuildingPartKey(-1, 0), "isBuildingHarmed-1_0");
  EXPECT_EQ(PlayerPrefKeys::BuildingHealthKey(12), "buildingHealth12");
  PlayerPrefKeys::SetBuildingPartDestroyed(4, 2, 1);
  // Without the separator, parts (4, 21) and (42, 1) would both end in 421 and share one entry.
  // Deleting (4, 2) must also leave (4, 21) alone, although its key begins with the same
  // characters.
  PlayerPrefKeys::SetBuildingPartDestroyed(4, 21, 1);
  PlayerPrefKeys::SetBuildingPartDestroyed(42, 1, 1);
  PlayerPrefKeys::DeleteBuildingPartDestroyed(4, 2);
  EXPECT_FALSE(store().HasKey("isBuildingHarmed4_2"));
  EXPECT_EQ(PlayerPrefKeys::GetBuildingPartDestroyed(4, 2), 0);
  EXPECT_EQ(PlayerPrefKeys::GetBuildingPartDestroyed(4, 21), 1);
  EXPECT_EQ(PlayerPrefKeys::GetBuildingPartDestroyed(42, 1), 1);
}

// The float maximum serves as the default only while nothing is stored: 149.9 reads as 149 and
// -2.7 as -2. 1e20 doesn't fit an int, where a plain cast would be undefined, so the largest int
// is expected. Once 12 is stored it wins over the maximum until the key is deleted.
TEST_F(PlayerPrefKeysTest, BuildingHealthDefaultsToTheMaximumTruncatedTowardZero) {
  struct Case {
    float maxHealth;
    int health;
  } cases[] = {{149.9f, 149}, {100, 100}, {0.5f, 0}, {-2.7f, -2}, {1e20f, 2147483647}};
  for (const Case& c : cases) EXPECT_EQ(PlayerPrefKeys::GetBuildingHealth(7, c.maxHealth), c.health) << c.maxHealth;
  PlayerPrefKeys::SetBuildingHealth(7, 12);
  EXPECT_EQ(PlayerPrefKeys::GetBuildingHealth(7, 149.9f), 12);
  EXPECT_EQ(store().GetInt("buildingHealth7"), 12);
  PlayerPrefKeys::DeleteBuildingHealth(7);
  EXPECT_EQ(PlayerPrefKeys::GetBuildingHealth(7, 80), 80);
}

TEST_F(PlayerPrefKeysTest, TheDestroyedBuildingCountCanBeRemoved) {
  PlayerPrefKeys::SetDestroyedBuildingCount(3);
  PlayerPrefKeys::DeleteDestroyedBuildingCount();
  EXPECT_FALSE(store().HasKey("destroyedBuildIndex"));
  EXPECT_EQ(PlayerPrefKeys::GetDestroyedBuildingCount(), 0);
}

class GameEconomyTest : public testing_support::EngineFixture {
 protected:
  GameEconomyTest() {
    handler = GameEconomy::OnPlayerMoneyUpdate().Add([this](int balance, bool grew) { events.push_back({balance, grew}); });
  }
  // The handler captures this fixture, so it has to be removed before the object is gone.
  ~GameEconomyTest() override { GameEconomy::OnPlayerMoneyUpdate().Remove(handler); }
  int handler;
  std::vector<std::pair<int, bool>> events;
};

// The sum is held between 0 and the largest int: 30 - 50 is stored as 0, and 2147483600 + 100 as
// 2147483647. The event carries the stored balance, not the raw sum, and fires exactly once even
// for an amount of 0, which counts as not grown.
TEST_F(GameEconomyTest, TheBalanceNeverGoesBelowZeroAndEveryChangeIsAnnounced) {
  struct Case {
    int balance;
    int amount;
    int stored;
    bool grew;
  } cases[] = {{30, -50, 0, false}, {30, 0, 30, false},      {30, 20, 50, true},
               {0, -1, 0, false},   {30, -30, 0, false},     {2147483600, 100, 2147483647, true}};
  for (const Case& c : cases) {
    engine::Prefs::SetInt("PlayerMoney", c.balance);
    events.clear();
    GameEconomy::AdjustPlayerMoney(c.amount);
    EXPECT_EQ(GameEconomy::PlayerMoney(), c.stored) << c.balance << " + " << c.amount;
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], std::make_pair(c.stored, c.grew)) << c.balance << " + " << c.amount;
  }
}

TEST_F(GameEconomyTest, EnoughMoneyIncludesTheWholeBalance) {
  engine::Prefs::SetInt("PlayerMoney", 40);
  EXPECT_TRUE(GameEconomy::HasPlayerEnoughMoney(40));
  EXPECT_FALSE(GameEconomy::HasPlayerEnoughMoney(41));
  EXPECT_TRUE(GameEconomy::HasPlayerEnoughMoney(0));
}

// Each getter brings a stored number back into its own range. Cutting it to 32 bits first would
// hide the damage: 2^32 + 3 would read as level 3 and 2^40 as no money, whereas both must end at
// the upper limit. For building health that limit is the truncated maximum, so 149.9 gives 149.
TEST_F(PlayerPrefKeysTest, StoredValuesOutsideTheirRangeAreRepairedWithAWarning) {
  using P = PlayerPrefKeys;
  const int kMax = std::numeric_limits<int>::max();
  struct Case {
    const char* key;
    int64_t stored;
    std::function<int()> get;
    int expected;
  } cases[] = {
      {"CurrentLevel", 0, P::CurrentLevel, 1},
      {"CurrentLevel", -3, P::CurrentLevel, 1},
      {"CurrentLevel", (int64_t{1} << 32) + 3, P::CurrentLevel, kMax - 1},  // not 3
      {"ReachedLevel", kMax, P::ReachedLevel, kMax - 1},  // the next level must still be a number
      {"CurrentFireRateLevel", kMax, P::CurrentFireRateLevel, 1000000},
      {"CurrentBulletBurstLevel", -1, P::CurrentBulletBurstLevel, 0},
      {"CurrentBulletCaliberLevel", 9, P::CurrentBulletCaliberLevel, 6},
      {"CurrentLeague", -2, P::CurrentLeague, 0},
      {"PlayerMoney", int64_t{1} << 40, GameEconomy::PlayerMoney, kMax},  // not 0
      {"PlayerMoney", -50, GameEconomy::PlayerMoney, 0},
      {"DestroyedTownCount", kMax, P::DestroyedTownCount, kMax - 1},  // one more town is still a number
      {"buildingHealth7", kMax, [] { return P::GetBuildingHealth(7, 149.9f); }, 149},
      {"buildingHealth7", -5, [] { return P::GetBuildingHealth(7, 149.9f); }, 0},
  };
  const std::string file = testing::TempDir() + "citysiege-prefkeys-range.sqlite";
  for (const Case& c : cases) {
    // Written as another program (or a damaged file) would leave it: the full 64 bits.
    std::filesystem::remove(file);
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // The table and column names must match those SqliteStore reads, or the row would go unnoticed
    // and the getter would return its default.
    sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)", nullptr, nullptr, nullptr);
    std::string insert = "INSERT INTO prefs VALUES('" + std::string(c.key) + "', " + std::to_string(c.stored) + ")";
    sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    {
      engine::SqliteStore saved(file);
      engine::Prefs::SetStore(&saved);
      log().Clear();
      EXPECT_EQ(c.get(), c.expected) << c.key << " " << c.stored;
      EXPECT_TRUE(log().ContainsPart(std::string("\"") + c.key + "\"")) << c.key << ": no warning";
      // Prefs is pointed back at the fixture's store while the SQLite one still exists, so it is
      // never left with a pointer to a destroyed store.
      engine::Prefs::SetStore(&store());
    }
    engine::SqliteStore reopened(file);  // the repair was written back
    engine::Prefs::SetStore(&reopened);
    // The first read's warning is dropped here, so the check below shows that the second read
    // found a value already in range.
    log().Clear();
    EXPECT_EQ(c.get(), c.expected) << c.key << " " << c.stored << ", reopened";
    EXPECT_FALSE(log().ContainsPart("repaired")) << c.key;
    engine::Prefs::SetStore(&store());
  }
  std::filesystem::remove(file);
}

}  // namespace
