#pragma once
// The small genetic search of the level generator. An individual is one road: a gene per
// step, 0 for nothing and 1 to 4 for something (a bend, a collectable, an obstacle). The
// score favours individuals with exactly the asked number of non-zero genes and as many
// plain steps as possible before the first of them. Every random draw comes from the
// engine's global generator, so a seed gives the same result.
#include <optional>
#include <vector>

namespace game {

class Individual {
 public:
  Individual() = default;
  explicit Individual(std::vector<int> gen) : Gen(std::move(gen)) {}

  std::vector<int> Gen;
};

class Generation {
 public:
  void AddIndividual(const Individual& ind) { Population.push_back(ind); }

  std::vector<Individual> Population;
};

class GeneticAlgorithm {
 public:
  static constexpr int kParents = 72;         // picked by tournament from each generation
  static constexpr int kTournamentSize = 10;  // individuals drawn per pick
  static constexpr int kBredSize = 100;       // parents plus children

  GeneticAlgorithm(int curveNumber, float mutationRate, int populationSize, int generationNumber);

  // The numberOfIndividuals best of the last generation, best first; none when roadDistance
  // is shorter than the number of non-zero genes asked for.
  std::vector<Individual> Start(int roadDistance, int numberOfIndividuals);

  std::optional<Individual> GenerateIndividual(int roadDistance) const;
  std::vector<Individual> Tournament(const Generation& generation) const;
  std::vector<Individual> Mate(const std::vector<Individual>& parents) const;
  static Individual Crossover(const Individual& first, const Individual& second);
  static void Mutation(Individual& ind);
  int GetScore(const Individual& ind) const;
  // The first individual with the highest score (the first of the list when all score the same).
  const Individual& GetBest(const std::vector<Individual>& list) const;
  // The best n, best first, each taken out of `list` before the next is chosen.
  std::vector<Individual> GetBest(std::vector<Individual>& list, int n) const;

  const std::vector<Generation>& generations() const { return _generations; }

  static constexpr int kInvalidScore = -99;

 private:
  float _mRate;
  int _popSize;
  int _genNo;
  std::vector<Generation> _generations;
  int _curveNumber;
};

}  // namespace game
