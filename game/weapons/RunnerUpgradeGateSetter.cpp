/*
 * Fills a row's two positions with randomly drawn gates and hides the rest. Drawing removes a gate
 * from runnerGates, so afterwards the list holds just the hidden ones.
 */
#include "game/weapons/RunnerUpgradeGateSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

namespace {

engine::Ref<engine::Transform> TakeRandom(std::vector<engine::Ref<engine::Transform>>& gates) {
  // The index relies on Range leaving out its upper bound.
  int i = engine::Random::Range(0, static_cast<int>(gates.size()));
  engine::Ref<engine::Transform> picked = gates[static_cast<size_t>(i)];
  // Removal keeps the second draw from returning the same gate.
  gates.erase(gates.begin() + i);
  return picked;
}

}  // namespace

void RunnerUpgradeGateSetter::SetGatePositiions() {
  if (runnerGates.size() < 2) {
    engine::Log::Error("RunnerUpgradeGateSetter on \"" + name() + "\" needs at least two gates", this);
    return;
  }
  const glm::vec3 slots[] = {{-2.35f, 0.5f, 0}, {2.45f, 0.5f, 0}};
  for (const glm::vec3& slot : slots) {
    if (auto gate = TakeRandom(runnerGates)) gate->SetLocalPosition(slot);
  }
  for (auto& gate : runnerGates)
    if (gate) gate->gameObject().SetActive(false);
}

}  // namespace game
