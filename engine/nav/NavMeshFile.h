#pragma once
// NavMeshFile: finished navigation mesh data on disk, named by a hash of the exact input it
// was built from (NavMeshCache::Key). The content ships the meshes of its cities baked
// (content/navmesh/, made by scripts/bake-navmesh); a mesh built while playing is kept in the
// data dir's cache for the next run. A file also holds its key's length and a second hash
// of the key and a hash of the data, so a stale, truncated or colliding file is refused
// rather than taken for another input's mesh.
#include <filesystem>
#include <string>

#include "engine/nav/NavMeshCache.h"

namespace engine::nav_file {

// "<16 hex digits>.navmesh".
std::string NameFor(const NavMeshCache::Bytes& key);

// Missing: no such file, or one laid out for another build's Detour. Refused sets error to
// "<file>: <problem>".
enum class ReadResult { Read, Missing, Refused };
ReadResult Read(const std::filesystem::path& file, const NavMeshCache::Bytes& key, NavMeshCache::Mesh& mesh,
                std::string& error);
// Whole or not at all: written beside the file, then renamed over it.
bool Write(const std::filesystem::path& file, const NavMeshCache::Bytes& key, const NavMeshCache::Mesh& mesh,
           std::string& error);

}  // namespace engine::nav_file
