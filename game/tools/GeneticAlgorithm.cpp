/*
 * Evolves lists of genes in which 0 is an empty step and a nonzero value a curve. Start scores a
 * random first generation, then repeatedly draws parents by tournament, breeds them and keeps the
 * best as the next generation, each step working on the last one stored. Fitness comes from
 * GetScore alone, which the selection steps reach through GetBest. Genes in a run share one
 * length, which crossover relies on.
 */
#include "game/tools/GeneticAlgorithm.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/framework/EnumerableExtensions.h"

namespace game {

GeneticAlgorithm::GeneticAlgorithm(int curveNumber, float mutationRate, int populationSize, int generationNumber)
    : _mRate(mutationRate), _popSize(populationSize), _genNo(generationNumber), _curveNumber(curveNumber) {}

std::vector<Individual> GeneticAlgorithm::Start(int roadDistance, int numberOfIndividuals) {
  _generations.clear();
  Generation first;
  for (int i = 0; i < _popSize; ++i) {
    // One failed individual ends the run with an empty result, which callers must handle.
    std::optional<Individual> ind = GenerateIndividual(roadDistance);
    if (!ind) return {};
    first.AddIndividual(*ind);
  }
  if (first.Population.empty()) return {};
  _generations.push_back(std::move(first));
  for (int g = 0; g < _genNo; ++g) {
    std::vector<Individual> bred = Mate(Tournament(_generations.back()));
    Generation next;
    for (Individual& ind : GetBest(bred, kBredSize)) next.AddIndividual(ind);
    _generations.push_back(std::move(next));
  }
  std::vector<Individual> last = _generations.back().Population;
  return GetBest(last, numberOfIndividuals);
}

std::optional<Individual> GeneticAlgorithm::GenerateIndividual(int roadDistance) const {
  if (roadDistance < _curveNumber) return std::nullopt;
  std::vector<int> genes(static_cast<size_t>(roadDistance), 0);
  // The upper bound is exclusive, as the index draws below also need, so curves are 1 to 4. They
  // fill the front first and the shuffle then spreads them.
  for (int i = 0; i < _curveNumber; ++i) genes[static_cast<size_t>(i)] = engine::Random::Range(1, 5);
  EnumerableExtensions::Shuffle(genes);
  return Individual(std::move(genes));
}

std::vector<Individual> GeneticAlgorithm::Tournament(const Generation& generation) const {
  const auto& population = generation.Population;
  std::vector<Individual> parents;
  parents.reserve(kParents);
  std::vector<Individual> drawn;
  for (int pick = 0; pick < kParents; ++pick) {
    drawn.clear();
    for (int d = 0; d < kTournamentSize; ++d)
      drawn.push_back(population[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(population.size())))]);
    parents.push_back(GetBest(drawn));
  }
  return parents;
}

std::vector<Individual> GeneticAlgorithm::Mate(const std::vector<Individual>& parents) const {
  // Parents enter the pool unchanged, so a good one can outlive its children.
  std::vector<Individual> bred = parents;
  const int count = static_cast<int>(parents.size());
  while (static_cast<int>(bred.size()) < kBredSize) {
    const Individual& a = parents[static_cast<size_t>(engine::Random::Range(0, count))];
    const Individual& b = parents[static_cast<size_t>(engine::Random::Range(0, count))];
    Individual child = Crossover(a, b);
    if (engine::Random::value() < _mRate) Mutation(child);
    bred.push_back(std::move(child));
  }
  return bred;
}

Individual GeneticAlgorithm::Crossover(const Individual& first, const Individual& second) {
  const size_t length = first.Gen.size();
  std::vector<int> genes(length);
  // Can change the number of curves: with two wanted, [0,0,3,1] and [0,2,0,4] give [0,0,0,4],
  // which GetScore rejects.
  for (size_t i = 0; i < length; ++i) genes[i] = i < length / 2 ? first.Gen[i] : second.Gen[i];
  return Individual(std::move(genes));
}

void GeneticAlgorithm::Mutation(Individual& ind) {
  const int length = static_cast<int>(ind.Gen.size());
  if (length == 0) return;
  int i = engine::Random::Range(0, length);
  int j = engine::Random::Range(0, length);
  // A swap keeps the curve count but may move a curve to the front, making the individual invalid.
  std::swap(ind.Gen[static_cast<size_t>(i)], ind.Gen[static_cast<size_t>(j)]);
}

// Rewards a late first curve; zeros after it add nothing. With one curve wanted, [0,0,0,3] scores
// 2+3+4 = 9 and [0,3,0,0] scores 2.
int GeneticAlgorithm::GetScore(const Individual& ind) const {
  if (ind.Gen.empty() || ind.Gen[0] != 0) return kInvalidScore;
  int score = 0, count = 0, leadingZeros = 0;
  for (int gene : ind.Gen) {
    if (gene != 0) {
      if (++count > _curveNumber) return kInvalidScore;
    } else if (count == 0) {
      ++leadingZeros;
      score += leadingZeros + 1;
    }
  }
  return count == _curveNumber ? score : kInvalidScore;
}

// Needs a non-empty list. Ties go to the earliest entry, and an invalid individual still wins if
// nothing scores higher.
const Individual& GeneticAlgorithm::GetBest(const std::vector<Individual>& list) const {
  size_t best = 0;
  int bestScore = list.empty() ? 0 : GetScore(list[0]);
  for (size_t i = 1; i < list.size(); ++i) {
    int score = GetScore(list[i]);
    if (score > bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return list[best];
}

std::vector<Individual> GeneticAlgorithm::GetBest(std::vector<Individual>& list, int n) const {
  std::vector<Individual> best;
  for (int i = 0; i < n && !list.empty(); ++i) {
    const Individual& pick = GetBest(list);
    // Copied before the erase, since pick refers into the list being shrunk.
    best.push_back(pick);
    list.erase(list.begin() + (&pick - list.data()));
  }
  return best;
}

}  // namespace game
