/*
 * Sends level and named events to the analytics backend, and runs the start-up of the first scene.
 * The static Log functions need no instance and build an event that goes straight to the backend.
 * The component part works in order: Awake sets up the social service, Start launches a routine
 * that waits for analytics, and that routine releases the banner and loads the level.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Social.h"
#include "game/core/GameManager.h"
#include "game/services/RWManager.h"

namespace game {

namespace {

void Send(const char* name, int level, std::optional<int> score) {
  engine::AnalyticsEvent event{name, engine::Json::object(), level};
  // Without a score the key is left out, so a missing score stays distinct from a score of 0.
  if (score) event.params["score"] = *score;
  engine::Analytics::backend().Log(event);
}

}  // namespace

void AnalyticsManager::LogLevelStartEvent(int level) { Send(kLevelStarted, level, std::nullopt); }

void AnalyticsManager::LogLevelCompleteEvent(int level, std::optional<int> score) { Send(kLevelCompleted, level, score); }

void AnalyticsManager::LogLevelFailEvent(int level, std::optional<int> score) { Send(kLevelFailed, level, score); }

void AnalyticsManager::LogEvent(const std::string& eventName) {
  engine::Analytics::backend().Log(engine::AnalyticsEvent{eventName, engine::Json::object(), -1});
}

void AnalyticsManager::LogRw(const std::string& eventName) { LogEvent("ads_" + eventName); }

void AnalyticsManager::Awake() {
  engine::SocialBackend& social = engine::Social::backend();
  if (social.IsInitialized()) social.ActivateApp();
  else social.Initialize(&AnalyticsManager::InitCallback);
  engine::DontDestroyOnLoad(gameObject());
}

void AnalyticsManager::InitCallback() {
  engine::SocialBackend& social = engine::Social::backend();
  if (social.IsInitialized()) social.ActivateApp();
  else engine::Log::Info("Failed to Initialize the Social SDK");
}

void AnalyticsManager::Start() { StartRoutine(LoadLevelScene()); }

engine::Routine AnalyticsManager::LoadLevelScene() {
  float timer = 2;
  float timeoutSec = 999;
  while (!engine::Analytics::backend().IsReady()) {
    timeoutSec -= engine::Time::deltaTime();
    // Both timers run during this wait, so the 2 s minimum overlaps it: ready after 0.5 s leaves
    // 1.5 s for the next loop, ready after 5 s leaves none.
    timer -= engine::Time::deltaTime();
    if (timeoutSec < 0) break;
    co_await engine::NextFrame{};
  }
  while (timer > 0) {
    timer -= engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  // RWManager's banner routine polls this flag; it is set a frame before the level load is
  // requested.
  RWManager::isGameLoaded = true;
  co_await engine::NextFrame{};
  if (GameManager* manager = GameManager::Instance()) manager->LoadCurrentLevelScene(false);
  else engine::Log::Error("AnalyticsManager: no GameManager; the first level is not loaded", this);
}

}  // namespace game
