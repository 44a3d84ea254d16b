#pragma once
// Loads a scene file into a fresh engine on an in-memory store and runs it for a few frames
// on a manual clock: what the scene-shaped fuzz targets do with each input.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Store.h"

inline void PlaySceneFile(const std::string& file, int frames, double frameSeconds) {
  engine::SqliteStore store(":memory:");
  engine::Prefs::SetStore(&store);
  {
    auto clock = std::make_unique<engine::ManualClock>();
    engine::ManualClock* manual = clock.get();
    engine::Engine engine(engine::EngineSettings{CITYSIEGE_CONTENT_DIR, {}, "City Siege (fuzzing)", std::nullopt, {}}, std::move(clock));
    engine.scenes().RegisterScene("Fuzz", file);
    if (engine.scenes().LoadScene("Fuzz")) {
      for (int frame = 0; frame < frames; ++frame) {
        manual->Advance(frameSeconds);
        engine.Frame();
      }
    }
  }
  engine::Prefs::SetStore(nullptr);
}
