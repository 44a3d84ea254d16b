/*
 * Checks sound playback from the static Audio calls down to what a recording backend was told to
 * play, then the reader of Ogg headers on its own. The fixture gives each test a temporary content
 * folder with a few real sounds and points the engine at it. A test asks for cues or music, steps
 * the engine's time and compares the recorded calls, the busy voices or the logged errors. Time
 * moves only through the steps, so asks with no step between them fall in the same frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OggInfo.h"
#include "engine/audio/RecordingAudio.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

const fs::path kContentAudio = fs::path(CITYSIEGE_FIXTURES_DIR) / ".." / ".." / "content" / "audio";

// A content dir of its own holding some of the game's sounds, and whatever a test adds.
class AudioTest : public testing_support::EngineFixture {
 protected:
  AudioTest() {
    // The object's address keeps the folders of fixtures alive together apart. An address can come
    // up again in a later run, so leftovers are removed before the folder is made.
    dir_ = fs::path(testing::TempDir()) / ("audio_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "audio");
    for (const char* name : {"ui_tap", "money_pickup", "gate_levelup", "music_runner", "music_city"})
      fs::copy_file(kContentAudio / (std::string(name) + ".ogg"), dir_ / "audio" / (std::string(name) + ".ogg"));
    // The engine already exists here, so the folder is switched on its live settings, before the
    // test body asks for a sound.
    engine().settings().contentDir = dir_;
  }
  ~AudioTest() override { fs::remove_all(dir_); }

  void Write(const std::string& file, const std::string& bytes) {
    std::ofstream(dir_ / "audio" / file, std::ios::binary) << bytes;
  }
  // Keeps the recorded order and leaves out music and stop calls, so an index into the result
  // counts effects alone.
  std::vector<AudioCall> Effects() const {
    std::vector<AudioCall> out;
    for (const AudioCall& c : const_cast<AudioTest*>(this)->audio().calls())
      if (c.kind == AudioCall::Kind::Effect) out.push_back(c);
    return out;
  }
  AudioSystem& system() { return engine().GetSubsystem<AudioSystem>(); }

  int Errors() const {
    int n = 0;
    // The comparison adds 1 for an entry at Error level and 0 for one at another level.
    for (const LogEntry& e : const_cast<AudioTest*>(this)->log().entries()) n += e.level == LogLevel::Error;
    return n;
  }

  fs::path dir_;
};

TEST_F(AudioTest, AnEffectIsRecordedWithItsVolumePitchPanAndTime) {
  struct Case {
    EffectParams asked, played;
  };
  // Volume is held to 0..1, pitch to 0.25..4 and pan to -1..1. The first two rows lie within the
  // ranges and must come through unchanged.
  const Case cases[] = {
      {{1, 1, 0}, {1, 1, 0}},
      {{0.5f, 1.5f, -0.25f}, {0.5f, 1.5f, -0.25f}},
      {{2, 10, 3}, {1, 4, 1}},         // past the ends: held at them
      {{-1, 0.01f, -5}, {0, 0.25f, -1}},
  };
  for (const Case& c : cases) {
    // Drops the previous case's calls, so exactly one effect is expected each time round.
    audio().Clear();
    StepSeconds(0.2);  // past the cue interval
    Audio::PlayEffect("ui_tap", c.asked);
    const auto effects = Effects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(audio().Name(effects[0].sound), "ui_tap");
    EXPECT_FLOAT_EQ(effects[0].params.volume, c.played.volume);
    EXPECT_FLOAT_EQ(effects[0].params.pitch, c.played.pitch);
    EXPECT_FLOAT_EQ(effects[0].params.pan, c.played.pan);
    EXPECT_NEAR(effects[0].time, Time::unscaledTime(), 1e-6);
  }
}

TEST_F(AudioTest, ACueAskedAgainWithinTheIntervalIsDropped) {
  Audio::PlayEffect("money_pickup");
  Audio::PlayEffect("money_pickup");  // the same frame
  Audio::PlayEffect("ui_tap");        // another cue is not held back
  StepSeconds(0.02);
  Audio::PlayEffect("money_pickup");
  // About 0.07 s after the cue that played, which is enough, while the 0.02 s before was not.
  StepSeconds(0.05);
  Audio::PlayEffect("money_pickup");
  // A cue with a longer interval of its own.
  Audio::PlayEffect("gate_levelup", {.interval = 0.3f});
  StepSeconds(0.2);
  Audio::PlayEffect("gate_levelup", {.interval = 0.3f});
  // The ask at 0.2 s was dropped. This step brings the time since the cue last played to 0.4 s,
  // past its 0.3 s. Had the dropped ask restarted the interval, only 0.2 s would count and the
  // last ask would be dropped too.
  StepSeconds(0.2);
  Audio::PlayEffect("gate_levelup", {.interval = 0.3f});
  EXPECT_EQ(audio().effects(), (std::vector<std::string>{"money_pickup", "ui_tap", "money_pickup", "gate_levelup",
                                                         "gate_levelup"}));
}

TEST_F(AudioTest, WhenEveryVoiceIsBusyTheQuietestAndThenTheOldestIsStolen) {
  // A music track as an effect rings for seconds: every voice stays busy while the test runs.
  // (Steps of 0.1 s: whole frames past the cue interval.)
  for (int v = 0; v < Audio::kVoices; ++v) {
    // Voices 7 and 11 get the quiet sounds, as the free voices are taken in index order.
    Audio::PlayEffect("music_city", {v == 7 || v == 11 ? 0.2f : 0.9f, 1, 0});
    StepSeconds(0.1);
  }
  ASSERT_EQ(system().busyVoices(), Audio::kVoices);
  // Each stolen voice now carries a sound at 0.9 and is newer than the rest. Once 7 and 11 are
  // taken, all are equally loud and only age decides, which leads to voice 0.
  for (int i = 0; i < 3; ++i) {
    Audio::PlayEffect("money_pickup", {0.9f, 1, 0});  // half a second: the first still rings at the third
    StepSeconds(0.1);
  }
  const auto effects = Effects();
  ASSERT_EQ(effects.size(), size_t(Audio::kVoices + 3));
  for (int v = 0; v < Audio::kVoices; ++v) EXPECT_EQ(effects[size_t(v)].voice, v);
  EXPECT_EQ(effects[Audio::kVoices].voice, 7);       // the quiet ones, older first
  EXPECT_EQ(effects[Audio::kVoices + 1].voice, 11);
  EXPECT_EQ(effects[Audio::kVoices + 2].voice, 0);   // then the oldest of the loud
}

TEST_F(AudioTest, AVoiceIsFreeOnceItsSoundHasPlayedAtItsPitch) {
  OggVorbisInfo info;
  std::string error;
  ASSERT_TRUE(ReadOggVorbisInfo(dir_ / "audio" / "gate_levelup.ogg", info, error)) << error;
  Audio::PlayEffect("gate_levelup", {1, 2, 0});  // an octave up: half as long
  // At pitch 2 a sound of 1 s would end at 0.5 s: it is looked at once at 0.45 s, still busy, and
  // once at 0.55 s, free. The margin on both sides leaves room for whole frames.
  StepSeconds(info.seconds / 2 - 0.05);
  EXPECT_EQ(system().busyVoices(), 1);
  StepSeconds(0.1);
  EXPECT_EQ(system().busyVoices(), 0);
}

TEST_F(AudioTest, AMissingSoundIsOneErrorNamingItAndPlaysNothing) {
  for (int i = 0; i < 3; ++i) {
    Audio::PlayEffect("no_such_cue");
    // Takes the next ask past the default interval, so the single error comes from the failure
    // being remembered and not from repeats being dropped as too early.
    StepSeconds(0.1);
  }
  Audio::PlayEffect("ui_tap");
  EXPECT_EQ(audio().effects(), std::vector<std::string>{"ui_tap"});
  EXPECT_EQ(Errors(), 1);
  EXPECT_TRUE(log().ContainsPart("content/audio/no_such_cue.ogg is missing"));
}

TEST_F(AudioTest, ABrokenFileIsOneErrorNamingItAndTheRestPlay) {
  std::ifstream in(dir_ / "audio" / "ui_tap.ogg", std::ios::binary);
  // The bytes of a good file, so that the cut one below has a proper start and lacks only its last
  // 100 bytes.
  const std::string tap((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  struct Case {
    const char* file;
    std::string bytes;
    const char* why;
  };
  const Case cases[] = {
      {"garbage.ogg", "not a sound at all, but long enough to be read", "is not an Ogg file"},
      {"cut.ogg", tap.substr(0, tap.size() - 100), "is cut short"},
      {"empty.ogg", "", "is not an Ogg file"},
  };
  for (const Case& c : cases) Write(c.file, c.bytes);
  Audio::PlayEffect("ui_tap");
  for (const Case& c : cases) {
    Audio::PlayEffect(fs::path(c.file).stem().string());
    const std::string expected = (dir_ / "audio" / c.file).string() + ": " + c.why;
    EXPECT_TRUE(log().ContainsPart(expected)) << expected;
  }
  EXPECT_EQ(Errors(), 3);
  EXPECT_EQ(audio().effects(), std::vector<std::string>{"ui_tap"});
  // The five sounds copied by the fixture count as loaded although only ui_tap among them was
  // asked for. The three broken files are left out.
  EXPECT_EQ(system().loadedSounds(), 5);
}

TEST_F(AudioTest, MusicCrossFadesOnAChangeAndKeepsPlayingTheSameTrack) {
  Audio::PlayMusic("music_runner");
  Audio::PlayMusic("music_runner");
  StepSeconds(1);
  Audio::PlayMusic("music_city");
  Audio::PlayMusic("");
  // The second ask for the runner track leaves no call, and the empty name is recorded as a change
  // of its own.
  EXPECT_EQ(audio().music(), (std::vector<std::string>{"music_runner", "music_city", ""}));
  // No effect is played here, so every recorded call is a music call: start, change and stop share
  // one fade.
  for (const AudioCall& c : audio().calls()) EXPECT_FLOAT_EQ(c.fade, Audio::kMusicFade);
}

TEST_F(AudioTest, TheSwitchesStopEffectsAndMusicAndMusicComesBack) {
  Audio::PlayMusic("music_runner");
  Audio::PlayEffect("gate_levelup");
  Audio::SetEffectsEnabled(false);
  ASSERT_EQ(audio().calls().back().kind, AudioCall::Kind::StopVoice);  // what rang is cut
  StepSeconds(0.1);
  Audio::PlayEffect("ui_tap");
  EXPECT_EQ(audio().effects(), std::vector<std::string>{"gate_levelup"});

  Audio::SetMusicEnabled(false);
  Audio::PlayMusic("music_city");  // asked while off: remembered
  Audio::SetMusicEnabled(true);
  // Switching off is recorded as a change to the empty name. The ask made meanwhile leaves no call
  // until switching on starts that track, not the one that played before.
  EXPECT_EQ(audio().music(), (std::vector<std::string>{"music_runner", "", "music_city"}));
  Audio::SetEffectsEnabled(true);
  // The same frame as the ask made while effects were off. That this one plays shows the refused
  // ask was neither kept for later nor counted towards the cue interval.
  Audio::PlayEffect("ui_tap");
  EXPECT_EQ(audio().effects(), (std::vector<std::string>{"gate_levelup", "ui_tap"}));
}

TEST(OggInfoTest, TheHeadersGiveChannelsRateAndLength) {
  OggVorbisInfo info;
  std::string error;
  ASSERT_TRUE(ReadOggVorbisInfo(kContentAudio / "music_runner.ogg", info, error)) << error;
  EXPECT_EQ(info.channels, 2);
  EXPECT_EQ(info.rate, 44100);
  EXPECT_GT(info.seconds, 10);
  // A file that cannot be opened gives false and a reason without the path, which the caller has
  // to add.
  EXPECT_FALSE(ReadOggVorbisInfo(kContentAudio / "none.ogg", info, error));
  EXPECT_EQ(error, "cannot be opened");
}

}  // namespace
