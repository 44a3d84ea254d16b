#pragma once
// RoadPathLimiter: on a level built along a generated road, keeps its object within
// `border` of the road's centre line, measured across the road. The runner still moves
// straight ahead; where the road bends, the limit carries it sideways with the road.
// The road is the first one of the loaded scenes; without one the limiter does nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace engine {
class RoadGenerator;
}

namespace game {

class RoadPathLimiter : public engine::Behaviour {
  ENGINE_COMPONENT(RoadPathLimiter)

 public:
  void Reflect(engine::Reflector& r) override { r("border", border); }
  void Awake() override;
  void Update() override { CalculateBorder(); }
  void CalculateBorder();

  // How far across the road a world point lies from its centre line (positive to the
  // right), and the centre-line point beside it; 0 and the point itself without a road.
  float OffsetFromCentre(const glm::vec3& world, glm::vec3* centre = nullptr) const;

  float border = 4;  // world units either side of the centre line

 private:
  engine::Ref<engine::RoadGenerator> _road;
};

}  // namespace game
