/*
 * Writes one debug line for each effect, music start and music stop that the base class has just
 * stored, looking names up by sound id.
 */
#include "engine/audio/HeadlessAudio.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace engine {

void HeadlessAudio::Recorded(const AudioCall& call) {
  char line[200];
  switch (call.kind) {
    case AudioCall::Kind::Effect:
      std::snprintf(line, sizeof line, "Audio: %s volume %.2f pitch %.2f pan %.2f at %.3f s", Name(call.sound).c_str(),
                    call.params.volume, call.params.pitch, call.params.pan, call.time);
      break;
    case AudioCall::Kind::Music:
      std::snprintf(line, sizeof line, "Audio: music %s at %.3f s", Name(call.sound).c_str(), call.time);
      break;
    case AudioCall::Kind::StopMusic:
      std::snprintf(line, sizeof line, "Audio: music stopped at %.3f s", call.time);
      break;
    case AudioCall::Kind::StopVoice: return;
  }
  // A voice stop has already returned, so one of the other three kinds has filled the buffer by
  // now.
  Log::Debug(line);
}

}  // namespace engine
