/*
 * Checks how RemoteConfigManager turns remote values into game settings: two interstitial
 * settings, the rate-us level and the two button price lists. A test builds a JsonRemoteConfig
 * from values or a file and hands it to Apply, which installs it and brings up a manager that
 * reads it on activation. The outcome is read back from static fields, the shared ButtonPrice
 * asset and the log. A value that cannot be used must leave its default in place and give one
 * warning, while an absent one gives none.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/platform/RemoteConfig.h"
#include "game/core/ButtonPrice.h"
#include "game/core/UIManager.h"
#include "game/services/RWManager.h"
#include "game/services/RemoteConfigManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::RemoteConfigManager;
using game::RWManager;

// The lists differ in length and content, so a mix-up of left and right shows, and a remote list
// can be made shorter or longer than its target.
const std::vector<int32_t> kLeft = {1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<int32_t> kRight = {11, 12, 13};

class RemoteConfigManagerTest : public testing_support::EngineFixture {
 protected:
  RemoteConfigManagerTest() {
    prices = engine::Resources::Load<game::ButtonPrice>("ButtonPrice");
    prices->buttonPriceListLeft = kLeft;
    prices->buttonPriceListRight = kRight;
    // 99 is none of the defaults, so a 30, 3 or 2 seen later must have been written by the
    // manager.
    RWManager::interFrequency = 99;
    RWManager::interStartLevel = 99;
    game::UIManager::rateUsShowLevel = 99;
  }
  // A manager made over these remote values: it applies them at once.
  void Apply(engine::JsonRemoteConfig remote) {
    UseRemoteConfig(std::move(remote));
    auto* go = engine::GameObject::Create("RemoteConfig");
    // Kept inactive until the price path is set, because the manager applies the values as soon as
    // it becomes active.
    go->SetActive(false);
    go->AddComponent<RemoteConfigManager>()->buttonPrice.path = "ButtonPrice";
    go->SetActive(true);
  }
  int Warnings() {
    int n = 0;
    for (const auto& e : log().entries()) n += e.level == engine::LogLevel::Warning;
    return n;
  }

  game::ButtonPrice* prices = nullptr;
};

TEST_F(RemoteConfigManagerTest, NoRemoteValuesGiveTheDefaults) {
  engine::JsonRemoteConfig remote = engine::JsonRemoteConfig::FromValues(engine::Json::object());
  Apply(std::move(remote));
  EXPECT_EQ(RWManager::interFrequency, 30);
  EXPECT_EQ(RWManager::interStartLevel, 3);
  EXPECT_EQ(game::UIManager::rateUsShowLevel, 2);
  EXPECT_EQ(prices->buttonPriceListLeft, kLeft);
  EXPECT_EQ(prices->buttonPriceListRight, kRight);
  // The whole line is compared, so its uneven spacing and underscores are part of what is
  // expected.
  EXPECT_TRUE(log().Contains("interFrequency: 30__ RWManager.interStartLevel 3__  UIManager.rateUsShowLevel 2"));
  EXPECT_TRUE(log().Contains("(Remote Config)---> Remote Config Loaded "));
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(RemoteConfigManagerTest, RemoteValuesAreApplied) {
  // The price strings also show what the parser accepts: blanks around a number and a leading plus
  // sign, so " 7 , +8 " reads as 7 and 8.
  engine::JsonRemoteConfig remote = engine::JsonRemoteConfig::FromValues(
      {{"InterFrequency", 12.5}, {"InterStartLevel", 5}, {"RateUsLevel", 4}, {"FireRateIncPrices", " 7 , +8 "},
       {"BurstIncPrices", "5,6"}});
  int loaded = 0;
  int id = RemoteConfigManager::OnRemoteConfigLoaded->Add([&] { ++loaded; });
  Apply(std::move(remote));
  // The event is static and outlives this test, while the listener refers to the local counter, so
  // it has to be removed before the function returns.
  RemoteConfigManager::OnRemoteConfigLoaded->Remove(id);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(RWManager::interFrequency, 12.5f);
  EXPECT_EQ(RWManager::interStartLevel, 5);
  EXPECT_EQ(game::UIManager::rateUsShowLevel, 4);
  // A shorter list replaces just the leading entries: 7 and 8 take the first two places and 3 to 8
  // stay as they were.
  EXPECT_EQ(prices->buttonPriceListLeft, (std::vector<int32_t>{7, 8, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(prices->buttonPriceListRight, (std::vector<int32_t>{5, 6, 13}));
  EXPECT_EQ(Warnings(), 0);
}

// Each bad value keeps its default and is one warning naming the source and the key.
TEST_F(RemoteConfigManagerTest, BadValuesAreRefused) {
  struct Case {
    const char* key;
    engine::Json value;
  };
  // A price list is taken whole or not at all: "10,20,x" must not leave 10 and 20 behind. Empty
  // items, a trailing comma, a negative price, a plain number in place of a string and a value
  // beyond 32 bits are refused too.
  const Case cases[] = {
      {"InterFrequency", -5},         {"InterFrequency", "often"},    {"InterStartLevel", 2.5},
      {"RateUsLevel", -1},            {"FireRateIncPrices", "10,20,x"}, {"FireRateIncPrices", ""},
      {"FireRateIncPrices", "10,,20"}, {"FireRateIncPrices", "10,20,"}, {"FireRateIncPrices", "10,-20"},
      {"FireRateIncPrices", 10},      {"BurstIncPrices", "99999999999"},
  };
  for (const Case& c : cases) {
    // The log and the shared price asset carry over from one case to the next, so both are put
    // back before the next manager runs.
    log().Clear();
    prices->buttonPriceListLeft = kLeft;
    prices->buttonPriceListRight = kRight;
    engine::JsonRemoteConfig remote = engine::JsonRemoteConfig::FromValues({{c.key, c.value}}, "remote_config.json");
    Apply(std::move(remote));
    Step();
    EXPECT_EQ(RWManager::interFrequency, 30) << c.key << " " << c.value;
    EXPECT_EQ(RWManager::interStartLevel, 3) << c.key << " " << c.value;
    EXPECT_EQ(game::UIManager::rateUsShowLevel, 2) << c.key << " " << c.value;
    EXPECT_EQ(prices->buttonPriceListLeft, kLeft) << c.value;
    EXPECT_EQ(prices->buttonPriceListRight, kRight) << c.value;
    EXPECT_EQ(Warnings(), 1) << c.key << " " << c.value;
    EXPECT_TRUE(log().ContainsPart(std::string("remote_config.json: \"") + c.key + "\"")) << c.key;
  }
}

// Five prices meet three levels: 5, 6 and 7 are used, 8 and 9 are dropped, and the surplus costs
// one warning rather than the whole list.
TEST_F(RemoteConfigManagerTest, ALongerListFillsTheLevelsThereAre) {
  engine::JsonRemoteConfig remote = engine::JsonRemoteConfig::FromValues({{"BurstIncPrices", "5,6,7,8,9"}});
  Apply(std::move(remote));
  EXPECT_EQ(prices->buttonPriceListRight, (std::vector<int32_t>{5, 6, 7}));
  EXPECT_EQ(Warnings(), 1);
}

TEST_F(RemoteConfigManagerTest, AMalformedFileKeepsEveryDefault) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "citysiege_remote_config_test.json";
  // The object is cut off after a readable value; that 5 must not be used, since the file as a
  // whole does not parse.
  std::ofstream(file) << "{ \"InterFrequency\": 5, ";
  engine::JsonRemoteConfig remote(file);
  Apply(std::move(remote));
  std::filesystem::remove(file);
  EXPECT_EQ(RWManager::interFrequency, 30);
  EXPECT_EQ(Warnings(), 1);
  EXPECT_TRUE(log().ContainsPart("citysiege_remote_config_test.json"));
}

// Unlike a malformed file, an absent one is a normal state and must not warn.
TEST_F(RemoteConfigManagerTest, AMissingFileMeansDefaultsQuietly) {
  engine::JsonRemoteConfig remote(std::filesystem::temp_directory_path() / "citysiege_no_such_remote_config.json");
  Apply(std::move(remote));
  EXPECT_EQ(RWManager::interStartLevel, 3);
  EXPECT_EQ(Warnings(), 0);
}

}  // namespace
