#pragma once
// StraightPathLimiterXAxis: keeps its object within world x of +-absoluteBorderX.
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace game {

class StraightPathLimiterXAxis : public engine::Behaviour {
  ENGINE_COMPONENT(StraightPathLimiterXAxis)

 public:
  void Reflect(engine::Reflector& r) override { r("absoluteBorderX", absoluteBorderX); }
  void Update() override { CalculateBorder(); }
  void CalculateBorder();

  float AbsoluteBorderX() const { return absoluteBorderX; }
  void SetAbsoluteBorderX(float border) { absoluteBorderX = border; }

 protected:
  float absoluteBorderX = 4;  // world units either side of x = 0
};

}  // namespace game
