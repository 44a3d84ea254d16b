#pragma once
// GpuIds: serial ids for engine objects that have a GPU copy (meshes, textures), and the
// ids of those deleted since the renderer last asked, so it can free their copies.
#include <cstdint>
#include <mutex>
#include <vector>

namespace engine {

class GpuIds {
 public:
  static GpuIds& Meshes();
  static GpuIds& Textures();

  uint64_t Next();
  void Release(uint64_t id);
  std::vector<uint64_t> TakeReleased();

 private:
  std::mutex mutex_;
  uint64_t next_ = 1;
  std::vector<uint64_t> released_;
};

}  // namespace engine
