/*
 * Tests the genetic search that lays out roads as lists of genes, where 0 is a straight step and
 * any other value a bend. The small operations are pinned first: scoring, picking the best,
 * crossover, mutation and the making of new individuals. A full run then goes through them
 * together, from a random population over five bred generations to the best roads. The random
 * draws come from the engine's shared generator, so tests that need repeatable results seed it
 * right before use.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "game/tools/GeneticAlgorithm.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::GeneticAlgorithm;
using game::Individual;

// Builds a mostly straight road: the pairs are position and value, and the positions not named
// stay 0.
std::vector<int> Genes(int length, std::initializer_list<std::pair<int, int>> nonZero) {
  std::vector<int> genes(static_cast<size_t>(length), 0);
  for (auto [at, value] : nonZero) genes[static_cast<size_t>(at)] = value;
  return genes;
}

int CountNonZero(const Individual& ind) {
  return static_cast<int>(std::count_if(ind.Gen.begin(), ind.Gen.end(), [](int g) { return g != 0; }));
}

// The generator it draws from is an engine's.
class GeneticAlgorithmTest : public testing_support::EngineFixture {};

TEST_F(GeneticAlgorithmTest, ScoreRewardsLeadingStraightStepsAndRejectsWrongCounts) {
  struct Case {
    const char* what;
    std::vector<int> genes;
    int curves;
    int score;
  };
  // The first straight step earns 2 and each further leading one earns one more, until the first
  // bend: 30 of them give 2 + ... + 31 = 495. A first gene that is not 0, or a number of bends
  // other than the one asked for, gives -99 whatever the rest looks like.
  const Case cases[] = {
      {"first bend at step 30 of 40: 2 + ... + 31", Genes(40, {{30, 1}, {31, 2}, {35, 3}, {39, 4}}), 4, 495},
      {"one leading straight step", Genes(40, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}), 4, 2},
      {"zeros after the first bend add nothing", Genes(10, {{2, 4}}), 1, 2 + 3},
      {"first gene not straight", Genes(40, {{0, 1}, {31, 2}, {35, 3}, {39, 4}}), 4, -99},
      {"one bend too many", Genes(40, {{30, 1}, {31, 2}, {33, 2}, {35, 3}, {39, 4}}), 4, -99},
      {"one bend too few", Genes(40, {{30, 1}, {35, 3}, {39, 4}}), 4, -99},
      {"no bend asked, none there", Genes(5, {}), 0, 2 + 3 + 4 + 5 + 6},
  };
  for (const Case& c : cases) {
    GeneticAlgorithm ga(c.curves, 0.01f, 100, 5);
    EXPECT_EQ(ga.GetScore(Individual(c.genes)), c.score) << c.what;
  }
}

TEST_F(GeneticAlgorithmTest, BestIsTheFirstWithTheHighestScoreOrTheFirstOfAllInvalid) {
  GeneticAlgorithm ga(1, 0.01f, 100, 5);
  const Individual invalidA(Genes(6, {{0, 1}})), invalidB(Genes(6, {{1, 1}, {2, 1}}));
  // The names are the scores: one leading straight step gives 2, three give 2 + 3 + 4 = 9. With
  // one bend asked for, invalidA fails on its first gene and invalidB on its two bends.
  const Individual two(Genes(6, {{1, 2}})), nine(Genes(6, {{3, 3}})), nineAgain(Genes(6, {{3, 4}}));
  struct Case {
    const char* what;
    std::vector<Individual> list;
    const Individual* best;
  };
  const Case cases[] = {
      {"highest wins", {two, invalidA, nine}, &nine},
      {"ties go to the first", {invalidA, nine, two, nineAgain}, &nine},
      {"all invalid: the first", {invalidB, invalidA}, &invalidB},
  };
  for (const Case& c : cases) EXPECT_EQ(ga.GetBest(c.list).Gen, c.best->Gen) << c.what;

  std::vector<Individual> list{two, invalidA, nine, nineAgain};
  // This overload changes the list it is given: the chosen ones are removed, so the caller keeps
  // only the rest.
  std::vector<Individual> best = ga.GetBest(list, 3);
  ASSERT_EQ(best.size(), 3u);
  EXPECT_EQ(best[0].Gen, nine.Gen);
  EXPECT_EQ(best[1].Gen, nineAgain.Gen);
  EXPECT_EQ(best[2].Gen, two.Gen);
  ASSERT_EQ(list.size(), 1u);  // taken out as they were chosen
  EXPECT_EQ(list[0].Gen, invalidA.Gen);
}

TEST_F(GeneticAlgorithmTest, CrossoverTakesTheFirstHalfFromTheFirstParent) {
  // With five genes the half rounds down: two come from the first parent and three from the
  // second, each gene keeping its position.
  Individual first({1, 2, 3, 4, 5}), second({6, 7, 8, 9, 0});
  EXPECT_EQ(GeneticAlgorithm::Crossover(first, second).Gen, (std::vector<int>{1, 2, 8, 9, 0}));
  EXPECT_EQ(GeneticAlgorithm::Crossover(second, first).Gen, (std::vector<int>{6, 7, 3, 4, 5}));
  Individual evenA({1, 1, 1, 1}), evenB({2, 2, 2, 2});
  EXPECT_EQ(GeneticAlgorithm::Crossover(evenA, evenB).Gen, (std::vector<int>{1, 1, 2, 2}));
}

TEST_F(GeneticAlgorithmTest, MutationSwapsTheGenesAtTwoRandomPositions) {
  const std::vector<int> genes{0, 1, 2, 3, 4, 5, 6, 7};
  for (uint32_t seed : {1u, 2u, 3u, 99u}) {
    engine::Random::InitState(seed);
    // Draws the two positions just as Mutation should, then reseeds so that Mutation draws the
    // same ones. An extra draw, or another range, inside Mutation would break the match. If both
    // positions are equal, the genes stay as they are.
    int i = engine::Random::Range(0, 8), j = engine::Random::Range(0, 8);
    std::vector<int> expected = genes;
    std::swap(expected[static_cast<size_t>(i)], expected[static_cast<size_t>(j)]);
    engine::Random::InitState(seed);
    Individual ind(genes);
    GeneticAlgorithm::Mutation(ind);
    EXPECT_EQ(ind.Gen, expected) << "seed " << seed;
  }
}

TEST_F(GeneticAlgorithmTest, NewIndividualsHaveTheAskedNumberOfSomethingOrNoneWhenTooShort) {
  engine::Random::InitState(5);
  GeneticAlgorithm ga(4, 0.01f, 100, 5);
  for (int n = 0; n < 20; ++n) {
    auto ind = ga.GenerateIndividual(12);
    ASSERT_TRUE(ind);
    EXPECT_EQ(ind->Gen.size(), 12u);
    EXPECT_EQ(CountNonZero(*ind), 4);
    for (int g : ind->Gen) EXPECT_TRUE(g >= 0 && g <= 4);
  }
  // Three genes cannot hold four bends, so there is no individual, and Start returns an empty list
  // instead of searching.
  EXPECT_FALSE(ga.GenerateIndividual(3));
  EXPECT_TRUE(ga.Start(3, 1).empty());
}

TEST_F(GeneticAlgorithmTest, SeededRunGivesTheSameValidBestRoads) {
  // The expected road below depends on the exact sequence of random draws, so a change to their
  // number or order anywhere in the search changes it, even if the search is still sound.
  engine::Random::InitState(23);
  GeneticAlgorithm ga(4, 0.01f, 100, 5);
  std::vector<Individual> best = ga.Start(40, 2);
  ASSERT_EQ(best.size(), 2u);
  EXPECT_EQ(ga.generations().size(), 6u);  // the first and five bred
  for (const auto& generation : ga.generations()) EXPECT_EQ(generation.Population.size(), 100u);
  for (const Individual& ind : best) {
    EXPECT_EQ(ind.Gen.size(), 40u);
    EXPECT_EQ(ind.Gen[0], 0);
    EXPECT_EQ(CountNonZero(ind), 4);
  }
  // The best road has 24 straight steps before its first bend, worth 2 + ... + 25 = 324.
  EXPECT_GE(ga.GetScore(best[0]), ga.GetScore(best[1]));
  // The first bend at step 24: the search pushes bends toward the end.
  EXPECT_EQ(best[0].Gen, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                           0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 3, 1, 0, 0, 0, 0, 2}));

  // The same seed must give the same run in a new object; the second-best road is compared, as the
  // first is already fixed above.
  engine::Random::InitState(23);
  GeneticAlgorithm again(4, 0.01f, 100, 5);
  EXPECT_EQ(again.Start(40, 2)[1].Gen, best[1].Gen);
}

}  // namespace
