/*
 * Checks the random helpers, the list and text helpers and the marble bag. The random ones share
 * the engine's generator, which a test seeds when it needs repeatable draws. Where a result is
 * left to chance, the tests check bounds that hold for every draw, or compare counts over many
 * draws with a wide margin.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Random.h"
#include "game/framework/EnumerableExtensions.h"
#include "game/framework/MarbleBag.h"
#include "game/framework/RandomExtensions.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::EnumerableExtensions;
using game::RandomExtensions;

// The generator it draws from is an engine's.
class RandomExtensionsTest : public testing_support::EngineFixture {};

// The sizes count entries, not different names: two of the male names stand in their list twice
// and must stay so.
TEST_F(RandomExtensionsTest, TheNameListsAreTheGamesOwn) {
  const auto& male = RandomExtensions::MaleNames();
  const auto& female = RandomExtensions::FemaleNames();
  const auto& towns = RandomExtensions::TownNames();
  ASSERT_EQ(male.size(), 77u);
  ASSERT_EQ(female.size(), 140u);
  ASSERT_EQ(towns.size(), 126u);
  EXPECT_EQ(male.front(), "Gabe");
  EXPECT_EQ(male.back(), "Jason");
  EXPECT_EQ(std::count(male.begin(), male.end(), "Chris"), 2);
  EXPECT_EQ(std::count(male.begin(), male.end(), "Alex"), 2);
  EXPECT_EQ(female.front(), "Emma");
  EXPECT_EQ(female.back(), "Paige");
  EXPECT_EQ(towns.front(), "Alabama");
  EXPECT_EQ(towns[11], "House");
  EXPECT_EQ(towns.back(), "New Clayton");
}

TEST_F(RandomExtensionsTest, NamesComeFromTheChosenListWithAnOptionalInitial) {
  engine::Random::InitState(7);
  const auto& male = RandomExtensions::MaleNames();
  const auto& female = RandomExtensions::FemaleNames();
  for (int i = 0; i < 50; ++i) {
    // The first argument picks the list, true for male and false for female.
    std::string m = RandomExtensions::GetRandomName(true, false);
    EXPECT_NE(std::find(male.begin(), male.end(), m), male.end()) << m;
    std::string f = RandomExtensions::GetRandomName(false, false);
    EXPECT_NE(std::find(female.begin(), female.end(), f), female.end()) << f;
    std::string s = RandomExtensions::GetRandomName(false, true, true);
    // The shortest result is one letter, a space, the initial and a full stop. The check must end
    // the test on a shorter string, because the unsigned index size() - 3 would wrap round below
    // three characters.
    ASSERT_GE(s.size(), 4u);
    EXPECT_EQ(s.substr(s.size() - 3, 1), " ");
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(s[s.size() - 2]))) << s;
    EXPECT_EQ(s.back(), '.');
  }
  const auto& towns = RandomExtensions::TownNames();
  EXPECT_NE(std::find(towns.begin(), towns.end(), RandomExtensions::GetRandomCityName()), towns.end());
}

TEST_F(RandomExtensionsTest, TestChanceAtTheEnds) {
  // The ends of the range must hold on every draw, not just nearly always, so each is tried many
  // times.
  for (int i = 0; i < 200; ++i) {
    EXPECT_TRUE(RandomExtensions::TestChance(100));
    EXPECT_FALSE(RandomExtensions::TestChance(0));
    EXPECT_TRUE(RandomExtensions::TestChance(1, 1));
  }
}

TEST_F(RandomExtensionsTest, DirectionsAreUnitAndPointsStayInTheirBox) {
  for (int i = 0; i < 100; ++i) {
    glm::vec3 d = RandomExtensions::GetRandomDir();
    EXPECT_NEAR(glm::length(d), 1, 1e-4f);
    EXPECT_EQ(d.z, 0);
    glm::vec3 xz = RandomExtensions::GetRandomDirXZ();
    EXPECT_NEAR(glm::length(xz), 1, 1e-4f);
    EXPECT_EQ(xz.y, 0);
    glm::vec3 p = RandomExtensions::GetRandomPositionInLine({0, 5, -1}, {2, 6, 1});
    EXPECT_TRUE(p.x >= 0 && p.x <= 2 && p.y >= 5 && p.y <= 6 && p.z >= -1 && p.z <= 1);
    // The corners have z = 9 but the point comes back with z = 0: only x and y are taken from the
    // rectangle.
    glm::vec3 r = RandomExtensions::GetRandomPositionWithinRectangle({-1, -1, 9}, {1, 1, 9});
    EXPECT_TRUE(r.x >= -1 && r.x <= 1 && r.y >= -1 && r.y <= 1);
    EXPECT_EQ(r.z, 0);
    glm::vec4 c = RandomExtensions::GetRandomColor();
    EXPECT_EQ(c.a, 1);
  }
}

TEST_F(RandomExtensionsTest, WeightedPicksFollowTheWeights) {
  std::vector<std::string> items{"never", "rare", "often"};
  std::map<std::string, int> seen;
  // The fourth weight has no item and must be ignored. The other weights are 0, 1 and 3, so about
  // 500 draws give the second item and 1500 the third; asking for more than twice as many leaves
  // room for chance.
  for (int i = 0; i < 2000; ++i) seen[RandomExtensions::GetWeightedRandomItem(items, {0, 1, 3, 99})]++;
  EXPECT_EQ(seen["never"], 0);
  EXPECT_GT(seen["often"], seen["rare"] * 2);
  // With no weight above zero there is nothing to choose by, and the first item is returned. Fewer
  // weights than items is an error.
  EXPECT_EQ(RandomExtensions::GetWeightedRandomItem(items, {0, 0, 0}), "never");
  EXPECT_THROW(RandomExtensions::GetWeightedRandomItem(items, {1}), std::invalid_argument);
}

// The generator it draws from is an engine's.
class EnumerableExtensionsTest : public testing_support::EngineFixture {};

TEST_F(EnumerableExtensionsTest, ShuffleKeepsTheItemsAndHasAThousandOrdersAtMost) {
  // Ten items have 3628800 orders, so 3000 free shuffles would nearly all differ. Staying within
  // 1000 shows that the shuffle itself picks from a limited set of orders, and the lower bound
  // catches one that hardly varies.
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 3000; ++i) {
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EnumerableExtensions::Shuffle(list);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    orders.insert(list);
  }
  EXPECT_LE(orders.size(), 1000u);
  EXPECT_GT(orders.size(), 100u);
  std::array<int, 3> array{1, 2, 3};
  EnumerableExtensions::Shuffle(array);
  EXPECT_EQ(array[0] + array[1] + array[2], 6);
}

TEST_F(EnumerableExtensionsTest, TheSameSeedGivesTheSameShuffle) {
  auto shuffled = [](uint32_t seed) {
    // Seeding restarts the shared generator, so the two calls match only if the shuffle draws all
    // its chance from it.
    engine::Random::InitState(seed);
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    EnumerableExtensions::Shuffle(list);
    return list;
  };
  EXPECT_EQ(shuffled(42), shuffled(42));
}

TEST_F(EnumerableExtensionsTest, RandomItemsAndTheEmptyCases) {
  std::vector<int> list{4, 5};
  int item = EnumerableExtensions::RandomItem(list);
  EXPECT_TRUE(item == 4 || item == 5);
  int array[] = {9};
  EXPECT_EQ(EnumerableExtensions::RandomItem(array), 9);
  try {
    EnumerableExtensions::RandomItem(std::vector<int>{});
    // Ends the test if no exception came; an exception of another type is not caught here and
    // fails the test too.
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Cannot select a random item from an empty list");
  }
  try {
    EnumerableExtensions::RandomItem(std::array<int, 0>{});
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Cannot select a random item from an empty array");
  }
}

TEST_F(EnumerableExtensionsTest, SplitKeepsEmptyPieces) {
  using V = std::vector<std::string>;
  // There is always one piece more than there are separators: three commas give four pieces, and a
  // comma at either end gives an empty piece there.
  EXPECT_EQ(EnumerableExtensions::SplitString("a,b,,c", ","), (V{"a", "b", "", "c"}));
  EXPECT_EQ(EnumerableExtensions::SplitString(",a,", ","), (V{"", "a", ""}));
  EXPECT_EQ(EnumerableExtensions::SplitString("1::2", "::"), (V{"1", "2"}));
  EXPECT_EQ(EnumerableExtensions::SplitString("", ","), (V{""}));
  EXPECT_EQ(EnumerableExtensions::SplitString("abc", ""), (V{"abc"}));
}

TEST_F(EnumerableExtensionsTest, ParsingFallsBackToTheDefault) {
  struct Case {
    const char* text;
    float f;
    int i;
  } cases[] = {{"12", 12, 12},      {" 7 ", 7, 7},      {"-3", -3, -3},     {"+4", 4, 4},
               {"2.5", 2.5f, -1},   {"1,5", -1, -1},    {"", -1, -1},       {"abc", -1, -1},
               {"3x", -1, -1},      {"99999999999", 99999999999.0f, -1}};
  // The default is -1 when none is given. Spaces around a number are accepted, but a decimal comma
  // or trailing letters reject the whole text. The last number is too large for an int and falls
  // back, while the float can hold it roughly.
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(EnumerableExtensions::Parse_Float(c.text), c.f) << c.text;
    EXPECT_EQ(EnumerableExtensions::Parse_Int(c.text), c.i) << c.text;
  }
  EXPECT_EQ(EnumerableExtensions::Parse_Int("x", 5), 5);
}

// The generator it draws from is an engine's.
class MarbleBagTest : public testing_support::EngineFixture {};

TEST_F(MarbleBagTest, DrawsEachItemOnceFromTheCallersList) {
  std::vector<std::string> marbles{"a", "b", "c"};
  game::MarbleBag<std::string> bag(marbles);
  std::set<std::string> drawn;
  // Three draws give three different items only if none repeats. The bag takes them out of the
  // caller's own vector, which ends up empty, so a list that is needed later must be copied first.
  for (int i = 0; i < 3; ++i) drawn.insert(bag.PickRandom());
  EXPECT_EQ(drawn, (std::set<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(marbles.empty());
  EXPECT_EQ(bag.PickRandom(), "");
}

}  // namespace
