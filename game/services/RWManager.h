#pragma once
// RWManager: everything to do with ads goes through here, so the rest of the game never
// talks to the network. It wakes the network up once analytics is running, puts the banner
// up when the game is ready, rations interstitials (not too early in the game, not too
// often, never when ads are switched off) and broadcasts each rewarded result together with
// what it was asked for: every listener checks that purpose and ignores the others'.
//
// "IsAdsEnable" in the store is the paid-for switch: at 1 there are no ads at all, and a
// rewarded request is simply granted.
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "engine/core/SessionState.h"
#include "engine/core/Singleton.h"
#include "engine/platform/Ads.h"
#include "game/services/RewardType.h"

namespace game {

class RWManager : public engine::Singleton<RWManager> {
  ENGINE_COMPONENT(RWManager)

 public:
  void Reflect(engine::Reflector& r) override { r("appKey", appKey); }
  void Start() override;
  void OnDestroy() override;

  // Plays a rewarded video for rewardType; isRewardExist tells whether one played (or ads
  // are off). The result comes through OnRewardedAdResultCallback: at once when no video
  // is ready (failed) or ads are off (finished), else when the video ends.
  void ShowRewarded(RewardType rewardType, bool& isRewardExist);
  bool IsRewardedVideoAvailable();
  // Shows an interstitial when one is due; once per won level.
  void ShowInterstitial();
  void SetBannerActive(bool value);
  // For debug buttons.
  void TestInter();
  void TestRewarded();

  static bool IsAdsEnable();
  static void SetIsAdsEnable(bool value);
  // UTC milliseconds on the game's clock.
  static int64_t Timestamp();

  std::string appKey = "cs7d2k9q1";
  engine::Event<engine::AdResult, RewardType> OnRewardedAdResultCallback;
  RewardType lastTriggeredRewardType = RewardType::None;
  // The banner's backdrop strip, made once.
  static inline engine::SessionValue<engine::Ref<engine::GameObject>> bannerCanvas;
  // Last interstitial shown or closed, or last finished rewarded video (UTC ms); 0: never.
  int64_t interShowTime = 0;
  // Interstitials need a current level above this and more than interFrequency seconds
  // since the last one; remote configuration sets both.
  static inline engine::SessionValue<int32_t> interStartLevel{1};
  static inline engine::SessionValue<float> interFrequency{30};
  bool isBannerLoaded = false;
  // Set just before the first level scene loads.
  static inline engine::SessionValue<bool> isGameLoaded{false};

 private:
  engine::Routine Startup();
  engine::Routine BannerRoutine();
  void OnAdsSdkInitializedEvent();
  void RewardedAdResultCallback(engine::AdResult result);
  void OnInterstitialAdClosedEvent();
  void OnBannerLoaded();
  void OnBannerFailed(const std::string& arg1, const std::string& arg2);
  void CreateBannerCanvas();
  void Unsubscribe();

  int initializedId_ = 0, rewardedId_ = 0, closedId_ = 0, loadedId_ = 0, failedId_ = 0;
};

}  // namespace game
