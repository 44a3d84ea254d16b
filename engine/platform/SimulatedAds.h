#pragma once
// SimulatedAds: an ad network that plays its ads as a full-screen card drawn by the UI
// (window and headless alike): a countdown, a progress bar and a close button. Closing a
// rewarded video before its countdown ends is a skip; the interstitial's close button shows
// when its countdown ends. The banner is a strip across the bottom of the screen.
//
// What the network does is set by its fill:
//   fill    every ad is available and plays until the viewer closes it
//   nofill  no ad is ever available; the banner fails to load
//   skip    videos show and close themselves after a second, as skipped
//   fail    videos show and end at once as failed
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/platform/Ads.h"

namespace engine {

class Button;
class GameObject;
class Image;
class Label;

enum class AdFill { Fill, NoFill, Skip, Fail };

std::optional<AdFill> ParseAdFill(const std::string& text);

// Whether a root object is one of the network's overlays (a card, the banner): drawn over the
// game, not a part of its state.
bool IsAdOverlay(const GameObject& root);

// The card of one ad on screen; closes itself when its kind and fill say so.
class AdCard : public Behaviour {
  ENGINE_COMPONENT(AdCard)

 public:
  enum class Kind { Interstitial, Rewarded };

  // A new card over everything, kept across scene loads; onClosed gets the result.
  static AdCard* Open(Kind kind, AdFill fill, float seconds, std::function<void(AdResult)> onClosed);

  void Update() override;

  // The viewer closes the ad.
  void Close();

  Kind kind() const { return kind_; }
  float secondsLeft() const { return secondsLeft_; }
  // The countdown is over: closing now earns the reward (rewarded) or is allowed (interstitial).
  bool watched() const { return secondsLeft_ <= 0; }
  Button* closeButton() const { return closeButton_.get(); }

 private:
  void Refresh();
  void End(AdResult result);

  Kind kind_ = Kind::Rewarded;
  AdFill fill_ = AdFill::Fill;
  float seconds_ = 5;
  float secondsLeft_ = 5;
  float shownFor_ = 0;
  bool ended_ = false;
  std::function<void(AdResult)> onClosed_;
  Ref<Label> countdown_;
  Ref<Image> progress_;
  Ref<Button> closeButton_;
};

class SimulatedAds : public AdsBackend {
 public:
  void Initialize(const std::string& appKey) override;
  void LoadBanner() override;
  void ShowBanner() override;
  void HideBanner() override;
  bool IsInterstitialReady() override;
  void ShowInterstitial() override;
  bool IsRewardedVideoAvailable() override;
  void ShowRewardedVideo() override;

  // The card on screen, or null.
  AdCard* card() const { return card_.get(); }

  AdFill fill = AdFill::Fill;
  float rewardedSeconds = 5;      // real time
  float interstitialSeconds = 3;  // real time

 private:
  void Impression(const std::string& unit, double revenue);

  Ref<AdCard> card_;
  Ref<GameObject> banner_;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::AdFill, "fill", "nofill", "skip", "fail");
