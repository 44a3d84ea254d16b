/*
 * Turns the geometry of the enabled sources into a navigation mesh and moves the agents over it as
 * one crowd. A changed source only marks the mesh dirty; Build then takes it from memory, from
 * disk or from a worker thread, and Settle collects the worker's result on the engine's thread.
 * Finish installs the mesh into a fresh World, which owns mesh, query and crowd together. Agents
 * hold slot numbers into that crowd, so whatever replaces the crowd must make them drop their
 * slots first. Path queries settle a running build before they look at the World.
 */
#include "engine/nav/NavSystem.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <memory>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshFile.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/core/Paths.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// A web page has no threads to start (and a failed start would wait forever on its result).
#ifdef __EMSCRIPTEN__
constexpr bool kWorkerThreads = false;
#else
constexpr bool kWorkerThreads = true;
#endif
// MakeMeshData sets this on the polygons and World's filter asks for it, so both sides have to
// agree.
constexpr unsigned short kWalkableFlag = 1;
constexpr int kMaxPathPolys = 512;

// Makes a Recast free function the deleter of a unique_ptr, so that every early return in
// MakeMeshData releases what was allocated up to then.
template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

dtCrowdAgentParams ToDetour(const NavCrowdParams& p) {
  dtCrowdAgentParams d{};
  d.radius = p.radius;
  d.height = p.height;
  d.maxAcceleration = p.maxAcceleration;
  d.maxSpeed = p.maxSpeed;
  // Both ranges grow with the agent: a radius of 0.5 m looks 6 m around for neighbours and 15 m
  // ahead for shortcuts.
  d.collisionQueryRange = p.radius * 12.0f;
  d.pathOptimizationRange = p.radius * 30.0f;
  d.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                  DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  d.obstacleAvoidanceType = 3;
  d.separationWeight = 2.0f;
  return d;
}

// Returns false so that a caller can log and leave in one statement.
bool Failed(const char* step) {
  Log::Error(std::string("Navigation mesh build failed: ") + step);
  return false;
}

// Voxelises the geometry and makes one tile of mesh data from it; empty data when nothing is
// walkable. Touches nothing but its arguments, so it may run on a worker thread; the step
// that failed comes back (nullptr when none did) for the engine's thread to log.
const char* MakeMeshData(const NavGeometry& geometry, const NavMeshBuildSettings& s, NavMeshCache::Mesh& out) {
  const std::vector<float>& vertices = geometry.vertices();
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Height and radius round up and climb rounds down, so that whole voxels never promise more room
  // than the agent has. With cells of 0.2 m, a radius of 0.5 m becomes 3 cells, and a climb of 0.5
  // m becomes 2.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
  cfg.maxSimplificationError = s.edgeMaxError;
  // The settings give the side of a square in cells and Recast wants its area: a side of 8 becomes
  // 64 cells.
  cfg.minRegionArea = s.regionMinSize * s.regionMinSize;
  cfg.mergeRegionArea = s.regionMergeSize * s.regionMergeSize;
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  cfg.detailSampleDist = cfg.cs * 6.0f;
  cfg.detailSampleMaxError = cfg.ch * 1.0f;
  const int nv = static_cast<int>(vertices.size() / 3);
  const int nt = static_cast<int>(geometry.triangles().size() / 3);
  rcCalcBounds(vertices.data(), nv, cfg.bmin, cfg.bmax);
  cfg.bmax[1] += s.agentHeight;  // room above the highest floor
  // Floors at whole multiples of the cell height land a tenth of a cell below a voxel top
  // rather than a rounding error above one, so agents stand on them within 0.1 of a cell.
  cfg.bmin[1] = std::floor(cfg.bmin[1] / cfg.ch) * cfg.ch - 0.9f * cfg.ch;
  // Needs the final bounds, so it comes after both changes to them. With a cell height of 0.2 and
  // the lowest floor at 0 the grid starts at -0.18, which puts the first voxel top at 0.02, just
  // above the floor.
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  // False turns off Recast's own logging and timers; a failure is told by the returned step name
  // alone.
  rcContext ctx(false);
  Heightfield hf(rcAllocHeightfield());
  if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return "heightfield";
  if (!rcRasterizeTriangles(&ctx, vertices.data(), nv, geometry.triangles().data(), geometry.areas().data(), nt, *hf,
                            cfg.walkableClimb))
    return "rasterising";
  // The order matters: this filter lets agents step over low things such as kerbs and would undo
  // the marks of the ledge filter if it ran after it.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

  CompactHeightfield chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf))
    return "compact heightfield";
  // No floor inside an obstacle, even where a tall one leaves headroom over the ground;
  // cut before erosion so that agents keep their radius from the cut too.
  for (const NavGeometry::Footprint& f : geometry.footprints())
    rcMarkConvexPolyArea(&ctx, f.outline.data(), static_cast<int>(f.outline.size() / 3), f.minY - s.agentMaxClimb,
                         f.maxY, RC_NULL_AREA, *chf);
  // Pulls the walkable area back from every edge by the agent's radius, so that a path can treat
  // the agent as a point. The distance field and the regions are made from what is left.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return "erosion";
  if (!rcBuildDistanceField(&ctx, *chf)) return "distance field";
  if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return "regions";
  ContourSet cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
    return "contours";
  PolyMesh pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return "polygons";
  PolyMeshDetail dmesh(rcAllocPolyMeshDetail());
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
    return "detail mesh";
  // From here on a null return with empty data means the build worked and found no ground to walk
  // on, which Finish treats as a result worth keeping.
  out = {};
  if (pmesh->npolys == 0) return nullptr;
  for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  // Detour takes these in metres, while the cfg fields of the same names count voxels.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return "navigation data";
  // The buffer belongs to Detour's allocator, so it is copied into the vector and given back
  // through dtFree.
  out.data.assign(data, data + size);
  dtFree(data);
  out.polygons = pmesh->npolys;
  return nullptr;
}
}  // namespace

// One installed mesh with all that runs on it. Build replaces it as a whole, and until Install
// fills the new one its pointers are null, so each user has to test for that.
struct NavSystem::World {
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtCrowd* crowd = nullptr;
  int crowdCapacity = 0;
  int polygons = 0;
  dtQueryFilter filter;

  World() {
    filter.setIncludeFlags(kWalkableFlag);
    filter.setExcludeFlags(0);
  }
  // Crowd and query point into the mesh, so the mesh goes last.
  ~World() {
    dtFreeCrowd(crowd);
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
  }
  // The nearest polygon and point within the extents; 0 when there is none.
  dtPolyRef Nearest(const glm::vec3& point, const glm::vec3& extents, glm::vec3& onMesh) const {
    if (!query) return 0;
    dtPolyRef ref = 0;
    float nearest[3];
    // The search also succeeds when no polygon lies in the box and then leaves ref at 0, so the
    // status alone is not enough.
    if (dtStatusFailed(query->findNearestPoly(&point.x, &extents.x, &filter, &ref, nearest)) || !ref) return 0;
    onMesh = glm::vec3(nearest[0], nearest[1], nearest[2]);
    return ref;
  }
};

NavSystem::NavSystem() : world_(std::make_unique<World>()) {
  // Both subsystems live until the engine ends, after its last object.
  PhysicsWorld::Get().colliderEnabledChanged.Add([this](Collider& c, bool) {
    // A collider no enabled modifier decides for is not in the mesh, so switching it leaves the
    // mesh valid.
    if (NavMeshModifier::Deciding(c)) dirty_ = true;
  });
}
NavSystem::~NavSystem() = default;

NavSystem& NavSystem::Get() { return Engine::Current().GetSubsystem<NavSystem>(); }

void NavSystem::Add(NavMeshSource& source) {
  sources_.Add(source);
  // Only a mark: a scene that enables a hundred sources before the next Run pays for one build,
  // not a hundred.
  dirty_ = true;
}

void NavSystem::Remove(NavMeshSource& source) {
  sources_.Remove(source);
  dirty_ = true;
}

void NavSystem::Add(NavMeshAgent& agent) { agents_.Add(agent); }
void NavSystem::Remove(NavMeshAgent& agent) { agents_.Remove(agent); }

// A build under way. The key waits here because the job gets only geometry and settings, while
// Settle needs the key to store the result.
struct NavSystem::PendingBuild {
  struct Result {
    const char* failedStep = nullptr;
    NavMeshCache::Mesh mesh;
  };
  NavMeshCache::Bytes key;
  std::future<Result> result;
};

bool NavSystem::hasMesh() {
  Settle();
  return world_->mesh != nullptr;
}

int NavSystem::polygonCount() {
  Settle();
  return world_->polygons;
}

// Unlike Run, this waits: hasMesh settles the build that was just started.
bool NavSystem::EnsureBuilt() {
  if (dirty_) Build();
  return hasMesh();
}

void NavSystem::Build() {
  // A build overtaken by newer sources still ends as it would have: logged, installed, kept.
  Settle();
  dirty_ = false;
  // The slots are numbers in the crowd that dies with the old World on the next line.
  for (NavMeshAgent* a : agents_) a->DropCrowdSlot();
  world_ = std::make_unique<World>();

  NavGeometry geometry(settings_.agentMaxSlope);
  for (NavMeshSource* source : sources_) source->AddGeometry(geometry);
  // Without walkable ground the new World stays empty: hasMesh is false, and no key or job is
  // made.
  if (!geometry.anyWalkable() || geometry.triangles().empty()) return;

  NavMeshCache::Bytes key = NavMeshCache::Key(geometry, settings_);
  NavMeshCache::Mesh cached;
  if (meshes_.Find(key, cached)) {
    ++buildStats_.reused;
    Finish(std::move(key), std::move(cached));
    return;
  }
  if (ReadBaked(key, cached)) {
    ++buildStats_.loaded;
    Finish(std::move(key), std::move(cached));
    return;
  }
  // Shared, so that the job can be handed over again if no thread can be had for it.
  auto make = [input = std::make_shared<const NavGeometry>(std::move(geometry)), settings = settings_] {
    PendingBuild::Result r;
    r.failedStep = MakeMeshData(*input, settings, r.mesh);
    return r;
  };
  pending_ = std::make_unique<PendingBuild>();
  pending_->key = std::move(key);
  if (kWorkerThreads) {
    try {
      pending_->result = std::async(std::launch::async, make);
      // Leaves the worker running; the frame goes on and Settle picks up the result later.
      return;
    } catch (const std::system_error&) {
    }
  }
  // No thread to be had: build here and now.
  pending_->result = std::async(std::launch::deferred, make);
  Settle();
}

// Ends the pending build, if there is one, by waiting for it. pending_ is emptied first, so a
// later call finds nothing to do even when this one leaves early on a failed step.
void NavSystem::Settle() {
  if (!pending_) return;
  std::unique_ptr<PendingBuild> p = std::move(pending_);
  PendingBuild::Result r = p->result.get();
  // Nothing is stored or installed, so the World stays empty. Build has already cleared dirty_, so
  // a failure alone does not start the same build again each frame.
  if (r.failedStep) {
    Failed(r.failedStep);
    return;
  }
  ++buildStats_.built;
  // An empty mesh stays out of the files, as Read would refuse one with no polygons; Finish still
  // remembers it in memory.
  if (!r.mesh.data.empty()) KeepBuilt(p->key, r.mesh);
  Finish(std::move(p->key), std::move(r.mesh));
}

// In order of preference, the shipped content before the player's own cache. Without an engine, or
// with mesh files switched off, the list is empty and ReadBaked finds nothing.
std::vector<std::filesystem::path> NavSystem::MeshDirs() const {
  std::vector<std::filesystem::path> dirs;
  const Engine* e = Engine::TryCurrent();
  if (!e || !meshFilesUsed_) return dirs;
  if (!e->settings().contentDir.empty()) dirs.push_back(e->settings().contentDir / "navmesh");
  if (!e->settings().dataDir.empty()) dirs.push_back(e->settings().dataDir / "cache" / "navmesh");
  return dirs;
}

bool NavSystem::ReadBaked(const NavMeshCache::Bytes& key, NavMeshCache::Mesh& mesh) {
  const std::string name = nav_file::NameFor(key);
  for (const std::filesystem::path& dir : MeshDirs()) {
    std::string error;
    switch (nav_file::Read(dir / name, key, mesh, error)) {
      case nav_file::ReadResult::Read: return true;
      case nav_file::ReadResult::Missing: break;
      // The break leaves only the switch, so a refused file in the content still lets the cache
      // directory be tried.
      case nav_file::ReadResult::Refused: Log::Warning("Navigation mesh not used, built again: " + error); break;
    }
  }
  return false;
}

void NavSystem::KeepBuilt(const NavMeshCache::Bytes& key, const NavMeshCache::Mesh& mesh) {
  // Into the data dir's cache, never into the content (scripts/bake-navmesh takes them there).
  const Engine* e = Engine::TryCurrent();
  if (!e || !meshFilesUsed_ || e->settings().dataDir.empty()) return;
  const std::filesystem::path file = e->settings().dataDir / "cache" / "navmesh" / nav_file::NameFor(key);
  std::string error;
  // A failed write costs no more than another build in the next run, hence a warning and no error
  // result.
  if (!nav_file::Write(file, key, mesh, error))
    Log::Warning("Navigation mesh not kept for the next run: " + error);
}

// An empty mesh skips Install but is still stored, so a level with nothing to walk on is not
// voxelised twice. A mesh that fails to install is not stored.
void NavSystem::Finish(NavMeshCache::Bytes key, NavMeshCache::Mesh built) {
  if (!built.data.empty() && !Install(built)) return;
  meshes_.Add(std::move(key), std::move(built));
}

bool NavSystem::Install(const NavMeshCache::Mesh& built) {
  // The mesh links its polygons inside the data it is given, so it gets a copy.
  auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(built.data.size()), DT_ALLOC_PERM));
  if (!data) return Failed("navigation data");
  std::memcpy(data, built.data.data(), built.data.size());
  dtNavMesh* mesh = dtAllocNavMesh();
  // DT_TILE_FREE_DATA hands the copy to the mesh, which frees it with the tile. That holds only
  // once init has succeeded; before that the copy has to be freed here.
  if (!mesh || dtStatusFailed(mesh->init(data, static_cast<int>(built.data.size()), DT_TILE_FREE_DATA))) {
    dtFree(data);
    dtFreeNavMesh(mesh);
    return Failed("navigation mesh");
  }
  dtNavMeshQuery* query = dtAllocNavMeshQuery();
  // 4096 is the number of search nodes one path query may use.
  if (!query || dtStatusFailed(query->init(mesh, 4096))) {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
    return Failed("query");
  }
  // Written only when mesh and query both exist, so a failure above leaves the World empty and not
  // half filled.
  world_->mesh = mesh;
  world_->query = query;
  world_->polygons = built.polygons;
  // Has to follow the assignment of world_->mesh, without which no crowd is made. A crowd that
  // fails is logged there, and the mesh still serves path queries.
  ResetCrowd(settings_.maxAgents);
  return true;
}

// Replaces the crowd with an empty one. Every agent loses its slot before the old crowd is freed
// and has to join again; if the new crowd cannot be made, crowd stays null and capacity 0.
void NavSystem::ResetCrowd(int capacity) {
  for (NavMeshAgent* a : agents_) a->DropCrowdSlot();
  dtFreeCrowd(world_->crowd);
  world_->crowd = nullptr;
  world_->crowdCapacity = 0;
  if (!world_->mesh) return;
  dtCrowd* crowd = dtAllocCrowd();
  // The second argument is the largest agent radius the crowd plans for: with agentRadius 0.5 that
  // is 2 m.
  if (!crowd || !crowd->init(capacity, settings_.agentRadius * 4.0f, world_->mesh)) {
    dtFreeCrowd(crowd);
    Log::Error("Navigation crowd could not be made for " + std::to_string(capacity) + " agents");
    return;
  }
  world_->crowd = crowd;
  world_->crowdCapacity = capacity;
}

bool NavSystem::SamplePosition(const glm::vec3& point, glm::vec3& onMesh) {
  Settle();
  return world_->Nearest(point, settings_.queryExtents, onMesh) != 0;
}

bool NavSystem::HasCompletePath(const glm::vec3& from, const glm::vec3& to) {
  Settle();
  glm::vec3 start, end;
  dtPolyRef startRef = world_->Nearest(from, settings_.queryExtents, start);
  dtPolyRef endRef = world_->Nearest(to, settings_.queryExtents, end);
  if (!startRef || !endRef) return false;
  // A polygon is convex, so two points on the same one are joined by a straight line.
  if (startRef == endRef) return true;
  dtPolyRef path[kMaxPathPolys];
  int count = 0;
  // Nearest gives a polygon only when there is a query, so world_->query is not null here. For a
  // goal out of reach, findPath succeeds with a path to the closest polygon it got to and sets
  // DT_PARTIAL_RESULT, so that flag has to be tested as well.
  dtStatus status = world_->query->findPath(startRef, endRef, &start.x, &end.x, &world_->filter, path, &count,
                                            kMaxPathPolys);
  return dtStatusSucceed(status) && !(status & DT_PARTIAL_RESULT) && count > 0;
}

// Returns the corners of the shortest line through the found polygons, start and end included, or
// an empty list when either point is off the mesh or the path is incomplete.
std::vector<glm::vec3> NavSystem::FindPath(const glm::vec3& from, const glm::vec3& to) {
  Settle();
  std::vector<glm::vec3> corners;
  glm::vec3 start, end;
  dtPolyRef startRef = world_->Nearest(from, settings_.queryExtents, start);
  dtPolyRef endRef = world_->Nearest(to, settings_.queryExtents, end);
  if (!startRef || !endRef) return corners;
  dtPolyRef path[kMaxPathPolys];
  int count = 0;
  dtStatus status = world_->query->findPath(startRef, endRef, &start.x, &end.x, &world_->filter, path, &count,
                                            kMaxPathPolys);
  if (dtStatusFailed(status) || (status & DT_PARTIAL_RESULT) || count == 0) return corners;
  // Sized for the most corners Detour may write, then cut to the number it wrote. The points are
  // packed floats, so the vector serves as Detour's flat float array.
  corners.resize(kMaxPathPolys);
  int cornerCount = 0;
  if (dtStatusFailed(world_->query->findStraightPath(&start.x, &end.x, path, count, &corners[0].x, nullptr, nullptr,
                                                     &cornerCount, kMaxPathPolys)))
    cornerCount = 0;
  corners.resize(static_cast<size_t>(cornerCount));
  return corners;
}

// Gives the slot, or -1 when there is no crowd, the position is off the mesh or the crowd was
// full.
int NavSystem::CrowdAdd(const glm::vec3& position, const NavCrowdParams& params) {
  Settle();
  if (!world_->crowd) return -1;
  glm::vec3 onMesh;
  if (!SamplePosition(position, onMesh)) return -1;
  dtCrowdAgentParams p = ToDetour(params);
  int slot = world_->crowd->addAgent(&onMesh.x, &p);
  if (slot >= 0) return slot;
  // Full: a crowd twice the size; every agent joins it again on the next step.
  ResetCrowd(world_->crowdCapacity * 2);
  return -1;
}

void NavSystem::CrowdRemove(int slot) {
  if (world_->crowd && slot >= 0) world_->crowd->removeAgent(slot);
}

void NavSystem::CrowdSetParams(int slot, const NavCrowdParams& params) {
  if (!world_->crowd || slot < 0) return;
  dtCrowdAgentParams p = ToDetour(params);
  world_->crowd->updateAgentParameters(slot, &p);
}

void NavSystem::CrowdMoveTo(int slot, const glm::vec3& target) {
  if (!world_->crowd || slot < 0) return;
  glm::vec3 onMesh;
  // With no mesh near the target nothing is requested, so the agent keeps the target it had.
  if (dtPolyRef ref = world_->Nearest(target, settings_.queryExtents, onMesh))
    world_->crowd->requestMoveTarget(slot, ref, &onMesh.x);
}

void NavSystem::CrowdStop(int slot) {
  if (world_->crowd && slot >= 0) world_->crowd->resetMoveTarget(slot);
}

NavCrowdState NavSystem::CrowdState(int slot) const {
  NavCrowdState state;
  if (!world_->crowd || slot < 0) return state;
  const dtCrowdAgent* ag = world_->crowd->getAgent(slot);
  // A slot whose agent was removed still has a record, with active false and old values in it.
  if (!ag || !ag->active) return state;
  state.position = glm::vec3(ag->npos[0], ag->npos[1], ag->npos[2]);
  state.velocity = glm::vec3(ag->vel[0], ag->vel[1], ag->vel[2]);
  // Without a target, position and velocity are filled in and remainingDistance keeps its default.
  if (ag->targetState == DT_CROWDAGENT_TARGET_NONE || ag->targetState == DT_CROWDAGENT_TARGET_FAILED) return state;
  // Along the corners the crowd sees ahead, then straight on to the target.
  glm::vec3 at = state.position;
  float remaining = 0;
  bool reachedEnd = false;
  for (int i = 0; i < ag->ncorners; ++i) {
    glm::vec3 corner(ag->cornerVerts[i * 3], ag->cornerVerts[i * 3 + 1], ag->cornerVerts[i * 3 + 2]);
    remaining += glm::distance(at, corner);
    at = corner;
    reachedEnd = (ag->cornerFlags[i] & DT_STRAIGHTPATH_END) != 0;
  }
  // The crowd knows only the next few corners. With corners 3 m and then 4 m on, the answer is 7
  // if the last is the path's end; otherwise the straight line to the target is added, which comes
  // out short if the path still bends.
  if (!reachedEnd) remaining += glm::distance(at, glm::vec3(ag->targetPos[0], ag->targetPos[1], ag->targetPos[2]));
  state.remainingDistance = remaining;
  return state;
}

void NavSystem::Run(FramePhase) {
  // Started in the first frame of a scene, not when the first agent shows up mid-level; it
  // is waited for only once an agent needs it.
  if (dirty_) Build();
  // With no agents the build goes on in the background and the frame does not wait for it.
  if (agents_.empty()) return;
  Settle();
  const float dt = Time::deltaTime();
  // All agents pass in their changes before the one update that moves them together, and read back
  // only after it. At dt 0 the update is left out, but both passes still run, so agents can join
  // and take new settings while time stands still.
  for (size_t i = 0; i < agents_.size(); ++i) agents_[i]->PrepareStep();
  if (world_->crowd && dt > 0) world_->crowd->update(dt, nullptr);
  for (size_t i = 0; i < agents_.size(); ++i) agents_[i]->FinishStep(dt);
}

}  // namespace engine
