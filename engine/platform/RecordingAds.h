#pragma once
// An ads backend for tests: records every call, answers availability as told, and raises
// the network's events when the test says so.
#include <string>
#include <vector>

#include "engine/platform/Ads.h"

namespace engine {

class RecordingAds : public AdsBackend {
 public:
  void Initialize(const std::string& appKey) override;
  void LoadBanner() override { calls.push_back("LoadBanner"); }
  void ShowBanner() override { calls.push_back("ShowBanner"); }
  void HideBanner() override { calls.push_back("HideBanner"); }
  bool IsInterstitialReady() override { return interstitialReady; }
  void ShowInterstitial() override { calls.push_back("ShowInterstitial"); }
  bool IsRewardedVideoAvailable() override { return rewardedAvailable; }
  void ShowRewardedVideo() override { calls.push_back("ShowRewardedVideo"); }

  // The video on screen ends with result.
  void EndRewarded(AdResult result) { onRewardedResult.Invoke(result); }
  void CloseInterstitial() { onInterstitialClosed.Invoke(); }
  int Count(const std::string& call) const;

  bool interstitialReady = true;
  bool rewardedAvailable = true;
  std::vector<std::string> calls;  // "Initialize <key>", "ShowRewardedVideo"...
};

}  // namespace engine
