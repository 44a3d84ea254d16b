#pragma once
// What an Ogg Vorbis file's headers say: channels, rate and length. Reads the first page and
// the last; a file that is no Ogg Vorbis stream, or is cut short, is an error that says why.
#include <filesystem>
#include <string>

namespace engine {

struct OggVorbisInfo {
  int channels = 0;
  int rate = 0;        // samples per second
  double seconds = 0;  // of the whole stream
};

bool ReadOggVorbisInfo(const std::filesystem::path& file, OggVorbisInfo& info, std::string& error);

}  // namespace engine
