/*
 * Clamps world x on each Update and writes the position back only if the clamp changed it; with
 * border 4, x = 5.2 becomes 4.
 */
#include "game/runner/StraightPathLimiterXAxis.h"


namespace game {

void StraightPathLimiterXAxis::CalculateBorder() {
  glm::vec3 p = transform().position();
  if (p.x >= absoluteBorderX) p.x = absoluteBorderX;
  if (p.x <= -absoluteBorderX) p.x = -absoluteBorderX;
  if (p != transform().position()) transform().SetPosition(p);
}

}  // namespace game
