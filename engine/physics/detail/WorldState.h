#pragma once
// Internal: the Bullet world behind PhysicsWorld and the bookkeeping around it.
#include <array>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcherMt.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorldMt.h>
#include <btBulletDynamicsCommon.h>
#if BT_THREADSAFE
#include <mutex>
#endif

#include "engine/physics/detail/LaneSolver.h"

namespace engine::physics_detail {
#if BT_THREADSAFE
using DispatcherBase = btCollisionDispatcherMt;
using DynamicsWorldBase = btDiscreteDynamicsWorldMt;
using Solvers = btConstraintSolverPoolMt;
#else
using DispatcherBase = btCollisionDispatcher;
using DynamicsWorldBase = btDiscreteDynamicsWorld;
using Solvers = LaneSolver;
#endif
}  // namespace engine::physics_detail
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/detail/LaneSolver.h"
#include "engine/physics/detail/PairTracker.h"
#include "engine/physics/detail/Proxies.h"

namespace engine::physics_detail {

// Two colliders closer than this count as touching.
constexpr float kContactOffset = 0.01f;

// Decides which pairs of objects the broadphase keeps (see PhysicsWorld.cpp).
struct PairFilter : btOverlapFilterCallback {
  const CollisionMatrix* matrix = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

// Runs the narrow phase of the step's pairs. Trigger pairs that nobody hears are skipped;
// those of objects made of boxes get an overlap test instead of contact points, and their
// touches are listed for the contact report. Drops the
// contact points between parts of bodies whose layers do not touch (the pair filter sees
// whole bodies; a body's parts may sit on several layers).
struct LayeredDispatcher : DispatcherBase {
  LayeredDispatcher(btCollisionConfiguration* config, const CollisionMatrix* matrix);
  // From the first body with parts on several layers on, every pair is checked.
  void WatchLayers() { watchLayers = true; }
  const CollisionMatrix* matrix;
  bool watchLayers = false;
  uint64_t reportStep = 0;  // the step that will report this narrow phase's contacts
  // The boxes of trigger pairs that touch in this step (a compound's child index, or 0),
  // filled while the step runs.
  struct BoxTouch {
    const btCollisionObject* object0;
    int box0;
    const btCollisionObject* object1;
    int box1;
  };
  std::vector<BoxTouch> boxTriggerTouches;
#if BT_THREADSAFE
  // Trigger pairs (their callbacks' look-ups and the list above) take turns.
  std::mutex triggerTurn;
#endif
};

// The threads a world steps on (EngineSettings::physicsThreads): Bullet's task scheduler is
// one for the process, set to this world's count before each step. Builds on Bullet without
// its multithreading (the distribution's) step on the calling thread.
struct StepThreads {
  explicit StepThreads(int wanted);
  void Use() const;
  int count = 1;
};

// The dynamics world. Threaded builds step Bullet's threaded world (the narrow phase, islands
// and bodies shared among the threads), with the step's contact manifolds put in one order
// after the narrow phase (by the objects' broadphase ids), so that the solver meets the
// contacts in the same order however the threads shared the pairs: one thread or several,
// the same results.
struct SteppedWorld : DynamicsWorldBase {
  SteppedWorld(LayeredDispatcher& dispatcher, btBroadphaseInterface& broadphase, Solvers& solvers,
               btCollisionConfiguration& config);
#if BT_THREADSAFE
  void performDiscreteCollisionDetection() override;
  std::vector<std::pair<uint64_t, btPersistentManifold*>> order;  // scratch, kept for its storage
#endif
};

// One solver for each thread.
Solvers MakeSolvers(int threads);

// A step's contact lists, kept from step to step so that reporting reuses their storage.
struct ContactBuffers {
  std::vector<PairTouch<Collider>> current;
  std::vector<PairRecord<Collider>> enters, stays, exits;
  // Grows only, its contact lists with it: entries past this step's enters are stale and
  // unread (plain pointers, no holds on objects).
  std::vector<std::array<Collision, 2>> described;
  void Clear() { current.clear(), enters.clear(), stays.clear(), exits.clear(); }
};

struct WorldState {
  explicit WorldState(int threadCount);
  ~WorldState();

  StepThreads threads;  // first: the dispatcher sizes its lists by the scheduler's threads
  btDefaultCollisionConfiguration config;
  CollisionMatrix matrix;
  LayeredDispatcher dispatcher{&config, &matrix};
  btDbvtBroadphase broadphase;
  Solvers solvers = MakeSolvers(threads.count);
  SteppedWorld world{dispatcher, broadphase, solvers, config};
  PairFilter filter;
  glm::vec3 gravity{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers = true;

  size_t maxColliders = 0, maxBodies = 0;  // PhysicsWorld's caps
  bool capReported = false;
  std::vector<std::unique_ptr<ColliderProxy>> colliders;
  std::vector<std::unique_ptr<BodyProxy>> bodies;
  std::vector<std::unique_ptr<JointProxy>> joints;
  bool registrationsDirty = false;  // something was added or changed since the last sync
  bool frameSynced = false;
  uint64_t steps = 0;
  int addedSinceOptimize = 0;  // objects new to the broadphase since its trees were last rebuilt
  uint64_t layerChangesSeen = UINT64_MAX;  // GameObject::layerChanges() at the last sync

  PairTracker<Collider> contacts;
  ContactBuffers contactBuffers;
  std::vector<ColliderProxy*> detaching;  // scratch of Remove, kept for its storage
  std::vector<Collider*> below;           // scratch of Add, kept for its storage
  // Records of colliders and bodies that left the world, for the next ones that join: a
  // pooled enemy or a piece shown again then costs no allocation (see PhysicsWorld::Add).
  std::vector<std::unique_ptr<ColliderProxy>> spareColliders;
  std::vector<std::unique_ptr<BodyProxy>> spareBodies;
};

// The collider behind a hit or contact on obj (childIndex: the compound child, or -1).
ColliderProxy* ResolveCollider(const btCollisionObject* obj, int childIndex);
// Every object enters the broadphase with its layers (all its parts' for a body) as the
// proxy's filter group and kTriggerFlag in its filter mask when it is a trigger, so that
// queries can sort candidates without leaving the broadphase.
constexpr int kTriggerFlag = 1;
inline uint32_t LayerBitsOf(const btBroadphaseProxy* p) { return static_cast<uint32_t>(p->m_collisionFilterGroup); }
inline bool IsTriggerProxy(const btBroadphaseProxy* p) { return p->m_collisionFilterMask & kTriggerFlag; }

// Delivers the contacts of the step just taken (ContactReporter.cpp).
void ReportContacts(WorldState& s);
// The contacts of a Bullet object's colliders that anyone hears (ContactCallback bits), and
// whether anyone hears the contacts of a pair (trigger or solid, by the objects' flags); step
// is the step being reported, the check's cache key.
unsigned ObjectListens(const btCollisionObject* o, uint64_t step);
bool PairListens(const btCollisionObject* o0, const btCollisionObject* o1, uint64_t step);
// Sends the pending exits of a collider that is about to be destroyed.
void ReportExitsNow(WorldState& s, uint64_t key);

}  // namespace engine::physics_detail
