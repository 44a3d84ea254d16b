#include "game/tools/LevelGeneratorSO.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ENGINE_REGISTER_ASSET(LevelGeneratorSO);

void LevelGeneratorSO::Reflect(engine::Reflector& r) {
  r("roadMaterial", roadMaterial);
  r("numberOfRoadToBeGenerated", numberOfRoadToBeGenerated);
  r("roadWidth", roadWidth);
  r("roadLenght", roadLenght);
  r("randomSeed", randomSeed);
  r("curveCount", curveCount);
  r("flatStep", flatStep);
  r("horizontalStepCurve", horizontalStepCurve);
  r("verticalStepCurve", verticalStepCurve);
  r("collectableTemplate", collectableTemplate);
  r("collectableCount", collectableCount);
  r("obstacleTemplate", obstacleTemplate);
  r("obstacleCount", obstacleCount);
  r("finishlineTemplate", finishlineTemplate);
}

}  // namespace game
