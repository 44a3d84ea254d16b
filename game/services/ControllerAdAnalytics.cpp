/*
 * Reports ad revenue to analytics for the whole run. The first instance to wake claims the
 * session-wide slot and survives scene loads, while a later one switches its object off and
 * destroys it. Awake subscribes a static handler to the ad backend's impressions, OnDestroy takes
 * that subscription back by its id, and the handler turns an impression into analytics events.
 */
#include "game/services/ControllerAdAnalytics.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"

namespace game {

void ControllerAdAnalytics::Awake() {
  if (!*instance_) {
    instance_->Reset(this);
    engine::DontDestroyOnLoad(gameObject());
  } else {
    gameObject().SetActive(false);
    engine::Object::Destroy(&gameObject());
  }
  // A failed check is only logged; the impression handler is subscribed either way.
  engine::Analytics::backend().CheckDependencies([](int status) {
    if (status != 0) engine::Log::Error("Could not resolve all analytics dependencies: " + std::to_string(status));
  });
  impressionId_ = engine::Ads::backend().onImpression.Add(&ControllerAdAnalytics::OnImpressionTrackedEvent);
}

void ControllerAdAnalytics::OnDestroy() { engine::Ads::backend().onImpression.Remove(impressionId_); }

void ControllerAdAnalytics::OnImpressionTrackedEvent(const engine::AdImpression& impressionData) {
  engine::Json params = engine::Json::object();
  params["ad_platform"] = kAdPlatform;
  params["ad_source"] = impressionData.adNetwork;
  params["ad_unit_name"] = impressionData.adUnit;
  params["ad_format"] = impressionData.instanceName;
  // Revenue goes out unconverted beside a fixed currency, so the backend has to supply it in US
  // dollars.
  params["value"] = impressionData.revenue;
  params["currency"] = "USD";
  params["precision"] = impressionData.precision;
  engine::Analytics::backend().Log(engine::AnalyticsEvent{"ad_impression", params, -1});
  engine::Analytics::backend().Log(engine::AnalyticsEvent{"custom_ad_impression", params, -1});
}

}  // namespace game
