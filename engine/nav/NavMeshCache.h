#pragma once
// NavMeshCache: finished navigation mesh data by the exact input it was built from (the
// source geometry and the build settings), kept by the engine's navigation (NavSystem) for
// the engine's life. Building voxelises the whole level and costs tens of milliseconds; a
// scene loaded again with the same sources (the next level in an unchanged city, a retry)
// gets the very same bytes back from here instead. Inputs are compared byte for byte, so a
// changed source or setting never reuses an old mesh. Used on the engine's thread only.
#include <cstddef>
#include <deque>
#include <vector>

namespace engine {

class NavGeometry;
struct NavMeshBuildSettings;

class NavMeshCache {
 public:
  using Bytes = std::vector<unsigned char>;

  struct Mesh {
    Bytes data;  // the mesh data as first made, before any mesh took it in
    int polygons = 0;
  };

  // Everything a build reads, as bytes.
  static Bytes Key(const NavGeometry& geometry, const NavMeshBuildSettings& settings);

  // The mesh once built from key, or false.
  bool Find(const Bytes& key, Mesh& mesh);
  // Keeps the newest few meshes; the one used longest ago goes first.
  void Add(Bytes key, Mesh mesh);
  void Clear();

  static constexpr size_t kCapacity = 8;

 private:
  struct Entry {
    Bytes key;
    Mesh mesh;
  };
  std::deque<Entry> entries_;  // most recently used first
};

}  // namespace engine
