#pragma once
// An audio backend that makes no sound and keeps the latest requests in order, with the
// cue, volume, pitch, pan and time of each (tests and headless runs read them). It reads
// each file's Ogg Vorbis headers, so a missing or broken file is reported as the device
// would report it, and voices last as long as their sounds.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

struct AudioCall {
  enum class Kind { Effect, StopVoice, Music, StopMusic };
  Kind kind = Kind::Effect;
  int sound = -1;  // Effect, Music
  int voice = -1;  // Effect, StopVoice
  EffectParams params;  // Music: the volume only
  float fade = 0;       // Music, StopMusic: s
  double time = 0;      // real seconds of the engine
};

class RecordingAudio : public AudioBackend {
 public:
  static constexpr size_t kKeptCalls = 4096;  // at least the last half are always there

  RecordingAudio();
  bool Load(int id, const std::string& name, const std::filesystem::path& file, float& seconds,
            std::string& error) override;
  void UnloadAll() override;
  void PlayVoice(int voice, int id, const EffectParams& params, double time) override;
  void StopVoice(int voice) override;
  void PlayMusic(int id, float volume, float fadeSeconds, double time) override;
  void StopMusic(float fadeSeconds, double time) override;

  const std::vector<AudioCall>& calls() const { return calls_; }
  // The sound's name ("" for none or one no longer loaded).
  const std::string& Name(int sound) const;
  // The effects played, in order, by name.
  std::vector<std::string> effects() const;
  // The music tracks started, in order ("" for a stop).
  std::vector<std::string> music() const;
  void Clear() { calls_.clear(); }

 protected:
  // Hook for subclasses that also report each request.
  virtual void Recorded(const AudioCall&) {}

 private:
  void Record(const AudioCall& call);
  std::vector<AudioCall> calls_;
  std::vector<std::string> names_;  // by sound id
};

}  // namespace engine
