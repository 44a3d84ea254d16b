// The desktop's audio device: SDL2_mixer decodes the Ogg Vorbis files and mixes the voices
// on its audio thread. Effects play on channels 0..kVoices-1; the music on two more
// channels, fading one in while the other fades out.
//
// SDL2_mixer has no pitch: a pitched effect is resampled on the game thread into a buffer
// its voice owns (made once, at open), and played from there.
//
// Headroom: SDL2_mixer clips as it sums, and a city falling sums a dozen loud voices. Every
// channel plays at a quarter of its volume, and after the mix the sum is brought back up
// through a soft limiter, so that the loudest moments bend under full scale instead of
// clipping.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kMusicChannel = Audio::kVoices;  // and the one after it
constexpr float kMaxPitchedSeconds = 1.5f;     // longer pitched effects are cut, with a fade
constexpr size_t kMaxPitchedFrames = size_t(kMaxPitchedSeconds * kRate);
constexpr int kHeadroom = 4;
constexpr float kKnee = 0.7f, kCeiling = 0.97f;  // of full scale

int ChannelVolume(float volume) { return int(std::lround(volume * MIX_MAX_VOLUME / kHeadroom)); }

// Full scale is 1; above the knee the curve bends towards the ceiling and never passes it.
float Limit(float x) {
  const float a = std::abs(x);
  if (a <= kKnee) return x;
  const float bent = kKnee + (kCeiling - kKnee) * std::tanh((a - kKnee) / (kCeiling - kKnee));
  return std::copysign(bent, x);
}

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// While it lives, stderr goes nowhere: a machine without a sound card has the audio
// libraries under SDL print screens of their own complaints; SDL's error says it in a line.
class QuietStderr {
 public:
  QuietStderr() : saved_(dup(STDERR_FILENO)) {
    const int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

class SdlMixerAudio : public AudioBackend {
 public:
  SdlMixerAudio() {
    for (auto& buffer : pitched_) buffer.resize(kMaxPitchedFrames * kChannels);
  }

  bool Open(std::string& error) {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = SDL_GetError();
      return false;
    }
    subsystem_ = true;
    Mix_Init(MIX_INIT_OGG);
    // No changes allowed: SDL converts to the device, and every buffer here is 16-bit stereo.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) != 0) {
      error = Mix_GetError();
      return false;
    }
    open_ = true;
    Mix_AllocateChannels(Audio::kVoices + 2);
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info(std::string("Audio: SDL2_mixer on the \"") + (driver ? driver : "?") + "\" audio driver");
    Mix_SetPostMix(&SdlMixerAudio::PostMix, this);
    return true;
  }

  ~SdlMixerAudio() override {
    if (open_) {
      Mix_HaltChannel(-1);
      Mix_SetPostMix(nullptr, nullptr);
      UnloadAll();
      Mix_CloseAudio();
    }
    Mix_Quit();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Load(int id, const std::string&, const std::filesystem::path& file, float& seconds,
            std::string& error) override {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
      error = Mix_GetError();
      return false;
    }
    if (id >= int(chunks_.size())) chunks_.resize(size_t(id) + 1, nullptr);
    chunks_[size_t(id)] = chunk;
    seconds = float(chunk->alen / (kChannels * sizeof(int16_t))) / kRate;
    return true;
  }

  void UnloadAll() override {
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    chunks_.clear();
  }

  void PlayVoice(int voice, int id, const EffectParams& params, double) override {
    Mix_Chunk* chunk = Chunk(id);
    if (!chunk || voice < 0 || voice >= Audio::kVoices) return;
    Mix_HaltChannel(voice);  // its pitched buffer may be rewritten below
    if (std::abs(params.pitch - 1) > 0.005f) chunk = Resample(voice, *chunk, params.pitch);
    Mix_Volume(voice, ChannelVolume(params.volume));
    // A balance: the far side fades, the near side stays whole. 254 at most: 255 on both
    // sides would unregister the panning effect, and registering it again allocates.
    const float pan = params.pan;
    Mix_SetPanning(voice, Uint8(std::lround(254 * std::min(1.0f, 1 - pan))),
                   Uint8(std::lround(254 * std::min(1.0f, 1 + pan))));
    Mix_PlayChannel(voice, chunk, 0);
  }

  void StopVoice(int voice) override { Mix_HaltChannel(voice); }

  void PlayMusic(int id, float volume, float fadeSeconds, double) override {
    Mix_Chunk* chunk = Chunk(id);
    if (!chunk) return;
    const int fadeMs = int(fadeSeconds * 1000);
    if (Mix_Playing(music_)) Mix_FadeOutChannel(music_, fadeMs);
    music_ = music_ == kMusicChannel ? kMusicChannel + 1 : kMusicChannel;
    Mix_HaltChannel(music_);
    Mix_Volume(music_, ChannelVolume(volume));
    Mix_FadeInChannel(music_, chunk, -1, fadeMs);
  }

  void StopMusic(float fadeSeconds, double) override {
    if (Mix_Playing(music_)) Mix_FadeOutChannel(music_, int(fadeSeconds * 1000));
  }

  AudioDeviceStats DeviceStats() const override {
    AudioDeviceStats stats;
    stats.buffersMixed = buffers_.load();
    stats.buffersAudible = audible_.load();
    stats.mixCpuSeconds = double(mixNanoseconds_.load()) * 1e-9;
    stats.bufferSeconds = double(kBufferFrames) / kRate;
    return stats;
  }

 private:
  Mix_Chunk* Chunk(int id) const { return id >= 0 && id < int(chunks_.size()) ? chunks_[size_t(id)] : nullptr; }

  // Linear interpolation into the voice's own buffer; a cut tail fades over 10 ms.
  Mix_Chunk* Resample(int voice, const Mix_Chunk& source, float pitch) {
    const auto* in = reinterpret_cast<const int16_t*>(source.abuf);
    const size_t inFrames = source.alen / (kChannels * sizeof(int16_t));
    std::vector<int16_t>& out = pitched_[size_t(voice)];
    const size_t frames = std::min(kMaxPitchedFrames, size_t(double(inFrames) / pitch));
    const size_t fade = frames < inFrames / pitch ? std::min<size_t>(frames, kRate / 100) : 0;
    for (size_t f = 0; f < frames; ++f) {
      const double at = double(f) * pitch;
      const size_t i = size_t(at);
      const float t = float(at - double(i));
      const size_t j = std::min(i + 1, inFrames - 1);
      const float gain = f + fade >= frames ? float(frames - f) / float(fade + 1) : 1.0f;
      for (int c = 0; c < kChannels; ++c) {
        const float a = in[i * kChannels + c], b = in[j * kChannels + c];
        out[f * kChannels + c] = int16_t(std::lround((a + (b - a) * t) * gain));
      }
    }
    Mix_Chunk& chunk = pitchedChunks_[size_t(voice)];
    chunk.allocated = 0;
    chunk.abuf = reinterpret_cast<Uint8*>(out.data());
    chunk.alen = Uint32(frames * kChannels * sizeof(int16_t));
    chunk.volume = MIX_MAX_VOLUME;
    return &chunk;
  }

  // On the audio thread, after each buffer is mixed: the sum brought back up through the
  // limiter; the thread's CPU time so far.
  static void PostMix(void* self, Uint8* stream, int bytes) {
    auto* audio = static_cast<SdlMixerAudio*>(self);
    auto* samples = reinterpret_cast<int16_t*>(stream);
    bool audible = false;
    for (int i = 0; i < bytes / int(sizeof(int16_t)); ++i) {
      audible |= samples[i] != 0;
      samples[i] = int16_t(std::lround(Limit(float(samples[i]) * kHeadroom / 32768.0f) * 32767.0f));
    }
    if (audible) ++audio->audible_;
    const double now = ThreadCpuSeconds();
    if (audio->lastCpu_ > 0) audio->mixNanoseconds_ += int64_t((now - audio->lastCpu_) * 1e9);
    audio->lastCpu_ = now;
    ++audio->buffers_;
  }

  bool subsystem_ = false, open_ = false;
  std::vector<Mix_Chunk*> chunks_;
  std::vector<int16_t> pitched_[Audio::kVoices];
  Mix_Chunk pitchedChunks_[Audio::kVoices]{};
  int music_ = kMusicChannel;
  double lastCpu_ = 0;  // audio thread only
  std::atomic<int64_t> buffers_{0}, audible_{0}, mixNanoseconds_{0};
};

}  // namespace

std::unique_ptr<AudioBackend> OpenAudioDevice(std::string& error) {
  auto audio = std::make_unique<SdlMixerAudio>();
  if (!audio->Open(error)) return nullptr;
  return audio;
}

}  // namespace engine
