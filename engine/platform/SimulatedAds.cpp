/*
 * Plays a pretend ad network inside the game's own UI. A show call reports an impression, opens a
 * card with AdCard::Open and keeps it in card_; Update then advances the card until a click or the
 * chosen fill ends it. End hands the result to the callback given to Open, which empties card_ and
 * raises the network's event. Interstitials and rewarded videos share that one slot, so a second
 * card is refused while one is up. The banner is a separate overlay, built at its first show and
 * afterwards switched on and off.
 */
#include "engine/platform/SimulatedAds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr int kCardSortingOrder = 3000;    // over every screen of the game
constexpr int kBannerSortingOrder = 1005;  // over the game's banner backdrop
constexpr float kSkipAfter = 1;            // s a "skip" video shows before it closes
constexpr float kFailAfter = 1;            // s a "fail" video shows its error

RectTransform& Rect(GameObject& go) { return *RectTransform::Of(go); }

// A child rectangle: anchors, pivot, position and size in canvas units.
GameObject* Box(const char* name, Transform& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  GameObject* go = CreateUIObject(name, &parent);
  RectTransform& rt = Rect(*go);
  // Both anchors sit on the same point, so the size delta is the box's full size, whatever the
  // parent measures.
  rt.SetAnchorMin(anchor);
  rt.SetAnchorMax(anchor);
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return go;
}

GameObject* Stretch(const char* name, Transform& parent) {
  GameObject* go = CreateUIObject(name, &parent);
  RectTransform& rt = Rect(*go);
  // Anchors on opposite corners with no size delta make the child follow its parent's size.
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({1, 1});
  rt.SetSizeDelta({0, 0});
  return go;
}

Image* Fill(GameObject& go, glm::vec4 color, bool catchesPointers = false) {
  Image* image = go.AddComponent<Image>();
  image->color = color;
  image->raycastTarget = catchesPointers;
  return image;
}

Label* Text(GameObject& go, std::string text, float size, glm::vec4 color = glm::vec4(1)) {
  Label* label = go.AddComponent<Label>();
  label->text = std::move(text);
  label->fontSize = size;
  label->color = color;
  // Labels let pointers through, so a press on the close button's X reaches the image under it.
  label->raycastTarget = false;
  label->font = "DejaVuSans-Bold";
  return label;
}

constexpr const char* kCardRoot = "AdCard";
constexpr const char* kBannerRoot = "SimulatedBanner";

// A screen-space canvas root kept across scene loads.
GameObject* OverlayRoot(const char* name, int sortingOrder, glm::vec2 reference, float match) {
  GameObject* root = CreateUIObject(name);
  Canvas* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  canvas->referenceResolution = reference;
  canvas->matchWidthOrHeight = match;
  DontDestroyOnLoad(*root);
  return root;
}

}  // namespace

bool IsAdOverlay(const GameObject& root) {
  // Matches by name, so these two names must stay the ones OverlayRoot is given; the parent test
  // keeps a nested object of the same name from counting.
  return root.transform().parent() == nullptr && (root.name() == kCardRoot || root.name() == kBannerRoot);
}

std::optional<AdFill> ParseAdFill(const std::string& text) {
  const auto& names = EnumNames<AdFill>::names;
  // The index becomes the enum value, so the names must stand in the order of the values, counted
  // from 0. The match is exact, and an unknown text gives nullopt.
  for (size_t i = 0; i < names.size(); ++i)
    if (text == names[i]) return static_cast<AdFill>(i);
  return std::nullopt;
}

AdCard* AdCard::Open(Kind kind, AdFill fill, float seconds, std::function<void(AdResult)> onClosed) {
  GameObject* root = OverlayRoot(kCardRoot, kCardSortingOrder, {1080, 1920}, 0.5f);
  // The backdrop takes every pointer: nothing of the game can be touched under an ad.
  Fill(*Stretch("Backdrop", root->transform()), {0.03f, 0.04f, 0.08f, 0.97f}, true);

  GameObject* badge = Box("Badge", root->transform(), {0, 1}, {110, -90}, {150, 70});
  Fill(*badge, {0.98f, 0.78f, 0.16f, 1});
  Text(*Stretch("Text", badge->transform()), "AD", 44, {0.1f, 0.08f, 0.02f, 1});

  GameObject* panel = Box("Panel", root->transform(), {0.5f, 0.5f}, {0, 80}, {900, 1100});
  Fill(*panel, {0.16f, 0.36f, 0.78f, 1});
  GameObject* art = Box("Art", panel->transform(), {0.5f, 1}, {0, -330}, {700, 420});
  Fill(*art, {0.99f, 0.62f, 0.2f, 1});
  Text(*Stretch("Title", art->transform()), "SIMULATED AD", 84, {0.2f, 0.08f, 0.02f, 1});
  const bool rewarded = kind == Kind::Rewarded;
  Text(*Box("Line1", panel->transform(), {0.5f, 0.5f}, {0, -60}, {860, 90}),
       rewarded ? "Watch to the end" : "A word from our sponsors", 58);
  Text(*Box("Line2", panel->transform(), {0.5f, 0.5f}, {0, -150}, {860, 90}),
       rewarded ? "for your reward" : "The game goes on in a moment", 46, {0.85f, 0.9f, 1, 1});

  GameObject* barBack = Box("ProgressBack", panel->transform(), {0.5f, 0}, {0, 200}, {760, 36});
  Fill(*barBack, {0.06f, 0.14f, 0.32f, 1});
  Image* bar = Fill(*Stretch("Progress", barBack->transform()), {0.45f, 0.95f, 0.45f, 1});
  bar->type = ImageType::Filled;
  bar->fillAmount = 0;
  Label* countdown = Text(*Box("Countdown", panel->transform(), {0.5f, 0}, {0, 100}, {860, 80}), "", 52);

  GameObject* close = Box("Close", root->transform(), {1, 1}, {-110, -90}, {130, 130});
  Fill(*close, {1, 1, 1, 0.92f}, true);
  Text(*Stretch("X", close->transform()), "X", 72, {0.1f, 0.1f, 0.12f, 1});
  Button* button = close->AddComponent<Button>();

  AdCard* card = root->AddComponent<AdCard>();
  card->kind_ = kind;
  card->fill_ = fill;
  // A negative length becomes 0, which Refresh draws as a full bar.
  card->seconds_ = std::max(seconds, 0.0f);
  card->secondsLeft_ = card->seconds_;
  card->onClosed_ = std::move(onClosed);
  card->countdown_.Reset(countdown);
  card->progress_.Reset(bar);
  card->closeButton_.Reset(button);
  // The click handler holds a Ref and tests it, so a click that arrives once the card is gone does
  // nothing.
  Ref<AdCard> self(card);
  button->onClick.Add([self] {
    if (self) self->Close();
  });
  // Sets the text, bar and close button now, so the card does not show its empty countdown before
  // the first Update.
  card->Refresh();
  return card;
}

// Running out of time does not close a card: it stays, fully played, until Close is called. Only a
// rewarded video with the Skip or Fail fill ends here by itself; an interstitial ignores both.
// Unscaled time keeps the ad running while the game's time scale is 0.
void AdCard::Update() {
  if (ended_) return;
  const float dt = Time::unscaledDeltaTime();
  shownFor_ += dt;
  secondsLeft_ = std::max(0.0f, secondsLeft_ - dt);
  if (kind_ == Kind::Rewarded && fill_ == AdFill::Skip && shownFor_ >= kSkipAfter) return End(AdResult::Skipped);
  if (kind_ == Kind::Rewarded && fill_ == AdFill::Fail && shownFor_ >= kFailAfter) return End(AdResult::Failed);
  Refresh();
}

void AdCard::Refresh() {
  const bool failing = kind_ == Kind::Rewarded && fill_ == AdFill::Fail;
  if (Label* label = countdown_.get()) {
    // Rounded up, so 2.3 seconds left reads 3 and the count does not reach 0 while time remains.
    const int left = static_cast<int>(std::ceil(secondsLeft_));
    if (failing) label->text = "This video could not be played";
    else if (!watched()) label->text = (kind_ == Kind::Rewarded ? "Reward in " : "You can close this in ") + std::to_string(left);
    else label->text = kind_ == Kind::Rewarded ? "Reward earned! Close the ad" : "Close the ad to go on";
  }
  // With 5 seconds in total and 2 left the bar is at 1 - 2/5 = 0.6; a length of 0 skips the
  // division.
  if (Image* bar = progress_.get()) bar->fillAmount = seconds_ > 0 ? 1 - secondsLeft_ / seconds_ : 1;
  // An interstitial can only be closed once it has played; a rewarded video at any time.
  if (Button* button = closeButton_.get())
    button->gameObject().SetActive(kind_ == Kind::Rewarded || watched());
}

void AdCard::Close() {
  // Checked here as well as by hiding the button, so a direct call cannot cut an interstitial
  // short either.
  if (kind_ == Kind::Interstitial && !watched()) return;
  End(watched() ? AdResult::Finished : AdResult::Skipped);
}

void AdCard::End(AdResult result) {
  if (ended_) return;
  // Set before the callback runs, so a second End, even one made from inside the callback, reports
  // nothing.
  ended_ = true;
  Object::Destroy(&gameObject());
  // Moved to a local so the callback no longer depends on the card, whose object has just been
  // given to Destroy.
  auto done = std::move(onClosed_);
  if (done) done(result);
}

void SimulatedAds::Initialize(const std::string& appKey) {
  Log::Info("Ads: simulated network started (app key " + appKey + ", fill " + std::string(EnumName(fill)) + ")");
  onInitialized.Invoke();
}

void SimulatedAds::LoadBanner() {
  // Both answers are raised inside this call, so handlers must be subscribed before it.
  if (fill == AdFill::NoFill) onAdFailed.Invoke("No fill", "Banner");
  else onAdLoaded.Invoke();
}

void SimulatedAds::ShowBanner() {
  // Counts an impression only when the banner goes from absent or hidden to shown; a repeated call
  // on a visible banner adds none. This must come before SetActive(true), which would hide the
  // difference.
  if (!banner_ || !banner_->activeSelf()) Impression("Banner", 0.002);
  if (!banner_) {
    // The strip fits the game's backdrop: the bottom 250 of 2436 reference units.
    GameObject* root = OverlayRoot(kBannerRoot, kBannerSortingOrder, {1125, 2436}, 1);
    GameObject* strip = Box("Strip", root->transform(), {0.5f, 0}, {0, 125}, {1060, 200});
    Fill(*strip, {0.94f, 0.95f, 0.97f, 1}, true);
    GameObject* badge = Box("Badge", strip->transform(), {0, 0.5f}, {70, 0}, {100, 60});
    Fill(*badge, {0.98f, 0.78f, 0.16f, 1});
    Text(*Stretch("Text", badge->transform()), "AD", 36, {0.1f, 0.08f, 0.02f, 1});
    Text(*Box("Text", strip->transform(), {0.5f, 0.5f}, {50, 0}, {860, 80}), "Simulated banner ad", 52,
         {0.15f, 0.2f, 0.35f, 1});
    banner_.Reset(root);
  }
  banner_->SetActive(true);
}

void SimulatedAds::HideBanner() {
  // The object is kept, so the next ShowBanner reuses it and counts a new impression.
  if (banner_) banner_->SetActive(false);
}

bool SimulatedAds::IsInterstitialReady() { return fill != AdFill::NoFill && !card_; }

void SimulatedAds::ShowInterstitial() {
  // A refused interstitial raises no event, not even onInterstitialClosed, so a caller that waits
  // for the close must ask IsInterstitialReady first.
  if (!IsInterstitialReady()) return;
  Impression("Interstitial", 0.01);
  card_.Reset(AdCard::Open(AdCard::Kind::Interstitial, fill, interstitialSeconds,
                           [this](AdResult) {
                             // Emptied before the event, so a handler can show the next ad
                             // straight away; with the old card still held it would be refused.
                             card_.Reset(nullptr);
                             onInterstitialClosed.Invoke();
                           }));
}

bool SimulatedAds::IsRewardedVideoAvailable() { return fill != AdFill::NoFill && !card_; }

void SimulatedAds::ShowRewardedVideo() {
  if (!IsRewardedVideoAvailable()) {
    // Unlike an interstitial, a refused video still answers, with Failed and before this call
    // returns, so a caller waiting for the result is not left hanging.
    onRewardedResult.Invoke(AdResult::Failed);
    return;
  }
  // Reported before the card opens, so a video that is later skipped or fails has counted as well.
  Impression("RewardedVideo", 0.02);
  card_.Reset(AdCard::Open(AdCard::Kind::Rewarded, fill, rewardedSeconds,
                           [this](AdResult result) {
                             // Same order as for the interstitial: the slot is free by the time
                             // the result handler runs.
                             card_.Reset(nullptr);
                             onRewardedResult.Invoke(result);
                           }));
}

void SimulatedAds::Impression(const std::string& unit, double revenue) {
  // The instance name is built from the unit: "Banner" gives "SimulatedBanner".
  onImpression.Invoke(AdImpression{"SimulatedNetwork", unit, "Simulated" + unit, revenue, "estimated"});
}

}  // namespace engine
