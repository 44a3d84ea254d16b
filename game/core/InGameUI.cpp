/*
 * Finds the level scene's panels by name below its own transform, wires their buttons and leaves
 * the tap area as the panel on show. A press there runs TapToStart, which hands over to
 * LevelManager, while continue and retry both end in LoadCurrentLevelScene, which asks GameManager
 * for the scene. A part that is not found stays null and is skipped, so the other panels still
 * work. isStarted and isTyringLoadScene are one-way latches: nothing here clears them, so repeated
 * presses have no effect.
 */
#include "game/core/InGameUI.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/Manager.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/ui/FillBar.h"
#include "game/ui/TownUI.h"

namespace game {

// Needs InGameUIPanel_, which Start sets before its first call. A missing name is logged and gives
// null, so callers test the result.
engine::GameObject* InGameUI::Child(const char* name) const {
  engine::Transform* child = InGameUIPanel_->Find(name);
  if (!child) engine::Log::Error(std::string("InGameUI: no child \"") + name + "\" under " + this->name(), this);
  return child ? &child->gameObject() : nullptr;
}

engine::GameObject* InGameUI::TapToStartPanel() const {
  return tapToStartEventTrigger ? &tapToStartEventTrigger->gameObject() : nullptr;
}

void InGameUI::Awake() { townUI_.Reset(GetComponentInChildren<game::TownUI>(true)); }

void InGameUI::Start() {
  InGameUIPanel_ = &transform();
  if (engine::GameObject* bar = Child("LevelBar")) levelText.Reset(bar->GetComponentInChildren<engine::Label>(true));
  if (engine::GameObject* tap = Child("FullscreenTapToStart"))
    tapToStartEventTrigger.Reset(tap->GetComponent<engine::PointerEventTrigger>());
  failPanel.Reset(Child("FullscreenFail"));
  if (failPanel) tapToRetryBtn.Reset(failPanel->GetComponentInChildren<engine::Button>(true));
  successPanel.Reset(Child("FullscreenSuccess"));
  if (successPanel) tapToContinueBtn.Reset(successPanel->GetComponentInChildren<engine::Button>(true));

  if (levelText) levelText->text = std::to_string(PlayerPrefKeys::CurrentLevel());
  if (tapToContinueBtn) tapToContinueBtn->onClick.Add([this] { ContinueFromSuccessPanel(); });
  if (tapToRetryBtn) tapToRetryBtn->onClick.Add([this] { TapToRetry(); });
  if (auto* area = tapToStartEventTrigger ? engine::RectTransform::Of(tapToStartEventTrigger->gameObject()) : nullptr) {
    // A tap area of no size (its own rect, or a parent's, squashed) can never be tapped.
    glm::vec3 corners[4];
    area->GetWorldCorners(corners);
    // Corners 0 and 2 are taken as diagonal opposites, so their difference is width and height: a
    // rect 1080 wide and 0 high gives (1080, 0) and is reported.
    const glm::vec3 span = corners[2] - corners[0];
    // Written as a negated >= so that a NaN span, which fails every comparison, is reported too;
    // fabs accepts a mirrored rect.
    if (!(std::fabs(span.x) >= 1 && std::fabs(span.y) >= 1))
      engine::Log::Error("InGameUI: \"FullscreenTapToStart\" covers no part of the screen (" +
                             std::to_string(std::lround(span.x)) + " x " + std::to_string(std::lround(span.y)) +
                             " canvas units, from its anchors or its parents'); the level cannot start",
                         this);
  }
  if (tapToStartEventTrigger) {
    engine::PointerEventTrigger::Entry entry;
    entry.eventID = engine::PointerEventKind::PointerDown;
    entry.callback.Add([this](engine::PointerEventData&) { TapToStart(); });
    tapToStartEventTrigger->triggers.push_back(std::move(entry));
  } else {
    engine::Log::Error("InGameUI: \"FullscreenTapToStart\" needs a PointerEventTrigger; the level cannot start", this);
  }
  if (successPanel) successPanel->SetActive(false);
  if (failPanel) failPanel->SetActive(false);
  if (engine::GameObject* tap = TapToStartPanel()) {
    tap->SetActive(true);
    // The first level has no need of the second hint.
    if (PlayerPrefKeys::CurrentLevel() <= 1 && tap->transform().childCount() > 1)
      tap->transform().GetChild(1)->gameObject().SetActive(false);
  }
}

void InGameUI::TapToStart() {
  if (isStarted) return;
  // Set before the event, so a handler that calls TapToStart again returns at once. OnLevelStart
  // handlers run before LevelManager::StartLevel marks the level as playing.
  isStarted = true;
  OnLevelStart.Invoke();
  if (engine::GameObject* tap = TapToStartPanel()) tap->SetActive(false);
  LevelManager::StartLevel();
}

void InGameUI::TapToContinue() { LoadCurrentLevelScene(); }

void InGameUI::ContinueFromSuccessPanel() {
  // The panel shows when no level-end screen ran: leaving it is the player's choice after
  // the won level, so the city keeps the damage done to it, as after that screen.
  if (isTyringLoadScene) return;
  // Raised before the load is requested. The latch is tested above as well as in
  // LoadCurrentLevelScene, or a second press would raise this event again.
  if (Manager* manager = Manager::Instance()) manager->OnLevelEndUIContinueButtonDown.Invoke();
  TapToContinue();
}
void InGameUI::TapToRetry() { LoadCurrentLevelScene(); }

// Serves both win and loss because CurrentLevel makes the difference: winning level 4 has already
// stored 5, while losing it leaves 4.
void InGameUI::LoadCurrentLevelScene() {
  if (isTyringLoadScene) return;
  isTyringLoadScene = true;
  if (GameManager* manager = GameManager::Instance()) {
    manager->LoadCurrentLevelScene(false);
  } else {
    engine::Log::Error("InGameUI: no GameManager; the level scene is not loaded", this);
  }
}

void InGameUI::OpenSuccessPanel() {
  if (successPanel) successPanel->SetActive(true);
}

FillBar* InGameUI::GetFillBar() {
  // Only a found bar is kept; after a miss the next call searches again, so a bar activated later
  // is still picked up.
  if (!fillBar) fillBar.Reset(GetComponentInChildren<FillBar>());
  if (!fillBar) engine::Log::Info("FillBar missing ! Activate the FillBar object under the InGameUI", this);
  return fillBar.get();
}

void InGameUI::OpenFailPanel() {
  if (failPanel) failPanel->SetActive(true);
}

}  // namespace game
