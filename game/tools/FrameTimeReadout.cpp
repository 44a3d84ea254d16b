#include "game/tools/FrameTimeReadout.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

constexpr double kWindowSeconds = 0.5;  // how often the figures change: readable, still live

}  // namespace

FrameTimeReadout* FrameTimeReadout::Create() {
  engine::GameObject* go = engine::CreateUIObject("FrameTimeReadout");
  engine::DontDestroyOnLoad(*go);
  return go->AddComponent<FrameTimeReadout>();
}

std::string FrameTimeReadout::Describe(double meanSeconds, double worstSeconds) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f ms (worst %.1f) %.0f fps", meanSeconds * 1000, worstSeconds * 1000,
                meanSeconds > 0 ? 1 / meanSeconds : 0.0);
  return text;
}

void FrameTimeReadout::Awake() {
  auto* canvas = gameObject().AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = 32000;  // over every screen, the ad cards included
  canvas->referenceResolution = {1080, 1920};
  engine::GameObject* text = engine::CreateUIObject("Text", &transform());
  auto& rt = *engine::RectTransform::Of(*text);
  // Bottom left, over the banner's backdrop, clear of the HUD's money and level.
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({0, 0});
  rt.SetPivot({0, 0});
  rt.SetAnchoredPosition({16, 8});
  rt.SetSizeDelta({700, 56});
  label_ = text->AddComponent<engine::Label>();
  label_->text = "-- ms";
  label_->fontSize = 40;
  label_->font = "Lato-Black";
  label_->alignment = engine::TextAlignment::MiddleLeft;
  label_->color = {1, 1, 0.55f, 1};
  label_->outlineColor = {0, 0, 0, 1};
  label_->outlineWidth = 4;
  label_->raycastTarget = false;
}

void FrameTimeReadout::Update() {
  const Clock::time_point now = Clock::now();
  if (last_ != Clock::time_point{}) {
    const double seconds = std::chrono::duration<double>(now - last_).count();
    windowSeconds_ += seconds;
    worstSeconds_ = std::max(worstSeconds_, seconds);
    ++windowFrames_;
  }
  last_ = now;
  // The first frame measured shows at once (a screenshot draws only its last frame), then
  // every half second.
  if (windowFrames_ == 0 || (windowSeconds_ < kWindowSeconds && shown_)) return;
  shown_ = true;
  const std::string figure = Describe(windowSeconds_ / windowFrames_, worstSeconds_);
  if (label_) label_->text = figure;
  // Also in the log, so that a run can be measured afterwards.
  engine::Log::Debug("Frame time: " + figure + " over " + std::to_string(windowFrames_) + " frames");
  windowSeconds_ = worstSeconds_ = 0;
  windowFrames_ = 0;
}

}  // namespace game
