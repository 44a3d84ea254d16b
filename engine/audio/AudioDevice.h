#pragma once
// The platform's audio device as an Audio backend (SDL2_mixer on the desktop). Null, with
// error saying why, when the build has no device library (ENGINE_AUDIO_DEVICE off, as a
// web build may choose) or the machine has no audio device; the game then plays silent on
// the default backend.
#include <memory>
#include <string>

#include "engine/audio/Audio.h"

namespace engine {

std::unique_ptr<AudioBackend> OpenAudioDevice(std::string& error);

}  // namespace engine
