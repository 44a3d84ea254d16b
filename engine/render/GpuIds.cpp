/*
 * Hands out ids under a lock, from separate instances for meshes and textures, and gathers
 * released ones until TakeReleased swaps the list for an empty one.
 */
#include "engine/render/GpuIds.h"

namespace engine {

GpuIds& GpuIds::Meshes() {
  static GpuIds ids;
  return ids;
}

GpuIds& GpuIds::Textures() {
  static GpuIds ids;
  return ids;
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
