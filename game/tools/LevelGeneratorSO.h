#pragma once
// LevelGeneratorSO: what the level generator builds - how many roads, how long and wide,
// how bendy, and which templates it places along them.
#include <memory>

#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"

namespace game {

class LevelGeneratorSO : public engine::DataAsset {
  ENGINE_ASSET(LevelGeneratorSO)

 public:
  void Reflect(engine::Reflector& r) override;

  std::shared_ptr<engine::Material> roadMaterial;
  int numberOfRoadToBeGenerated = 1;
  float roadWidth = 10;
  int roadLenght = 40;  // steps (genes) per road
  int randomSeed = 23;
  int curveCount = 4;  // bends per road
  float flatStep = 10;
  float horizontalStepCurve = 10;
  float verticalStepCurve = 0;
  engine::PrefabRef collectableTemplate;
  int collectableCount = 10;
  engine::PrefabRef obstacleTemplate;
  int obstacleCount = 3;
  engine::PrefabRef finishlineTemplate;
};

}  // namespace game
