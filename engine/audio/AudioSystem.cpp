/*
 * Turns cue and track names into backend calls. The first lookup loads the sound folder into a
 * name-sorted list, whose indices serve as the backend's sound ids. Effects then pass an interval
 * check and take one of a fixed set of voices, tracked here by their expected end time, while
 * music compares the track wanted with the one playing. All timing uses unscaled time.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem::AudioSystem() : backend_(&Audio::backend()) {}

void AudioSystem::LoadSounds() {
  if (soundsLoaded_) return;
  // Set before the scan, so a missing folder, which ec turns into an empty loop, is not scanned
  // again on each lookup.
  soundsLoaded_ = true;
  const std::filesystem::path dir = Engine::Current().settings().contentDir / "audio";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.path().extension() != ".ogg") continue;
    Sound sound;
    sound.name = entry.path().stem().string();
    sounds_.push_back(std::move(sound));
  }
  // Sorting comes before loading: Find relies on the order for its binary search, and the id
  // handed to the backend must be the final index.
  std::sort(sounds_.begin(), sounds_.end(), [](const Sound& a, const Sound& b) { return a.name < b.name; });
  for (size_t i = 0; i < sounds_.size(); ++i) {
    Sound& sound = sounds_[i];
    std::string error;
    const std::filesystem::path file = dir / (sound.name + ".ogg");
    sound.loaded = backend_->Load(int(i), sound.name, file, sound.seconds, error);
    if (!sound.loaded) Log::Error("Audio: " + file.string() + ": " + error + "; it plays silent");
  }
}

AudioSystem::~AudioSystem() {
  for (int v = 0; v < Audio::kVoices; ++v)
    if (voices_[v].end > Now()) backend_->StopVoice(v);
  if (!musicPlaying_.empty()) backend_->StopMusic(0, Now());
  if (soundsLoaded_) backend_->UnloadAll();
}

double AudioSystem::Now() { return Time::unscaledTime(); }

AudioSystem::Sound* AudioSystem::Find(std::string_view name, const char* what) {
  LoadSounds();
  auto it = std::lower_bound(sounds_.begin(), sounds_.end(), name,
                             [](const Sound& s, std::string_view n) { return s.name < n; });
  // A sound that failed to load was already reported by LoadSounds, so null is returned without
  // another log line.
  if (it != sounds_.end() && it->name == name) return it->loaded ? &*it : nullptr;
  // Once per name, or a cue fired every frame would fill the log.
  if (std::find(reportedMissing_.begin(), reportedMissing_.end(), name) == reportedMissing_.end()) {
    reportedMissing_.emplace_back(name);
    Log::Error("Audio: no " + std::string(what) + " \"" + std::string(name) + "\" (content/audio/" +
               std::string(name) + ".ogg is missing); it plays silent");
  }
  return nullptr;
}

int AudioSystem::ChooseVoice(double now) const {
  int best = 0;
  for (int v = 0; v < Audio::kVoices; ++v) {
    const Voice& voice = voices_[v];
    if (voice.end <= now) return v;
    const Voice& chosen = voices_[best];
    // If the busy voices have volumes 0.5, 0.3 and 0.3 and started at 1, 3 and 2 s, the third is
    // picked: as quiet as the second, but older.
    if (voice.volume < chosen.volume || (voice.volume == chosen.volume && voice.start < chosen.start)) best = v;
  }
  return best;
}

void AudioSystem::PlayEffect(std::string_view cue, const EffectParams& params) {
  Sound* sound = Find(cue, "sound");
  if (!sound) return;
  const double now = Now();
  if (now - sound->lastPlayed < params.interval) return;
  // Only a request that passes moves this mark: with an interval of 0.05 s and a play at 10.00,
  // one at 10.03 is dropped and one at 10.06 plays.
  sound->lastPlayed = now;
  EffectParams clamped;
  clamped.volume = std::clamp(params.volume, 0.0f, 1.0f);
  clamped.pitch = std::clamp(params.pitch, 0.25f, 4.0f);
  clamped.pan = std::clamp(params.pan, -1.0f, 1.0f);
  const int v = ChooseVoice(now);
  // A 2 s sound at pitch 2 frees its voice after 1 s; the clamp to at least 0.25 keeps the divisor
  // above zero.
  voices_[v] = {now, now + sound->seconds / clamped.pitch, clamped.volume};
  backend_->PlayVoice(v, int(sound - sounds_.data()), clamped, now);
}

void AudioSystem::PlayMusic(std::string_view track) {
  if (track == musicAsked_) return;
  musicAsked_.assign(track);
  MusicEnabledChanged();
}

void AudioSystem::EffectsEnabledChanged() {
  if (Audio::effectsEnabled()) return;
  const double now = Now();
  for (int v = 0; v < Audio::kVoices; ++v) {
    if (voices_[v].end > now) backend_->StopVoice(v);
    voices_[v] = {};
  }
}

void AudioSystem::MusicEnabledChanged() {
  // Music off counts as wanting an empty track, while musicAsked_ keeps the name for switching
  // back on.
  const std::string& wanted = Audio::musicEnabled() ? musicAsked_ : std::string();
  if (wanted == musicPlaying_) return;
  Sound* sound = wanted.empty() ? nullptr : Find(wanted, "music track");
  if (sound)
    backend_->PlayMusic(int(sound - sounds_.data()), Audio::kMusicVolume, Audio::kMusicFade, Now());
  else if (!musicPlaying_.empty())
    backend_->StopMusic(Audio::kMusicFade, Now());
  musicPlaying_ = sound ? wanted : std::string();
}

int AudioSystem::loadedSounds() const {
  return int(std::count_if(sounds_.begin(), sounds_.end(), [](const Sound& s) { return s.loaded; }));
}

int AudioSystem::busyVoices() const {
  const double now = Now();
  return int(std::count_if(std::begin(voices_), std::end(voices_), [now](const Voice& v) { return v.end > now; }));
}

}  // namespace engine
