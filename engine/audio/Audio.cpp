#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {
AudioBackend* g_backend = nullptr;
bool g_effectsEnabled = true;
bool g_musicEnabled = true;

AudioSystem* System() {
  Engine* engine = Engine::TryCurrent();
  return engine ? &engine->GetSubsystem<AudioSystem>() : nullptr;
}
}  // namespace

void Audio::SetBackend(AudioBackend* backend) { g_backend = backend; }

AudioBackend& Audio::backend() {
  if (!g_backend) {
    static HeadlessAudio headless;
    return headless;
  }
  return *g_backend;
}

void Audio::PlayEffect(std::string_view cue, const EffectParams& params) {
  if (!g_effectsEnabled) return;
  if (AudioSystem* system = System()) system->PlayEffect(cue, params);
}

void Audio::PlayMusic(std::string_view track) {
  if (AudioSystem* system = System()) system->PlayMusic(track);
}

void Audio::SetEffectsEnabled(bool enabled) {
  if (g_effectsEnabled == enabled) return;
  g_effectsEnabled = enabled;
  if (Engine* engine = Engine::TryCurrent())
    if (AudioSystem* system = engine->FindSubsystem<AudioSystem>()) system->EffectsEnabledChanged();
}

void Audio::SetMusicEnabled(bool enabled) {
  if (g_musicEnabled == enabled) return;
  g_musicEnabled = enabled;
  if (Engine* engine = Engine::TryCurrent())
    if (AudioSystem* system = engine->FindSubsystem<AudioSystem>()) system->MusicEnabledChanged();
}

bool Audio::effectsEnabled() { return g_effectsEnabled; }
bool Audio::musicEnabled() { return g_musicEnabled; }

}  // namespace engine
