/*
 * Measures how long the pointer is held on this object and opens the level select after the hold
 * time. The pointer handlers only flip isDown; Update does the timing, so it must keep running for
 * the hold to count.
 */
#include "game/services/CreativeToggle.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventTrigger.h"
#include "game/core/GameManager.h"
#include "game/framework/EventTriggerExtensions.h"

namespace game {

void CreativeToggle::Reflect(engine::Reflector& r) { r("canvasGroups", canvasGroups); }

void CreativeToggle::Start() {
  auto* trigger = GetComponent<engine::PointerEventTrigger>();
  if (!trigger) {
    engine::Log::Error("CreativeToggle \"" + name() + "\" needs a PointerEventTrigger on its object", this);
    return;
  }
  EventTriggerExtensions::AddListener(*trigger, engine::PointerEventKind::PointerDown, [this](engine::PointerEventData&) {
    engine::Log::Info("Down");
    isDown = true;
  });
  EventTriggerExtensions::AddListener(*trigger, engine::PointerEventKind::PointerUp, [this](engine::PointerEventData&) {
    engine::Log::Info("Up");
    isDown = false;
  });
}

void CreativeToggle::Update() {
  if (!isDown) {
    // Releasing discards the partial hold: 2 s, a release and 2 s more do not add up to 3.
    elapsedTime = 0;
    return;
  }
  elapsedTime += engine::Time::deltaTime();
  // A little slack, so 3 s of frames summed in float still count as 3 s.
  if (elapsedTime < kHoldSeconds - 1e-4f) return;
  if (GameManager* manager = GameManager::Instance()) manager->LoadLevelSelectScene(false);
  // Clearing isDown makes one press fire once; holding on does nothing until the next PointerDown.
  isDown = false;
  elapsedTime = 0;
}

void CreativePanel::Awake() { engine::DontDestroyOnLoad(gameObject()); }

}  // namespace game
