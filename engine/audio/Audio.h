#pragma once
// Audio: sound effects and one music track. The game asks for a cue by the name of its file,
// content/audio/<name>.ogg, with a volume, a pitch and a pan:
//
//   engine::Audio::PlayEffect("money_pickup", {.volume = 0.8f, .pitch = 1.1f});
//   engine::Audio::PlayMusic("music_city");  // cross-fades from the track playing
//
// Every file of content/audio is loaded when the engine first plays a sound; a missing or
// broken file is one error naming it, and its cue plays nothing. Effects play on a fixed set
// of voices: when all are busy the quietest (the oldest of equals) is stolen, and a cue
// asked again within its interval (50 ms unless the caller says) of its last play is
// dropped, so a burst of pickups does not stack into one loud click.
//
// The backend makes the sound: the audio device (AudioDevice.h, SDL2_mixer on the desktop),
// or, by default, HeadlessAudio, which records each request (RecordingAudio.h) and writes
// it to the log as a debug line. Tests and headless runs use those; so can a build without
// an audio device library.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct EffectParams {
  float volume = 1;  // 0..1
  float pitch = 1;   // playback rate: 2 is an octave up, and half as long
  float pan = 0;     // -1 left .. 1 right
  float interval = 0.05f;  // s of real time before this cue may play again
};

struct AudioDeviceStats {
  int64_t buffersMixed = 0;    // device buffers filled so far
  int64_t buffersAudible = 0;  // of those, the ones with any sound in them
  double mixCpuSeconds = 0;    // CPU time of the thread that fills them
  double bufferSeconds = 0;    // length of one buffer
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Loads sound `id` from file (Ogg Vorbis); its length in seconds, or false with error set.
  virtual bool Load(int id, const std::string& name, const std::filesystem::path& file, float& seconds,
                    std::string& error) = 0;
  virtual void UnloadAll() = 0;
  // Starts sound id on voice (0..voices-1), cutting what played there.
  virtual void PlayVoice(int voice, int id, const EffectParams& params, double time) = 0;
  virtual void StopVoice(int voice) = 0;
  // Cross-fades from the track playing (if any) to sound id, looping.
  virtual void PlayMusic(int id, float volume, float fadeSeconds, double time) = 0;
  virtual void StopMusic(float fadeSeconds, double time) = 0;
  virtual AudioDeviceStats DeviceStats() const { return {}; }
};

class Audio {
 public:
  static constexpr int kVoices = 24;
  static constexpr float kMusicFade = 1.0f;       // s of the cross-fade between tracks
  static constexpr float kMusicVolume = 0.8f;

  // The current engine's (EngineServices, read when the engine is made): HeadlessAudio
  // unless it was given one.
  static AudioBackend& backend();

  // Both do nothing without a running engine.
  static void PlayEffect(std::string_view cue, const EffectParams& params = {});
  // The same track again keeps playing; an empty name fades the music out.
  static void PlayMusic(std::string_view track);

  // The player's switches, the current engine's (on when it starts; the game applies the
  // stored ones); without an engine setting does nothing. Effects off cuts the voices
  // playing; music off fades the track out, and on again brings the last asked track back.
  static void SetEffectsEnabled(bool enabled);
  static void SetMusicEnabled(bool enabled);
  static bool effectsEnabled();
  static bool musicEnabled();
};

}  // namespace engine
