// What the runner sounds like on the fixture track: the cues of its moments, in order, and
// nothing while sound is off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "tests/game/runner/RunnerSceneKit.h"

namespace {

class RunnerSoundTest : public runner_testing::RunnerScene {
 protected:
  // Runs with the finger down to past the final gate.
  void RunTheTrack() {
    ASSERT_TRUE(LoadTrack());
    FingerDown();
    for (int i = 0; i < 60 * 30 && player->transform().position().z < 95; ++i) Step();
  }
  // Where each cue first sounded among the effects; -1 when it never did.
  static long FirstOf(const std::vector<std::string>& effects, const std::string& cue) {
    auto it = std::find_if(effects.begin(), effects.end(), [&](const std::string& e) { return e.rfind(cue, 0) == 0; });
    return it == effects.end() ? -1 : long(it - effects.begin());
  }
};

TEST_F(RunnerSoundTest, TheRunsMomentsSoundInTheirOrder) {
  RunTheTrack();
  const std::vector<std::string> effects = audio().effects();
  // The moments of the track, in the order it meets them (a prefix names any shot): the
  // bundles, the gate taking them, the weapon it gave firing, the enemy falling to it.
  const char* moments[] = {"money_pickup", "gate_tick", "gate_levelup", "shot_axe", "enemy_death"};
  long previous = -1;
  for (const char* cue : moments) {
    const long at = FirstOf(effects, cue);
    EXPECT_GT(at, previous) << cue << " sounds after the moment before it";
    previous = std::max(previous, at);
  }
  EXPECT_EQ(audio().music(), (std::vector<std::string>{"music_runner", "music_city"}));
  ExpectCleanLog();
}

TEST_F(RunnerSoundTest, TheCoinRisesWithTheStack) {
  RunTheTrack();
  std::vector<float> pitches;
  for (const engine::AudioCall& call : audio().calls())
    if (call.kind == engine::AudioCall::Kind::Effect && audio().Name(call.sound) == "money_pickup")
      pitches.push_back(call.params.pitch);
  ASSERT_GE(pitches.size(), 3u);
  for (size_t i = 1; i < pitches.size(); ++i) EXPECT_GT(pitches[i], pitches[i - 1]);
}

TEST_F(RunnerSoundTest, WithSoundAndMusicOffTheRunIsSilent) {
  engine::Audio::SetEffectsEnabled(false);
  engine::Audio::SetMusicEnabled(false);
  RunTheTrack();
  EXPECT_TRUE(audio().effects().empty());
  EXPECT_TRUE(audio().music().empty());
  EXPECT_LT(player->transform().position().z - 95, 1) << "the run itself went on";
}

}  // namespace
