/*
 * Stores audio requests as a list of calls that hold sound ids, not names. The play and stop
 * methods pack their arguments into a call for Record, which makes room, appends it and then runs
 * the Recorded hook. Load fills the name table and UnloadAll empties it, so calls kept past an
 * unload read back with empty names.
 */
#include "engine/audio/RecordingAudio.h"

#include "engine/audio/OggInfo.h"

namespace engine {

RecordingAudio::RecordingAudio() { calls_.reserve(kKeptCalls); }

bool RecordingAudio::Load(int id, const std::string& name, const std::filesystem::path& file, float& seconds,
                          std::string& error) {
  OggVorbisInfo info;
  if (!ReadOggVorbisInfo(file, info, error)) return false;
  seconds = float(info.seconds);
  // Ids may arrive in any order; the gaps hold empty names until their own load.
  if (id >= int(names_.size())) names_.resize(size_t(id) + 1);
  names_[size_t(id)] = name;
  return true;
}

void RecordingAudio::UnloadAll() { names_.clear(); }

void RecordingAudio::Record(const AudioCall& call) {
  // A level plays thousands of cues: only the latest are kept, the oldest dropped in halves,
  // so that recording stays cheap and its memory flat.
  if (calls_.size() >= kKeptCalls) calls_.erase(calls_.begin(), calls_.begin() + kKeptCalls / 2);
  // With 4096 calls kept, the oldest 2048 have just gone and this becomes number 2049.
  calls_.push_back(call);
  Recorded(calls_.back());
}

void RecordingAudio::PlayVoice(int voice, int id, const EffectParams& params, double time) {
  Record({AudioCall::Kind::Effect, id, voice, params, 0, time});
}

void RecordingAudio::StopVoice(int voice) { Record({AudioCall::Kind::StopVoice, -1, voice, {}, 0, 0}); }

void RecordingAudio::PlayMusic(int id, float volume, float fadeSeconds, double time) {
  Record({AudioCall::Kind::Music, id, -1, {volume, 1, 0}, fadeSeconds, time});
}

void RecordingAudio::StopMusic(float fadeSeconds, double time) {
  Record({AudioCall::Kind::StopMusic, -1, -1, {}, fadeSeconds, time});
}

const std::string& RecordingAudio::Name(int sound) const {
  // Static, because the returned reference must outlive this call.
  static const std::string none;
  return sound >= 0 && sound < int(names_.size()) ? names_[size_t(sound)] : none;
}

std::vector<std::string> RecordingAudio::effects() const {
  std::vector<std::string> out;
  for (const AudioCall& call : calls_)
    if (call.kind == AudioCall::Kind::Effect) out.push_back(Name(call.sound));
  return out;
}

std::vector<std::string> RecordingAudio::music() const {
  std::vector<std::string> out;
  for (const AudioCall& call : calls_) {
    if (call.kind == AudioCall::Kind::Music) out.push_back(Name(call.sound));
    // A track whose name is no longer loaded also gives an empty string, just like a stop.
    if (call.kind == AudioCall::Kind::StopMusic) out.emplace_back();
  }
  return out;
}

}  // namespace engine
