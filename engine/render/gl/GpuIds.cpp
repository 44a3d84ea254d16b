#include "engine/render/gl/GpuIds.h"

namespace engine {

// Never destroyed: a mesh or texture held by a static (a test's, a tool's) releases its id
// while the program's statics are being torn down.
GpuIds& GpuIds::Meshes() {
  static GpuIds* ids = new GpuIds;
  return *ids;
}

GpuIds& GpuIds::Textures() {
  static GpuIds* ids = new GpuIds;
  return *ids;
}

uint64_t GpuIds::Next() {
  std::lock_guard lock(mutex_);
  return next_++;
}

void GpuIds::Release(uint64_t id) {
  std::lock_guard lock(mutex_);
  released_.push_back(id);
}

std::vector<uint64_t> GpuIds::TakeReleased() {
  std::lock_guard lock(mutex_);
  std::vector<uint64_t> out;
  out.swap(released_);
  return out;
}

}  // namespace engine
