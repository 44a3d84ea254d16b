#pragma once
// RunnerUpgradeGateSetter: one gate row. Two of the candidate gates, picked at random,
// stand side by side; the others are hidden.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace game {

class RunnerUpgradeGateSetter : public engine::Behaviour {
  ENGINE_COMPONENT(RunnerUpgradeGateSetter)

 public:
  void Reflect(engine::Reflector& r) override { r("runnerGates", runnerGates); }
  void Awake() override { SetGatePositiions(); }
  void SetGatePositiions();

  std::vector<engine::Ref<engine::Transform>> runnerGates;
};

}  // namespace game
