#pragma once
// ControllerAdAnalytics: forwards every ad impression, with its revenue, to analytics as
// "ad_impression" and "custom_ad_impression". One instance is kept for the run.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SessionState.h"
#include "engine/platform/Ads.h"

namespace game {

class ControllerAdAnalytics : public engine::Behaviour {
  ENGINE_COMPONENT(ControllerAdAnalytics)

 public:
  void Awake() override;
  void OnDestroy() override;

  // The ad-mediation platform's name, sent with every impression.
  static constexpr const char* kAdPlatform = "SimulatedMediation";
  static ControllerAdAnalytics* instance() { return instance_->get(); }

 private:
  static void OnImpressionTrackedEvent(const engine::AdImpression& impressionData);

  static inline engine::SessionValue<engine::Ref<ControllerAdAnalytics>> instance_;
  int impressionId_ = 0;
};

}  // namespace game
