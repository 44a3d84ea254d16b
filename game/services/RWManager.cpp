/*
 * Drives the ad network through a chain of callbacks and routines. Start waits for analytics,
 * subscribes five handlers and initializes the network; its initialized event leads to the banner
 * load, and a polling routine shows the banner once both the ad and the game are ready.
 * Interstitials pass a row of gates that share interShowTime, which closed interstitials and
 * finished rewarded videos also push forward. A rewarded request parks its purpose in
 * lastTriggeredRewardType until the result arrives, so one request is tracked at a time.
 */
#include "game/services/RWManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Store.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/framework/Helper.h"
#include "game/services/AnalyticsManager.h"

namespace game {

namespace {
constexpr const char* kAdsSwitchKey = "IsAdsEnable";
constexpr float kBannerLoadDelay = 2;  // s of game time after the network started
}  // namespace

// The stored number runs opposite to the name: 0 means ads are on and 1 means off. A missing entry
// reads as 0, so a new player has ads.
bool RWManager::IsAdsEnable() { return engine::Prefs::GetInt(kAdsSwitchKey, 0) == 0; }

void RWManager::SetIsAdsEnable(bool value) { engine::Prefs::SetInt(kAdsSwitchKey, value ? 0 : 1); }

int64_t RWManager::Timestamp() { return engine::UtcMilliseconds(); }

void RWManager::Start() { StartRoutine(Startup()); }

void RWManager::OnDestroy() { Unsubscribe(); }

// The ids stay 0 until Startup gets past its wait for analytics, so an object destroyed earlier
// passes 0 to each Remove. Zeroing them afterwards keeps a second call from removing by a stale
// id.
void RWManager::Unsubscribe() {
  engine::AdsBackend& ads = engine::Ads::backend();
  ads.onInitialized.Remove(initializedId_);
  ads.onRewardedResult.Remove(rewardedId_);
  ads.onInterstitialClosed.Remove(closedId_);
  ads.onAdLoaded.Remove(loadedId_);
  ads.onAdFailed.Remove(failedId_);
  initializedId_ = rewardedId_ = closedId_ = loadedId_ = failedId_ = 0;
}

engine::Routine RWManager::Startup() {
  while (!engine::Analytics::backend().IsReady()) co_await engine::NextFrame{};
  // The network lives longer than this component: every handler goes in OnDestroy.
  engine::AdsBackend& ads = engine::Ads::backend();
  engine::Ref<RWManager> self(this);
  // All five handlers are added before Initialize, so an event raised during that call still finds
  // its listener. Each one tests the reference first and does nothing once the component is gone.
  initializedId_ = ads.onInitialized.Add([self] {
    if (self) self->OnAdsSdkInitializedEvent();
  });
  rewardedId_ = ads.onRewardedResult.Add([self](engine::AdResult result) {
    if (self) self->RewardedAdResultCallback(result);
  });
  closedId_ = ads.onInterstitialClosed.Add([self] {
    if (self) self->OnInterstitialAdClosedEvent();
  });
  loadedId_ = ads.onAdLoaded.Add([self] {
    if (self) self->OnBannerLoaded();
  });
  failedId_ = ads.onAdFailed.Add([self](const std::string& a, const std::string& b) {
    if (self) self->OnBannerFailed(a, b);
  });
  ads.Initialize(appKey);
  StartRoutine(BannerRoutine());
}

void RWManager::OnAdsSdkInitializedEvent() {
  StartRoutine(Helper::InvokeAction([] { engine::Ads::backend().LoadBanner(); }, kBannerLoadDelay));
}

void RWManager::OnBannerLoaded() { isBannerLoaded = true; }

void RWManager::OnBannerFailed(const std::string& arg1, const std::string&) {
  engine::Log::Info("----> Banner Failed  " + arg1);
}

// Both conditions are polled flags, so the banner and the game may become ready in either order.
// The ads switch is read only after both waits, so a change made in the meantime still counts. If
// no ad ever loads, the routine keeps waiting and no backdrop is made.
engine::Routine RWManager::BannerRoutine() {
  while (!isBannerLoaded) co_await engine::NextFrame{};
  while (!isGameLoaded) co_await engine::NextFrame{};
  if (IsAdsEnable()) {
    engine::Ads::backend().ShowBanner();
    CreateBannerCanvas();
  } else {
    engine::Ads::backend().HideBanner();
  }
}

void RWManager::CreateBannerCanvas() {
  // The reference is shared for the session, so a backdrop that still exists is reused and not
  // stacked twice.
  if (*bannerCanvas) return;
  engine::GameObject* canvasObject = engine::CreateUIObject("BannerCanvas", &transform());
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = 1004;
  canvas->referenceResolution = {1125, 2436};
  canvas->matchWidthOrHeight = 1;
  engine::GameObject* imageObject = engine::CreateUIObject("BannerImage", &canvasObject->transform());
  auto& rt = *engine::RectTransform::Of(*imageObject);
  rt.SetAnchorMin({0.5f, 0});
  rt.SetAnchorMax({0.5f, 0});
  rt.SetPivot({0.5f, 0});
  rt.SetAnchoredPosition({0, 0});
  // Anchors and pivot sit at the bottom centre, so the strip grows upwards from the screen edge.
  // Its 3000 units are far wider than the 1125 of the reference resolution, so it runs past both
  // sides.
  rt.SetSizeDelta({3000, 250});
  auto* image = imageObject->AddComponent<engine::Image>();
  image->color = {0.08f, 0.09f, 0.12f, 1};  // the backdrop under the banner
  bannerCanvas->Reset(canvasObject);
}

void RWManager::SetBannerActive(bool value) {
  if (value) engine::Ads::backend().ShowBanner();
  else engine::Ads::backend().HideBanner();
  // The backdrop does not exist before BannerRoutine has made it, or when ads were off at that
  // point; then only the network call has an effect.
  if (engine::GameObject* canvas = bannerCanvas->get()) canvas->SetActive(value);
}

void RWManager::ShowInterstitial() {
  const int level = PlayerPrefKeys::CurrentLevel();
  Helper::Log("-----> PlayerPrefKeys.CurrentLevel ", level);
  // The bound itself is excluded: with a start level of 3, level 3 returns here and level 4 is the
  // first that can show an ad.
  if (level <= interStartLevel) return;
  // Milliseconds since the last stamp, compared with seconds times 1000: at a frequency of 30, a
  // gap of 30000 returns and 30001 goes on. A stamp of 0 gives a huge gap, so the first ad is not
  // held back. The absolute value keeps a clock that was set far back from blocking ads until it
  // catches up.
  const float elapsed = static_cast<float>(std::llabs(interShowTime - Timestamp()));
  Helper::Log("-----> interShowTime ", elapsed);
  if (elapsed <= interFrequency * 1000) return;
  if (!IsAdsEnable()) return;
  engine::Log::Info("-----> Trying Show Inter");
  engine::AdsBackend& ads = engine::Ads::backend();
  if (!ads.IsInterstitialReady()) return;
  // Stamped on showing and again on closing, so the pause is counted from the moment the player is
  // back in the game. The earlier returns leave the stamp alone, so an ad that was not ready can
  // be tried at the next call.
  interShowTime = Timestamp();
  engine::Log::Info("-----> Show Inter");
  ads.ShowInterstitial();
}

void RWManager::OnInterstitialAdClosedEvent() { interShowTime = Timestamp(); }

// The purpose is stored first because the network's result carries none. The two branches that
// answer at once clear it only after the listeners have run; when a video plays, it stays set
// until RewardedAdResultCallback reads it.
void RWManager::ShowRewarded(RewardType rewardType, bool& isRewardExist) {
  lastTriggeredRewardType = rewardType;
  if (!IsAdsEnable()) {
    // Ads are off: the reward is granted without a video.
    OnRewardedAdResultCallback.Invoke(engine::AdResult::Finished, lastTriggeredRewardType);
    lastTriggeredRewardType = RewardType::None;
    isRewardExist = true;
    return;
  }
  engine::AdsBackend& ads = engine::Ads::backend();
  if (ads.IsRewardedVideoAvailable()) {
    isRewardExist = true;
    engine::Log::Info("RewardedVideoAvailable ");
    ads.ShowRewardedVideo();
  } else {
    // This answer bypasses RewardedAdResultCallback, so no ads_ event is logged for a video that
    // was never available.
    OnRewardedAdResultCallback.Invoke(engine::AdResult::Failed, lastTriggeredRewardType);
    lastTriggeredRewardType = RewardType::None;
    isRewardExist = false;
  }
}

bool RWManager::IsRewardedVideoAvailable() { return engine::Ads::backend().IsRewardedVideoAvailable(); }

void RWManager::RewardedAdResultCallback(engine::AdResult result) {
  // Copied so that the analytics event and the log line name the purpose of this result even if a
  // listener changes the member.
  const RewardType type = lastTriggeredRewardType;
  switch (result) {
    case engine::AdResult::Failed:
    case engine::AdResult::Skipped:
      OnRewardedAdResultCallback.Invoke(result, type);
      AnalyticsManager::LogRw(std::string(engine::EnumName(type)));
      break;
    case engine::AdResult::Finished:
      OnRewardedAdResultCallback.Invoke(result, type);
      // A fully watched video restarts the interstitial pause; a failed or skipped one does not.
      interShowTime = Timestamp();
      break;
  }
  engine::Log::Info("(Monetization) --> Result: " + std::string(engine::EnumName(result)) +
                    ", Type: " + std::string(engine::EnumName(type)));
  lastTriggeredRewardType = RewardType::None;
}

// Goes through the same gates as a normal call, so it may show nothing.
void RWManager::TestInter() { ShowInterstitial(); }

void RWManager::TestRewarded() {
  bool shown = false;
  ShowRewarded(RewardType::None, shown);
}

}  // namespace game
