#pragma once
// LevelGeneratorAIScript: lays out runner roads at authoring time. Three genetic searches
// choose which steps bend and which carry a collectable or an obstacle; the roads are then
// built as chains of navigation points of the road kit, with copies of the templates on
// them. Enabling the component reseeds the global random generator, so a fresh run repeats.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "game/tools/GeneticAlgorithm.h"
#include "game/tools/LevelGeneratorSO.h"

namespace engine {
class RoadGenerator;
}

namespace game {

class LevelGeneratorAIScript : public engine::Behaviour {
  ENGINE_COMPONENT(LevelGeneratorAIScript)

 public:
  static constexpr float kMutationRate = 0.01f;
  static constexpr int kPopulationSize = 100;
  static constexpr int kGenerations = 5;
  static constexpr int kRoadSubdivision = 25;

  void Reflect(engine::Reflector& r) override;
  void OnEnable() override;

  void GenerateRoad();
  void BuildRoad(const std::vector<Individual>& inds, const std::vector<Individual>& collectables,
                 const std::vector<Individual>& obstacles);

  const std::vector<engine::Ref<engine::RoadGenerator>>& roads() const { return _roads; }
  const GeneticAlgorithm* geneticAlgorithm() const { return _geneticAlgorithm.get(); }

  engine::AssetRef<LevelGeneratorSO> levelGeneratorData;

 private:
  LevelGeneratorSO* Data() const { return levelGeneratorData.get(); }

  std::unique_ptr<GeneticAlgorithm> _geneticAlgorithm;
  std::vector<engine::Ref<engine::RoadGenerator>> _roads;
};

}  // namespace game
