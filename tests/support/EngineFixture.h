#pragma once
// A headless engine for tests: manual clock, in-memory store, captured log, recording ads,
// analytics, haptics, social and audio backends (sound and music switched on); the
// engine's stand-in for remote values (none) unless a test gives it its own.
#include <deque>
#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/RecordingAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/RecordingAds.h"
#include "engine/platform/RecordingAnalytics.h"
#include "engine/platform/RecordingHaptics.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/Social.h"
#include "engine/platform/Store.h"
#include "tests/support/HeadlessEngine.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture();
  ~EngineFixture() override;

  engine::Engine& engine() { return headless_->engine(); }
  engine::ManualClock& clock() { return headless_->clock(); }
  engine::SqliteStore& store() { return headless_->store(); }
  engine::LogCapture& log() { return *log_; }
  engine::RecordingAds& ads() { return ads_; }
  engine::RecordingAnalytics& analytics() { return analytics_; }
  engine::RecordingSocial& social() { return social_; }
  engine::RecordingAudio& audio() { return audio_; }
  engine::RecordingHaptics& haptics() { return haptics_; }

  // The engine's remote values from now on; kept as long as the engine.
  void UseRemoteConfig(engine::JsonRemoteConfig remote);

  void Step(int frames = 1) { engine().StepFrames(frames); }
  void StepSeconds(double s) { engine().StepSeconds(s); }

 private:
  engine::RecordingAds ads_;
  engine::RecordingAnalytics analytics_;
  engine::RecordingSocial social_;
  engine::RecordingAudio audio_;
  engine::RecordingHaptics haptics_;
  std::deque<engine::JsonRemoteConfig> remoteConfigs_;
  // Made before the engine and freed after it, so it spans the engine's start and teardown.
  std::unique_ptr<engine::LogCapture> log_;
  std::unique_ptr<HeadlessEngine> headless_;
};

}  // namespace testing_support
