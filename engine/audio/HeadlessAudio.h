#pragma once
// The default backend, for runs without an audio device: records every request and writes
// each cue to the log as a debug line, so a headless run shows what would have sounded.
#include "engine/audio/RecordingAudio.h"

namespace engine {

class HeadlessAudio : public RecordingAudio {
 protected:
  void Recorded(const AudioCall& call) override;
};

}  // namespace engine
