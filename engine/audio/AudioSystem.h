#pragma once
// The engine's side of Audio (Audio.h): the table of loaded sounds, the voices and who plays
// on them, the music asked for. Made on the first sound an engine plays (or when the app
// asks for it, to load before the first frame), it loads every file of content/audio.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Subsystem.h"

namespace engine {

class AudioSystem : public Subsystem {
 public:
  AudioSystem();
  ~AudioSystem() override;

  // Once per engine; later calls do nothing.
  void LoadSounds();

  void PlayEffect(std::string_view cue, const EffectParams& params);
  void PlayMusic(std::string_view track);
  // Applies the switches of Audio to what plays now.
  void EffectsEnabledChanged();
  void MusicEnabledChanged();

  int loadedSounds() const;
  // Voices sounding at the current time.
  int busyVoices() const;
  const std::string& musicAsked() const { return musicAsked_; }

 private:
  struct Sound {
    std::string name;
    bool loaded = false;
    float seconds = 0;
    double lastPlayed = -1e9;
  };
  struct Voice {
    double start = -1e9, end = -1e9;
    float volume = 0;
  };

  Sound* Find(std::string_view name, const char* what);
  int ChooseVoice(double now) const;
  static double Now();

  AudioBackend* backend_;
  bool soundsLoaded_ = false;
  std::vector<Sound> sounds_;  // sorted by name
  Voice voices_[Audio::kVoices];
  std::vector<std::string> reportedMissing_;
  std::string musicAsked_;    // the track the game wants
  std::string musicPlaying_;  // the track the backend plays (empty while music is off)
};

}  // namespace engine
