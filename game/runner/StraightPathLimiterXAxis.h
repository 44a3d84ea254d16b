#pragma once
// StraightPathLimiterXAxis: keeps its object within world x of +-absoluteBorderX.
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace game {

class StraightPathLimiterXAxis : public engine::Behaviour {
  ENGINE_COMPONENT(StraightPathLimiterXAxis)

 public:
  // 0 or less would pin the runner to nothing; past 1e6 m the check means no limit at all.
  void Reflect(engine::Reflector& r) override {
    r("absoluteBorderX", absoluteBorderX);
    r.Within("absoluteBorderX", absoluteBorderX, 0.01f, 1e6f);
  }
  void Update() override { CalculateBorder(); }
  void CalculateBorder();

  float AbsoluteBorderX() const { return absoluteBorderX; }
  void SetAbsoluteBorderX(float border) { absoluteBorderX = border; }

 protected:
  float absoluteBorderX = 4;  // world units either side of x = 0
};

}  // namespace game
