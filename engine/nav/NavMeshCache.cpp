/*
 * Turns everything that shapes a navigation mesh into one run of bytes and keeps finished meshes
 * under those bytes. Find moves a hit to the front of the list and Add puts a new mesh there and
 * lets the last one fall off, so position alone records the order of use.
 */
#include "engine/nav/NavMeshCache.h"

#include <cstring>
#include <type_traits>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavSystem.h"

namespace engine {

namespace {

template <class T>
void Append(NavMeshCache::Bytes& out, const T* values, size_t count) {
  static_assert(std::is_trivially_copyable_v<T>);
  const size_t at = out.size();
  out.resize(at + sizeof(T) * count);
  // The data pointer of an empty vector may be null, which memcpy must not get even for zero
  // bytes.
  if (count) std::memcpy(out.data() + at, values, sizeof(T) * count);
}

template <class T>
void Append(NavMeshCache::Bytes& out, const T& value) {
  Append(out, &value, 1);
}

// A length first, so that no two different inputs run together into the same bytes.
template <class T>
void Append(NavMeshCache::Bytes& out, const std::vector<T>& values) {
  Append(out, values.size());
  Append(out, values.data(), values.size());
}

}  // namespace

NavMeshCache::Bytes NavMeshCache::Key(const NavGeometry& geometry, const NavMeshBuildSettings& s) {
  Bytes key;
  // Field by field: the crowd size and the query box do not shape the mesh.
  for (float value : {s.cellSize, s.cellHeight, s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope,
                      s.edgeMaxLength, s.edgeMaxError})
    Append(key, value);
  Append(key, s.regionMinSize);
  Append(key, s.regionMergeSize);
  Append(key, geometry.vertices());
  Append(key, geometry.triangles());
  Append(key, geometry.areas());
  Append(key, geometry.footprints().size());
  for (const NavGeometry::Footprint& f : geometry.footprints()) {
    Append(key, f.outline);
    Append(key, f.minY);
    Append(key, f.maxY);
  }
  return key;
}

bool NavMeshCache::Find(const Bytes& key, Mesh& mesh) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->key != key) continue;
    mesh = it->mesh;
    if (it != entries_.begin()) {
      // Moved out before the erase, which destroys the element and invalidates the iterator.
      Entry used = std::move(*it);
      entries_.erase(it);
      entries_.push_front(std::move(used));
    }
    return true;
  }
  return false;
}

void NavMeshCache::Add(Bytes key, Mesh mesh) {
  entries_.push_front({std::move(key), std::move(mesh)});
  // With eight meshes held, a ninth makes nine for a moment and the one at the back goes.
  if (entries_.size() > kCapacity) entries_.pop_back();
}

void NavMeshCache::Clear() { entries_.clear(); }

}  // namespace engine
