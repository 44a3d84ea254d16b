/*
 * Builds the level select buttons and turns a click into a level load. LevelUIController::Start
 * copies a template once per level, works out each copy's stage from the reached level and passes
 * both to LevelUI::Setup. A click goes from the button through LevelUI to the controller's
 * OnLevelUIClicked, which hands the number to GameManager.
 */
#include "game/core/LevelUI.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/core/PlayerPrefKeys.h"

namespace game {

namespace {

engine::GameObject* Panel(engine::Transform* holder, const char* name) {
  engine::Transform* panel = holder ? holder->Find(name) : nullptr;
  return panel ? &panel->gameObject() : nullptr;
}

}  // namespace

void LevelUI::Awake() {
  levelText = GetComponentInChildren<engine::Label>(true);
  button = GetComponentInChildren<engine::Button>(true);
  engine::Transform* holder = transform().Find("StatusHolder");
  successPanel = Panel(holder, "SuccessPanel");
  currentLevelPanel = Panel(holder, "CurrentLevelPanel");
  lockedPanel = Panel(holder, "LockedPanel");
  if (!button) {
    engine::Log::Error("LevelUI \"" + name() + "\" has no button below it", this);
    return;
  }
  // The level and controller are read at click time, so this handler, added in Awake, uses the
  // values Setup stores later.
  button->onClick.Add([this] {
    if (controller) controller->OnLevelUIClicked(levelID);
  });
}

void LevelUI::Setup(int levelID_, LevelUIController* controller_, LevelUIStage stage) {
  levelID = levelID_;
  controller = controller_;
  // All panels are hidden first, so at most the one for the stage shows, even when Setup runs
  // again.
  for (engine::GameObject* panel : {successPanel, currentLevelPanel, lockedPanel})
    if (panel) panel->SetActive(false);
  if (levelText) levelText->text = std::to_string(levelID);
  engine::GameObject* shown = nullptr;
  switch (stage) {
    case LevelUIStage::Success: shown = successPanel; break;
    case LevelUIStage::CurrentLevel: shown = currentLevelPanel; break;
    case LevelUIStage::Locked: shown = lockedPanel; break;
    // A value outside the three stages throws before the button's state is changed.
    default: throw std::out_of_range("stage");
  }
  if (button) button->interactable = stage != LevelUIStage::Locked;
  if (shown) shown->SetActive(true);
}

void LevelUIController::Reflect(engine::Reflector& r) {
  r("template", levelTemplate);
  r("UnlockAll", UnlockAll);
}

// With level 3 reached, level 2 is Success, 3 is CurrentLevel and 4 is Locked. Unlocking all gives
// Success to every level, the reached one included.
LevelUIStage LevelUIController::StageOf(int levelID, int reachedLevel, bool unlockAll) {
  if (unlockAll || levelID < reachedLevel) return LevelUIStage::Success;
  return levelID == reachedLevel ? LevelUIStage::CurrentLevel : LevelUIStage::Locked;
}

// Twice as many buttons as there are game scenes, numbered from 1.
void LevelUIController::Start() {
  if (!levelTemplate) {
    engine::Log::Error("LevelUIController \"" + name() + "\" has no button template", this);
    return;
  }
  content = levelTemplate->transform().parent();
  const SceneLoadSettingsSO* settings = GameSettings::SelectedSceneLoadSettings();
  // Missing settings count as no game scenes, so no buttons are made.
  const int games = settings ? static_cast<int>(settings->gameSceneList.size()) : 0;
  const int reached = PlayerPrefKeys::ReachedLevel();
  for (int i = 0; i < 2 * games; ++i) {
    engine::GameObject* copy = engine::Instantiate(levelTemplate->gameObject(), content);
    copy->SetActive(true);
    // Setup relies on the label, button and panels that Awake finds, so the copy is made active
    // before this call.
    if (LevelUI* level = copy->GetComponent<LevelUI>()) level->Setup(i + 1, this, StageOf(i + 1, reached, UnlockAll));
  }
}

void LevelUIController::OnLevelUIClicked(int buttonId) {
  if (isLoadingScene) return;
  GameManager* manager = GameManager::Instance();
  if (!manager) {
    engine::Log::Error("LevelUIController: no GameManager; level " + std::to_string(buttonId) + " is not loaded", this);
    return;
  }
  manager->LoadLevelSceneByLevelNo(buttonId, false);
  // Set only once a manager has taken the request, so a click that found none can be repeated;
  // after this, further clicks are ignored.
  isLoadingScene = true;
}

}  // namespace game
