/*
 * Finds a Vorbis file's channels, rate and length without decoding it. The whole file is read into
 * memory; the first page gives channels and rate, and a search back from the end gives the length.
 * Each failure returns false with a phrase in error, and info may by then be partly filled.
 */
#include "engine/audio/OggInfo.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {

constexpr size_t kPageHeader = 27;  // "OggS" to the segment count

uint64_t ReadLe(const unsigned char* p, int bytes) {
  uint64_t v = 0;
  // Starts at the highest byte: 44 AC 00 00 (hex) gives 0xAC44, which is 44100.
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

// The page starting at `at` lies wholly inside the data.
bool PageComplete(const std::vector<unsigned char>& d, size_t at) {
  if (at + kPageHeader > d.size()) return false;
  const size_t segments = d[at + 26];
  if (at + kPageHeader + segments > d.size()) return false;
  size_t body = 0;
  // Each table byte is one segment's length, so their sum is the body size.
  for (size_t s = 0; s < segments; ++s) body += d[at + kPageHeader + s];
  return at + kPageHeader + segments + body <= d.size();
}

}  // namespace

bool ReadOggVorbisInfo(const std::filesystem::path& file, OggVorbisInfo& info, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be opened";
    return false;
  }
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (data.size() < kPageHeader || std::memcmp(data.data(), "OggS", 4) != 0) {
    error = "is not an Ogg file";
    return false;
  }
  if (!PageComplete(data, 0)) {
    error = "is cut short in its first page";
    return false;
  }
  // The body follows the segment table: with one segment it starts at 28.
  const size_t id = kPageHeader + data[26];
  if (id + 16 > data.size() || data[id] != 1 || std::memcmp(&data[id + 1], "vorbis", 6) != 0) {
    error = "holds no Vorbis stream";
    return false;
  }
  info.channels = data[id + 11];
  info.rate = int(ReadLe(&data[id + 12], 4));
  if (info.channels < 1 || info.rate < 1) {
    error = "has a bad Vorbis header (channels or rate of 0)";
    return false;
  }
  // The last page's granule position is the count of samples in the stream.
  for (size_t at = data.size() - 4; at > 0; --at) {
    // Offset 0 is never tried, so a file with only its first page ends as holding no audio.
    if (std::memcmp(&data[at], "OggS", 4) != 0) continue;
    if (!PageComplete(data, at)) {
      error = "is cut short";
      return false;
    }
    info.seconds = double(ReadLe(&data[at + 6], 8)) / info.rate;
    if (info.seconds <= 0) break;
    return true;
  }
  error = "holds no audio";
  return false;
}

}  // namespace engine
