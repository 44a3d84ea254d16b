#pragma once
// The navigation subsystem: builds the navigation mesh from the enabled sources (boxes and
// the colliders NavMeshModifier marks; when the scene starts, and again after they change)
// and moves every NavMeshAgent through a shared crowd once per frame, after Update and the
// routines.
//
// A new mesh is voxelised on a worker thread while the frames go on, and put in place the
// first time anything asks for it (an agent, a query, the frame step once agents exist),
// waiting there if it is not done yet. Where it goes in does not depend on how fast the
// worker was, so play is the same as if it had been built at once.
#include <filesystem>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Registry.h"
#include "engine/core/Subsystem.h"
#include "engine/nav/NavMeshCache.h"

namespace engine {

class NavMeshAgent;
class NavMeshSource;

struct NavMeshBuildSettings {
  float cellSize = 0.2f;      // m, horizontal voxel
  float cellHeight = 0.1f;    // m, vertical voxel
  float agentRadius = 0.5f;   // m; walls keep this far from agents
  float agentHeight = 2.0f;   // m of clearance
  float agentMaxClimb = 0.4f; // m of step
  float agentMaxSlope = 45;   // degrees
  float edgeMaxLength = 12;   // m
  float edgeMaxError = 1.3f;  // voxels
  int regionMinSize = 8;      // voxels per side
  int regionMergeSize = 20;   // voxels per side
  int maxAgents = 128;        // crowd size; grows when full
  glm::vec3 queryExtents{2, 4, 2};  // m, half box searched for the nearest mesh point
};

// How the builds of a nav system went: made anew from the sources, taken whole from the
// engine's cache of earlier meshes (NavMeshCache) because nothing they depend on changed,
// or read from a file made from the very same sources (the content's baked meshes, the data
// dir's cache: NavMeshFile).
struct NavBuildStats {
  int built = 0;
  int reused = 0;
  int loaded = 0;
};

// What the crowd tells an agent after a step.
struct NavCrowdState {
  glm::vec3 position{0};
  glm::vec3 velocity{0};
  float remainingDistance = 0;  // m along the path to the move target
};

struct NavCrowdParams {
  float radius = 0.5f;
  float height = 2;
  float maxSpeed = 3.5f;
  float maxAcceleration = 8;
};

class NavSystem : public Subsystem {
 public:
  NavSystem();
  ~NavSystem() override;
  static NavSystem& Get();

  // Changes apply at the next build.
  NavMeshBuildSettings& settings() { return settings_; }
  void MarkDirty() { dirty_ = true; }

  void Add(NavMeshSource& source);
  void Remove(NavMeshSource& source);
  void Add(NavMeshAgent& agent);
  void Remove(NavMeshAgent& agent);

  // Builds now if the sources changed; false when there is no usable mesh.
  bool EnsureBuilt();
  bool hasMesh();
  int polygonCount();
  const NavBuildStats& buildStats() const { return buildStats_; }
  // The meshes this engine built or read; clearing it makes the next build cold.
  NavMeshCache& meshes() { return meshes_; }
  // Whether meshes are read from files made from the same sources (the content's navmesh/,
  // the data dir's cache/navmesh/, where every mesh built is written): on by default; off
  // builds every mesh from its sources.
  void SetMeshFilesUsed(bool used) { meshFilesUsed_ = used; }
  // The straight path's corners from the mesh point nearest to from to the one nearest to
  // to (both included); empty when there is no complete path.
  std::vector<glm::vec3> FindPath(const glm::vec3& from, const glm::vec3& to);

  // The nearest mesh point within settings().queryExtents.
  bool SamplePosition(const glm::vec3& point, glm::vec3& onMesh);
  // Whether a path joins the mesh points nearest to from and to.
  bool HasCompletePath(const glm::vec3& from, const glm::vec3& to);

  // Crowd slots (-1: none could be made).
  int CrowdAdd(const glm::vec3& position, const NavCrowdParams& params);
  void CrowdRemove(int slot);
  void CrowdSetParams(int slot, const NavCrowdParams& params);
  void CrowdMoveTo(int slot, const glm::vec3& target);
  void CrowdStop(int slot);
  NavCrowdState CrowdState(int slot) const;

  static constexpr std::array kPhases{FramePhase::Navigation};
  void Run(FramePhase) override;

 private:
  struct World;
  struct PendingBuild;
  // Gathers the sources and starts making their mesh (or takes it from the cache).
  void Build();
  // Waits for a started build, if any, and puts its mesh in place.
  void Settle();
  void Finish(NavMeshCache::Bytes key, NavMeshCache::Mesh built);
  // The folders a mesh file may be in, the first looked at first.
  std::vector<std::filesystem::path> MeshDirs() const;
  bool ReadBaked(const NavMeshCache::Bytes& key, NavMeshCache::Mesh& mesh);
  void KeepBuilt(const NavMeshCache::Bytes& key, const NavMeshCache::Mesh& mesh);
  // Makes the mesh, its query and its crowd from finished mesh data.
  bool Install(const NavMeshCache::Mesh& built);
  void ResetCrowd(int capacity);

  NavMeshBuildSettings settings_;
  Registry<NavMeshSource> sources_;
  Registry<NavMeshAgent> agents_;
  std::unique_ptr<World> world_;
  std::unique_ptr<PendingBuild> pending_;
  bool dirty_ = true;
  NavBuildStats buildStats_;
  NavMeshCache meshes_;
  bool meshFilesUsed_ = true;
};

}  // namespace engine
