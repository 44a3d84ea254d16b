/*
 * Forwards the static audio calls to the current engine's AudioSystem and holds the two player
 * switches. Requests and switch changes are dropped when there is no engine or it has no audio
 * system.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {
SessionValue<bool> g_effectsEnabled{true};
SessionValue<bool> g_musicEnabled{true};

AudioSystem* System() {
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->FindSubsystem<AudioSystem>() : nullptr;
}
}  // namespace

AudioBackend& Audio::backend() {
  if (AudioBackend* given = Engine::Current().settings().services.audio) return *given;
  static SessionValue<HeadlessAudio> standIn;
  return standIn.get();
}

void Audio::PlayEffect(std::string_view cue, const EffectParams& params) {
  AudioSystem* system = System();
  if (system && g_effectsEnabled) system->PlayEffect(cue, params);
}

// Passed on even with music off, so the system remembers the track for when music is switched on
// again.
void Audio::PlayMusic(std::string_view track) {
  if (AudioSystem* system = System()) system->PlayMusic(track);
}

void Audio::SetEffectsEnabled(bool enabled) {
  AudioSystem* system = System();
  if (!system || g_effectsEnabled == enabled) return;
  // Stored before the call below, because EffectsEnabledChanged reads the switch back through
  // effectsEnabled().
  g_effectsEnabled = enabled;
  system->EffectsEnabledChanged();
}

void Audio::SetMusicEnabled(bool enabled) {
  AudioSystem* system = System();
  if (!system || g_musicEnabled == enabled) return;
  g_musicEnabled = enabled;
  system->MusicEnabledChanged();
}

bool Audio::effectsEnabled() { return g_effectsEnabled; }
bool Audio::musicEnabled() { return g_musicEnabled; }

}  // namespace engine
