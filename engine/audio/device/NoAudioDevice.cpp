// Builds without an audio device library.
#include "engine/audio/AudioDevice.h"

namespace engine {

std::unique_ptr<AudioBackend> OpenAudioDevice(std::string& error) {
  error = "this build has no audio device";
  return nullptr;
}

}  // namespace engine
