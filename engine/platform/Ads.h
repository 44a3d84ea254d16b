#pragma once
// Ads: the advertising network behind one interface - banners, interstitials and rewarded
// videos, with the network's events. The game's ad manager subscribes to the events before
// it initialises the network; every event arrives on the main thread.
//
// SimulatedAds (the default) shows a visible ad card in the window (and in headless runs,
// where the autoplay player closes it); RecordingAds only records (tests).
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Reflect.h"

namespace engine {

// The network's result of a rewarded video.
enum class AdResult { Failed = 0, Skipped = 1, Finished = 2 };

// One shown ad, as the network reports it for revenue tracking.
struct AdImpression {
  std::string adNetwork;
  std::string adUnit;        // "Banner", "Interstitial", "RewardedVideo"
  std::string instanceName;
  double revenue = 0;        // USD
  std::string precision;
};

class AdsBackend {
 public:
  virtual ~AdsBackend() = default;

  virtual void Initialize(const std::string& appKey) = 0;
  virtual void LoadBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool IsRewardedVideoAvailable() = 0;
  // The end of the video raises onRewardedResult.
  virtual void ShowRewardedVideo() = 0;

  Event<> onInitialized;
  Event<AdResult> onRewardedResult;
  Event<> onInterstitialClosed;
  Event<> onAdLoaded;
  Event<std::string, std::string> onAdFailed;  // (reason, ad unit)
  Event<const AdImpression&> onImpression;
};

class Ads {
 public:
  // The current engine's (EngineServices): the simulated network unless it was given one.
  static AdsBackend& backend();
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::AdResult, "Failed", "Skipped", "Finished");
