/*
 * Ties the level generator's settings to the keys they are stored under; a key must match the
 * saved data exactly, the spelling roadLenght included, or the field no longer finds its value.
 */
#include "game/tools/LevelGeneratorSO.h"

namespace game {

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
