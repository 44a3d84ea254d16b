/*
 * Turns the generator data into road objects in the scene. GenerateRoad runs one search after
 * another for bends, collectables and obstacles, and BuildRoad joins the three results by road
 * index and step index. The searches draw from one global random stream, so their order is part of
 * what a seed produces. Built roads collect in _roads over several calls, until OnEnable empties
 * the list; the road objects themselves stay in the scene.
 */
#include "game/tools/LevelGeneratorAIScript.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/road/RoadGenerator.h"

namespace game {

void LevelGeneratorAIScript::Reflect(engine::Reflector& r) { r("levelGeneratorData", levelGeneratorData); }

void LevelGeneratorAIScript::OnEnable() {
  _roads.clear();
  if (LevelGeneratorSO* data = Data()) engine::Random::InitState(static_cast<uint32_t>(data->randomSeed));
}

void LevelGeneratorAIScript::GenerateRoad() {
  LevelGeneratorSO* data = Data();
  if (!data) {
    engine::Log::Warning("LevelGeneratorAIScript on " + name() + ": no level generator data; no road generated");
    return;
  }
  // Each search replaces _geneticAlgorithm, so after GenerateRoad the accessor shows the obstacle
  // search, the last one run.
  auto search = [&](int count) {
    _geneticAlgorithm = std::make_unique<GeneticAlgorithm>(count, kMutationRate, kPopulationSize, kGenerations);
    return _geneticAlgorithm->Start(data->roadLenght, data->numberOfRoadToBeGenerated);
  };
  std::vector<Individual> inds = search(data->curveCount);
  std::vector<Individual> collectables = search(data->collectableCount);
  std::vector<Individual> obstacles = search(data->obstacleCount);
  BuildRoad(inds, collectables, obstacles);
}

namespace {

// A missing road or step counts as empty, so a search that returned nothing leaves plain roads.
// Which of the values 1 to 4 is set makes no difference here, unlike for bends.
bool Placed(const std::vector<Individual>& genes, size_t road, size_t step) {
  if (road >= genes.size() || step >= genes[road].Gen.size()) return false;
  int gene = genes[road].Gen[step];
  return gene >= 1 && gene <= 4;
}

void PlaceCopy(const engine::PrefabRef& templ, const glm::vec3& at, const char* copyName, engine::Transform& road) {
  if (!templ) return;
  engine::GameObject* copy = engine::Instantiate(*templ.get(), at, glm::quat(1, 0, 0, 0), &road);
  if (copy && copyName) copy->SetName(copyName);
}

}  // namespace

void LevelGeneratorAIScript::BuildRoad(const std::vector<Individual>& inds, const std::vector<Individual>& collectables,
                                       const std::vector<Individual>& obstacles) {
  LevelGeneratorSO* data = Data();
  if (!data) return;
  const glm::vec3 origin = transform().position();
  for (size_t r = 0; r < inds.size(); ++r) {
    engine::GameObject* roadObject = engine::GameObject::Create("GeneratedRoad-" + std::to_string(r + 1));
    roadObject->transform().SetPosition(origin);
    auto* road = roadObject->AddComponent<engine::RoadGenerator>();
    road->width = data->roadWidth;
    road->subdivision = kRoadSubdivision;
    road->pointControl = engine::RoadPointControl::Automatic;
    // p accumulates over the steps. With both horizontal and flat step at 10, genes 1, 0 put the
    // points at (10, 0, 10) and (10, 0, 20) from the origin.
    glm::vec3 p = origin;
    const std::vector<int>& bends = inds[r].Gen;
    for (size_t j = 0; j < bends.size(); ++j) {
      switch (bends[j]) {
        case 1: p += glm::vec3(1, 0, 0) * data->horizontalStepCurve; break;
        case 2: p += glm::vec3(-1, 0, 0) * data->horizontalStepCurve; break;
        case 3: p += glm::vec3(0, 1, 0) * data->verticalStepCurve; break;
        case 4: p += glm::vec3(0, -1, 0) * data->verticalStepCurve; break;
        default: break;
      }
      p += glm::vec3(0, 0, 1) * data->flatStep;
      road->CreateNavigationPoint()->transform().SetPosition(p);
      // The finish line stands on the last point but one, so the road runs on behind it: with 40
      // steps at j = 38. Adding 2 to j, not subtracting it from the unsigned size, keeps a road of
      // one step from wrapping round.
      if (j + 2 == bends.size()) PlaceCopy(data->finishlineTemplate, p, nullptr, roadObject->transform());
      if (Placed(obstacles, r, j)) PlaceCopy(data->obstacleTemplate, p, "ObstacleNode", roadObject->transform());
      if (Placed(collectables, r, j)) PlaceCopy(data->collectableTemplate, p, "CollectableNode", roadObject->transform());
    }
    road->RebuildMesh();
    if (auto* renderer = roadObject->GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(data->roadMaterial);
    _roads.emplace_back(road);
  }
}

}  // namespace game
