#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <tuple>
#include <utility>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BlockPool.h"
#include "engine/physics/detail/BoxOverlap.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/WorldState.h"

namespace engine {

using namespace physics_detail;

namespace physics_detail {

namespace {

ColliderProxy* AsCollider(const btCollisionObject* o) {
  return o->getUserIndex() == kColliderOwner ? static_cast<ColliderProxy*>(o->getUserPointer()) : nullptr;
}
BodyProxy* AsBody(const btCollisionObject* o) {
  return o->getUserIndex() == kBodyOwner ? static_cast<BodyProxy*>(o->getUserPointer()) : nullptr;
}

}  // namespace

ColliderProxy* ResolveCollider(const btCollisionObject* obj, int childIndex) {
  if (ColliderProxy* c = AsCollider(obj)) return c;
  BodyProxy* b = AsBody(obj);
  if (!b) return nullptr;
  size_t i = childIndex < 0 ? 0 : static_cast<size_t>(childIndex);
  return i < b->parts.size() ? b->parts[i] : nullptr;
}

// Pairs the simulation looks at: never two parts of one body; never a body without solid
// parts (its empty shape touches nothing; its triggers are objects of their own); only
// layers that touch; triggers with anything that has a body on either side; solid pairs
// only when one side is a dynamic body (static and kinematic things do not push each other).
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
  auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
  ColliderProxy* c0 = AsCollider(o0);
  ColliderProxy* c1 = AsCollider(o1);
  BodyProxy* b0 = c0 ? c0->body : AsBody(o0);
  BodyProxy* b1 = c1 ? c1->body : AsBody(o1);
  if (b0 && b0 == b1) return false;
  if ((!c0 && b0 && b0->parts.empty()) || (!c1 && b1 && b1->parts.empty())) return false;
  const uint32_t mask0 = c0 ? matrix->Row(c0->layer) : (b0 ? b0->collideMask : 0);
  const uint32_t mask1 = c1 ? matrix->Row(c1->layer) : (b1 ? b1->collideMask : 0);
  if (!(LayerBitsOf(p0) & mask1) || !(LayerBitsOf(p1) & mask0)) return false;
  if ((c0 && c0->trigger) || (c1 && c1->trigger)) return b0 || b1;
  auto dynamic = [](const BodyProxy* b) { return b && !b->kinematic; };
  return dynamic(b0) || dynamic(b1);
}

namespace {

// The boxes an object is made of: its shape when that is a box, or each child of its
// compound. Zero when any of them is not a box.
int BoxCount(const btCollisionObject* o) {
  const btCollisionShape* shape = o->getCollisionShape();
  if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) return 1;
  if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return 0;
  const auto* compound = static_cast<const btCompoundShape*>(shape);
  for (int i = 0; i < compound->getNumChildShapes(); ++i)
    if (compound->getChildShape(i)->getShapeType() != BOX_SHAPE_PROXYTYPE) return 0;
  return compound->getNumChildShapes();
}

const btBoxShape& BoxAt(const btCollisionObject* o, int i, btTransform& pose) {
  const btCollisionShape* shape = o->getCollisionShape();
  if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    pose = o->getWorldTransform();
    return *static_cast<const btBoxShape*>(shape);
  }
  const auto* compound = static_cast<const btCompoundShape*>(shape);
  pose = o->getWorldTransform() * compound->getChildTransform(i);
  return *static_cast<const btBoxShape*>(compound->getChildShape(i));
}

// A trigger pair of objects made of boxes: lists the boxes that overlap. False for other
// shapes, which take the contact points of the usual path.
bool ListBoxTriggerTouches(const btCollisionObject* o0, const btCollisionObject* o1, LayeredDispatcher& dispatcher) {
  const int count0 = BoxCount(o0);
  const int count1 = count0 ? BoxCount(o1) : 0;
  if (!count1) return false;
  btTransform pose0, pose1;
  for (int i = 0; i < count0; ++i) {
    const btBoxShape& a = BoxAt(o0, i, pose0);
    for (int j = 0; j < count1; ++j) {
      const btBoxShape& b = BoxAt(o1, j, pose1);
      if (BoxesOverlap(a.getHalfExtentsWithMargin(), pose0, b.getHalfExtentsWithMargin(), pose1))
        dispatcher.boxTriggerTouches.push_back({o0, i, o1, j});
    }
  }
  return true;
}

// The contact points of a trigger pair of other shapes, whether or not either side is
// awake: trigger objects sleep, since they move only through the sync.
void FindTriggerContacts(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  const btCollisionObjectWrapper w0(nullptr, o0->getCollisionShape(), o0, o0->getWorldTransform(), -1, -1);
  const btCollisionObjectWrapper w1(nullptr, o1->getCollisionShape(), o1, o1->getWorldTransform(), -1, -1);
  if (!pair.m_algorithm) pair.m_algorithm = dispatcher.findAlgorithm(&w0, &w1, nullptr, BT_CONTACT_POINT_ALGORITHMS);
  if (!pair.m_algorithm) return;
  btManifoldResult result(&w0, &w1);
  pair.m_algorithm->processCollision(&w0, &w1, info, &result);
}

void LayeredNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  auto& layered = static_cast<LayeredDispatcher&>(dispatcher);
  auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!o0->hasContactResponse() || !o1->hasContactResponse()) {
    // A trigger's touches serve only its callbacks.
#if BT_THREADSAFE
    std::lock_guard<std::mutex> turn(layered.triggerTurn);
#endif
    if (!PairListens(o0, o1, layered.reportStep) || ListBoxTriggerTouches(o0, o1, layered)) return;
    FindTriggerContacts(pair, dispatcher, info);
  } else {
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
  }
  if (!pair.m_algorithm || !layered.watchLayers) return;
  const BodyProxy* b0 = AsBody(o0);
  const BodyProxy* b1 = AsBody(o1);
  if (!(b0 && b0->mixedLayers) && !(b1 && b1->mixedLayers)) return;
  const CollisionMatrix& matrix = *layered.matrix;
  btManifoldArray manifolds;
  pair.m_algorithm->getAllContactManifolds(manifolds);
  for (int i = 0; i < manifolds.size(); ++i) {
    btPersistentManifold* m = manifolds[i];
    for (int k = m->getNumContacts() - 1; k >= 0; --k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      ColliderProxy* a = ResolveCollider(m->getBody0(), pt.m_index0);
      ColliderProxy* b = ResolveCollider(m->getBody1(), pt.m_index1);
      if (a && b && !matrix.Collides(a->layer, b->layer)) m->removeContactPoint(k);
    }
  }
}

}  // namespace

LayeredDispatcher::LayeredDispatcher(btCollisionConfiguration* config, const CollisionMatrix* m)
    : DispatcherBase(config), matrix(m) {
  setNearCallback(LayeredNearCallback);
}

namespace {

// Bullet's task scheduler, made on first use; null where Bullet is built without threads.
btITaskScheduler* Scheduler() {
  static btITaskScheduler* const scheduler = [] {
    btITaskScheduler* s = btCreateDefaultTaskScheduler();
    if (s) btSetTaskScheduler(s);
    return s;
  }();
  return scheduler;
}

#if BT_THREADSAFE
int BroadphaseId(const btCollisionObject* o) { return o->getBroadphaseHandle()->m_uniqueId; }

// Manifolds of the same two objects (a compound's parts) go by the parts their first contact
// joins. Those without contacts give the solver nothing: among them order does not matter.
bool PartsBefore(const btPersistentManifold* a, const btPersistentManifold* b) {
  if (!a->getNumContacts() || !b->getNumContacts()) return a->getNumContacts() < b->getNumContacts();
  const btManifoldPoint& p = a->getContactPoint(0);
  const btManifoldPoint& q = b->getContactPoint(0);
  return std::tie(p.m_index0, p.m_index1, p.m_partId0, p.m_partId1) <
         std::tie(q.m_index0, q.m_index1, q.m_partId0, q.m_partId1);
}

#endif

}  // namespace

StepThreads::StepThreads(int wanted) {
  // Bullet's threaded classes ask for a scheduler even where they run on one thread.
  if (!btGetTaskScheduler()) btSetTaskScheduler(btGetSequentialTaskScheduler());
  if (wanted <= 1) return;
  btITaskScheduler* scheduler = Scheduler();
  if (!scheduler) {
    Log::Warning("Physics: " + std::to_string(wanted) +
                 " threads asked for, but this build's Bullet has no threads (ENGINE_PHYSICS_THREADS); stepping on one");
    return;
  }
  count = std::min(wanted, scheduler->getMaxNumThreads());
  Use();
}

void StepThreads::Use() const {
  btITaskScheduler* scheduler = btGetTaskScheduler();
  if (scheduler->getNumThreads() != count) scheduler->setNumThreads(count);
}

#if BT_THREADSAFE
Solvers MakeSolvers(int threads) {
  std::vector<btConstraintSolver*> solvers;
  for (int i = 0; i < threads; ++i) solvers.push_back(new LaneSolver);  // the pool deletes them
  return btConstraintSolverPoolMt(solvers.data(), threads);
}

SteppedWorld::SteppedWorld(LayeredDispatcher& dispatcher, btBroadphaseInterface& broadphase, Solvers& solvers,
                           btCollisionConfiguration& config)
    : btDiscreteDynamicsWorldMt(&dispatcher, &broadphase, &solvers, nullptr, &config) {}

void SteppedWorld::performDiscreteCollisionDetection() {
  btDiscreteDynamicsWorldMt::performDiscreteCollisionDetection();
  auto& dispatcher = static_cast<LayeredDispatcher&>(*getDispatcher());
  const int count = dispatcher.getNumManifolds();
  btPersistentManifold** manifolds = dispatcher.getInternalManifoldPointer();
  order.clear();
  for (int i = 0; i < count; ++i) {
    btPersistentManifold* m = manifolds[i];
    const auto id0 = static_cast<uint32_t>(BroadphaseId(m->getBody0()));
    const auto id1 = static_cast<uint32_t>(BroadphaseId(m->getBody1()));
    order.emplace_back(uint64_t{id0} << 32 | id1, m);
  }
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : PartsBefore(a.second, b.second);
  });
  for (int i = 0; i < count; ++i) {
    manifolds[i] = order[static_cast<size_t>(i)].second;
    manifolds[i]->m_index1a = i;  // where Bullet looks for it when it goes
  }
  auto key = [](const LayeredDispatcher::BoxTouch& t) {
    return std::make_tuple(BroadphaseId(t.object0), t.box0, BroadphaseId(t.object1), t.box1);
  };
  std::sort(dispatcher.boxTriggerTouches.begin(), dispatcher.boxTriggerTouches.end(),
            [&key](const auto& a, const auto& b) { return key(a) < key(b); });
}
#else
Solvers MakeSolvers(int) { return LaneSolver(); }

SteppedWorld::SteppedWorld(LayeredDispatcher& dispatcher, btBroadphaseInterface& broadphase, Solvers& solvers,
                           btCollisionConfiguration& config)
    : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solvers, &config) {}
#endif

WorldState::WorldState(int threadCount) : threads(threadCount) {
  matrix = CollisionMatrix::FromContent();
  filter.matrix = &matrix;
  world.getPairCache()->setOverlapFilterCallback(&filter);
  // Only awake objects get new bounds each step. Everything else moves only through the
  // sync, which puts the bounds right itself (static colliders, trigger followers, teleports).
  world.setForceUpdateAllAabbs(false);
  world.setGravity(ToBt(gravity));
}

WorldState::~WorldState() {
  for (auto& j : joints) {
    if (j->constraint) world.removeConstraint(j->constraint.get());
    j->joint->SetProxy(nullptr);
  }
  for (auto& b : bodies) {
    if (b->inWorld) world.removeRigidBody(b->body.get());
    b->rb->SetProxy(nullptr);
  }
  for (auto& c : colliders) {
    if (c->object && c->object->getBroadphaseHandle()) world.removeCollisionObject(c->object.get());
    c->collider->SetProxy(nullptr);
  }
}

}  // namespace physics_detail

namespace {

btTransform BodyPose(const Rigidbody& rb) { return ToBt(rb.transform().position(), rb.transform().rotation()); }

btTransform ShapeWorld(const Collider& c) {
  const Transform& t = c.transform();
  return ToBt(t.TransformPoint(c.shape().center), t.rotation());
}

bool SamePose(const btTransform& a, const btTransform& b) {
  const btScalar eps = 1e-5f;
  if ((a.getOrigin() - b.getOrigin()).length2() > eps * eps) return false;
  return std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1) < 1e-6f;
}

constexpr float kMinExtent = 1e-4f;

// The physics library's limits (see PhysicsWorld.h), checked before anything reaches it.
bool Within(const glm::vec3& v, float limit) {
  return std::abs(v.x) <= limit && std::abs(v.y) <= limit && std::abs(v.z) <= limit;  // false for NaN
}
bool Finite(const glm::quat& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

std::string Shown(const glm::vec3& v) {
  char text[96];
  std::snprintf(text, sizeof text, "(%g, %g, %g)", static_cast<double>(v.x), static_cast<double>(v.y),
                static_cast<double>(v.z));
  return text;
}

// What is wrong with a position past the limit.
std::string Beyond(const glm::vec3& p) {
  const bool nan = std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z);
  return Shown(p) + (nan ? " is not a number" : " is past 1e7 m from the origin");
}

// "Parent/Child" in scene "Scene".
std::string Named(const GameObject& go) {
  std::string path = go.name();
  for (const Transform* t = go.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
  std::string name = "\"" + path + "\"";
  if (const Scene* scene = go.scene()) name += " in scene \"" + scene->name() + "\"";
  return name;
}

// The extent of a shape once scaled: its half size for a box, reach for the others.
glm::vec3 ScaledExtent(const ColliderShape& s, const glm::vec3& scale) {
  const glm::vec3 a = glm::abs(scale);
  switch (s.kind) {
    case ColliderShape::Kind::Box: return s.size * a;
    case ColliderShape::Kind::Sphere: return glm::vec3(s.radius * std::max({a.x, a.y, a.z}));
    case ColliderShape::Kind::Capsule: return glm::vec3(std::max(s.radius, s.height) * std::max({a.x, a.y, a.z}));
    case ColliderShape::Kind::ConvexMesh: {
      glm::vec3 reach(0);
      if (s.points)
        for (const glm::vec3& p : *s.points) reach = glm::max(reach, glm::abs(p) * a);
      return reach;
    }
  }
  return a;
}

// Why a collider cannot be handed to the physics library as it stands; empty when it can.
// extentToo: its shape or scale changed since it was last checked.
std::string OutOfRange(const Collider& col, const glm::vec3& scale, bool extentToo) {
  const Transform& t = col.transform();
  const ColliderShape shape = col.shape();
  if (extentToo) {
    const glm::vec3 extent = ScaledExtent(shape, scale);
    if (!Within(extent, PhysicsWorld::kMaxExtent))
      return "its size times its scale " + Shown(scale) + " is " + Shown(extent) + ", past 1e6 m";
  }
  const glm::vec3 at = t.TransformPoint(shape.center);
  if (!Within(at, PhysicsWorld::kMaxPosition)) return "its position " + Beyond(at);
  if (!Finite(t.rotation())) return "its rotation is not a number";
  return "";
}

std::string OutOfRange(const Transform& t) {
  if (!Within(t.position(), PhysicsWorld::kMaxPosition)) return "its position " + Beyond(t.position());
  if (!Finite(t.rotation())) return "its rotation is not a number";
  return "";
}

btVector3 BoxHalfExtents(const ColliderShape& s, const glm::vec3& scale) {
  return ToBt(glm::max(s.size * glm::abs(scale) * 0.5f, glm::vec3(kMinExtent)));
}

// The default rounding margin would eat thin boxes.
void FitMargin(btBoxShape& box) {
  const btVector3 half = box.getHalfExtentsWithMargin();
  const btScalar smallest = half[half.minAxis()];
  if (smallest * 0.2f < box.getMargin()) box.setMargin(smallest * 0.2f);
}

std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& s, const glm::vec3& scale) {
  const glm::vec3 a = glm::abs(scale);
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      auto box = std::make_unique<btBoxShape>(BoxHalfExtents(s, scale));
      FitMargin(*box);
      return box;
    }
    case ColliderShape::Kind::Sphere:
      return std::make_unique<btSphereShape>(std::max(s.radius * std::max({a.x, a.y, a.z}), kMinExtent));
    case ColliderShape::Kind::Capsule: {
      int axis = std::clamp(s.direction, 0, 2);
      float radial = std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
      float r = std::max(s.radius * radial, kMinExtent);
      float cylinder = std::max(s.height * a[axis] - 2 * r, 0.0f);
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
      return std::make_unique<btCapsuleShape>(r, cylinder);
    }
    case ColliderShape::Kind::ConvexMesh: {
      if (!s.points || s.points->empty()) return nullptr;
      auto hull = std::make_unique<btConvexHullShape>();
      hull->setMargin(0.01f);
      for (const glm::vec3& p : *s.points) hull->addPoint(ToBt(p * scale), false);
      hull->recalcLocalAabb();
      return hull;
    }
  }
  return nullptr;
}

// Bullet damping per second that matches drag applied as v *= (1 - drag * dt) each step.
btScalar DampingFor(float drag, float dt) {
  if (drag <= 0 || dt <= 0) return 0;
  double keep = 1.0 - static_cast<double>(drag) * dt;
  if (keep <= 0) return 1;
  return static_cast<btScalar>(1.0 - std::pow(keep, 1.0 / dt));
}

// Takes p out of its list; the last one fills its slot.
template <class P>
std::unique_ptr<P> SwapRemove(std::vector<std::unique_ptr<P>>& list, P* p) {
  size_t i = p->index;
  if (i + 1 != list.size()) {
    std::swap(list[i], list.back());
    list[i]->index = i;
  }
  std::unique_ptr<P> out = std::move(list.back());
  list.pop_back();
  return out;
}

// A record for a collider that joins the world: a spare one, as new, or a new one.
std::unique_ptr<ColliderProxy> NewColliderRecord(WorldState& s) {
  if (s.spareColliders.empty()) return std::make_unique<ColliderProxy>();
  std::unique_ptr<ColliderProxy> p = std::move(s.spareColliders.back());
  s.spareColliders.pop_back();
  *p = ColliderProxy{};
  return p;
}

// A record for a body that joins the world. A spare one keeps its Bullet body, made afresh
// in place (the same state as a new one: nothing of its last life carries over), its empty
// shape and its lists' storage.
std::unique_ptr<BodyProxy> NewBodyRecord(WorldState& s, const Rigidbody& rb) {
  std::unique_ptr<BodyProxy> p;
  if (s.spareBodies.empty()) {
    p = std::make_unique<BodyProxy>();
    p->empty = std::make_unique<btEmptyShape>();
  } else {
    p = std::move(s.spareBodies.back());
    s.spareBodies.pop_back();
    std::unique_ptr<btRigidBody> body = std::move(p->body);
    std::unique_ptr<btEmptyShape> empty = std::move(p->empty);
    std::vector<ColliderProxy*> parts = std::move(p->parts), triggers = std::move(p->triggers);
    *p = BodyProxy{};
    p->body = std::move(body);
    p->empty = std::move(empty);
    p->parts = std::move(parts);
    p->triggers = std::move(triggers);
    p->parts.clear();
    p->triggers.clear();
  }
  btRigidBody::btRigidBodyConstructionInfo info(std::max(rb.mass(), 1e-7f), nullptr, p->empty.get(), btVector3(1, 1, 1));
  if (p->body) {
    std::destroy_at(p->body.get());
    std::construct_at(p->body.get(), info);
  } else {
    p->body = std::make_unique<btRigidBody>(info);
  }
  return p;
}

void TakeOut(WorldState& s, BodyProxy& b) {
  if (!b.inWorld) return;
  s.world.removeRigidBody(b.body.get());
  b.inWorld = false;
}

void Dissolve(WorldState& s, JointProxy& j) {
  if (j.constraint) s.world.removeConstraint(j.constraint.get());
  j.constraint.reset();
  j.a = j.b = nullptr;
  j.dirty = true;
}

void DissolveJointsOf(WorldState& s, const BodyProxy* b) {
  for (auto& j : s.joints)
    if (j->a == b || j->b == b) Dissolve(s, *j);
}

// A trigger's broadphase box is kept loose: grown by a margin and ahead along its motion,
// it is set again only once the trigger leaves it. Setting a box costs a tree re-insert and
// a pair search, and triggers carried along (money on the stack) move every frame. Pairs
// then form a little early; their touches are still tested exactly.
constexpr btScalar kLooseMargin = 0.05f;
constexpr btScalar kLooseAhead = 2;     // frames of the last move
constexpr btScalar kLooseAheadMax = 1;  // m: a jump is not a speed

void PlaceTriggerBox(WorldState& s, ColliderProxy& c) {
  btCollisionObject& o = *c.object;
  btBroadphaseProxy* handle = o.getBroadphaseHandle();
  if (!handle) return;
  btVector3 lo, hi;
  c.shape->getAabb(o.getWorldTransform(), lo, hi);
  const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  lo -= threshold;
  hi += threshold;
  const btVector3 centre = (lo + hi) * btScalar(0.5);
  const btVector3 moved = centre - c.placedCentre;
  c.placedCentre = centre;
  const btVector3& looseLo = handle->m_aabbMin;
  const btVector3& looseHi = handle->m_aabbMax;
  if (looseLo.x() <= lo.x() && looseLo.y() <= lo.y() && looseLo.z() <= lo.z() && hi.x() <= looseHi.x() &&
      hi.y() <= looseHi.y() && hi.z() <= looseHi.z())
    return;
  for (int i = 0; i < 3; ++i) {
    const btScalar ahead = btClamped(moved[i] * kLooseAhead, -kLooseAheadMax, kLooseAheadMax);
    lo[i] -= kLooseMargin - std::min(ahead, btScalar(0));
    hi[i] += kLooseMargin + std::max(ahead, btScalar(0));
  }
  s.world.getBroadphase()->setAabb(handle, lo, hi, s.world.getDispatcher());
}

// The bounds of a collider's own object: loose for a trigger, exact for a solid one.
void PlaceObjectBox(WorldState& s, ColliderProxy& c) {
  if (c.trigger) PlaceTriggerBox(s, c);
  else s.world.updateSingleAabb(c.object.get());
}

void PlaceFollowers(WorldState& s, BodyProxy& b) {
  if (b.triggers.empty()) return;
  const btTransform origin = b.body->getWorldTransform() * b.com.inverse();
  for (ColliderProxy* t : b.triggers) {
    t->object->setWorldTransform(origin * t->local);
    PlaceTriggerBox(s, *t);
  }
}

void Detach(WorldState& s, ColliderProxy& c) {
  if (c.object && c.object->getBroadphaseHandle()) s.world.removeCollisionObject(c.object.get());
  if (BodyProxy* b = c.body) {
    auto part = std::find(b->parts.begin(), b->parts.end(), &c);
    if (part != b->parts.end()) {
      TakeOut(s, *b);  // the body must not keep the shape while it changes
      b->parts.erase(part);
      b->shapeDirty = true;
    }
    b->triggers.erase(std::remove(b->triggers.begin(), b->triggers.end(), &c), b->triggers.end());
  }
  c.body = nullptr;
}

void Attach(WorldState& s, ColliderProxy& c, BodyProxy* b) {
  Collider& col = *c.collider;
  c.body = b;
  c.trigger = col.isTrigger();
  c.layer = col.gameObject().layer();
  c.listensSeen = UINT64_MAX;
  if (!c.shape) return;
  const btTransform world = ShapeWorld(col);
  if (b) c.local = BodyPose(*b->rb).inverse() * world;
  if (b && !c.trigger) {
    TakeOut(s, *b);
    b->parts.push_back(&c);
    b->shapeDirty = true;
    return;
  }
  if (!c.object) {
    c.object = std::make_unique<btCollisionObject>();
    ++s.addedSinceOptimize;
  }
  btCollisionObject* o = c.object.get();
  o->setCollisionShape(c.shape.get());
  o->setUserPointer(&c);
  o->setUserIndex(kColliderOwner);
  o->setWorldTransform(world);
  int flags = c.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
  if (b) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;  // follows its body, see PlaceFollowers
    b->triggers.push_back(&c);
  } else {
    flags |= btCollisionObject::CF_STATIC_OBJECT;
  }
  // Asleep for good: these move only through the sync, which puts their bounds right, so
  // the world need not update them every step. Trigger pairs are tested awake or not.
  o->forceActivationState(ISLAND_SLEEPING);
  o->setCollisionFlags(flags);
  s.world.addCollisionObject(o, static_cast<int>(1u << c.layer), c.trigger ? kTriggerFlag : 0);
}

void ApplySettings(WorldState& s, BodyProxy& b);
btTransform CentreOfParts(const BodyProxy& b);

// A box that changes size (a piece shrinking away, a size set from code) keeps its Bullet
// shape, object and pairs: the shape is rebuilt where it is, which costs no allocation and
// keeps the pair's contact points. Only when the box stays where it sits on its body, so that
// the body's frame stays put; otherwise false, and the collider is built anew.
bool ResizeBoxInPlace(WorldState& s, ColliderProxy& c) {
  Collider& col = *c.collider;
  if (col.shape().kind != ColliderShape::Kind::Box || !c.shape || c.shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  BodyProxy* b = c.body;
  const btTransform world = ShapeWorld(col);
  if (b && !SamePose(BodyPose(*b->rb).inverse() * world, c.local)) return false;
  auto* box = static_cast<btBoxShape*>(c.shape.get());
  std::destroy_at(box);
  std::construct_at(box, BoxHalfExtents(col.shape(), c.scale));
  FitMargin(*box);
  if (!b) {
    c.object->setWorldTransform(world);
    PlaceObjectBox(s, c);
    return true;
  }
  if (c.trigger) {
    PlaceTriggerBox(s, c);
    return true;
  }
  if (!b->inWorld || b->shapeDirty) return true;  // the rebuild to come takes the new size
  if (b->compound) {
    if (!SamePose(CentreOfParts(*b), b->com)) {
      TakeOut(s, *b);
      b->shapeDirty = true;
      return true;
    }
    const auto part = static_cast<int>(std::find(b->parts.begin(), b->parts.end(), &c) - b->parts.begin());
    b->compound->updateChildTransform(part, b->compound->getChildTransform(part), true);
  }
  ApplySettings(s, *b);  // the mass spreads over the new size
  s.world.updateSingleAabb(b->body.get());
  if (!b->kinematic) b->body->activate(true);
  return true;
}

// Whether a collider has anything for the sync to do (layersChanged: some object's layer
// changed since the last sync). Most have not: the sync asks this of every one of them.
inline bool NeedsSync(ColliderProxy& c, bool layersChanged) {
  if (layersChanged && c.collider->gameObject().layer() != c.layer) c.attachDirty = true;
  return c.attachDirty || c.shapeDirty || c.transform->version() != c.seenVersion;
}

// A collider past the library's limits takes no part until it is back within them: it is
// checked at every sync meanwhile, and built anew then.
void LeaveOut(WorldState& s, ColliderProxy& c, const std::string& problem) {
  // A body out of range says so itself, for its colliders too.
  const Rigidbody* rb = c.collider->attachedRigidbody();
  const bool bodySays = rb && rb->proxy() && !OutOfRange(rb->transform()).empty();
  if (!c.outOfRange && !bodySays)
    Log::Error("physics: " + Named(c.collider->gameObject()) + " is left out of the physics world: " + problem);
  c.outOfRange = true;
  Detach(s, c);
  c.shape.reset();
  c.shapeDirty = true;
  c.attachDirty = true;
}

// Only for a collider that NeedsSync.
void SyncCollider(WorldState& s, ColliderProxy& c) {
  Collider& col = *c.collider;
  c.seenVersion = c.transform->version();
  const glm::vec3 scale = col.transform().lossyScale();
  if (scale != c.scale) {
    c.scale = scale;
    c.shapeDirty = true;
  }
  if (std::string problem = OutOfRange(col, scale, c.shapeDirty || c.outOfRange); !problem.empty()) {
    LeaveOut(s, c, problem);
    return;
  }
  if (c.outOfRange) {
    c.outOfRange = false;
    Log::Info("physics: " + Named(col.gameObject()) + " is back in the physics world");
  }
  Rigidbody* rb = col.attachedRigidbody();
  BodyProxy* body = rb ? rb->proxy() : nullptr;
  if (!c.attachDirty && c.shapeDirty && body == c.body && ResizeBoxInPlace(s, c)) {
    c.shapeDirty = false;
    return;
  }
  if (c.attachDirty || c.shapeDirty || body != c.body) {
    Detach(s, c);
    if (c.shapeDirty) c.shape = BuildShape(col.shape(), scale);
    c.shapeDirty = false;
    c.attachDirty = false;
    Attach(s, c, body);
    return;
  }
  if (!c.shape) return;
  if (!c.body) {
    c.object->setWorldTransform(ShapeWorld(col));
    PlaceObjectBox(s, c);
    return;
  }
  btTransform local = BodyPose(*c.body->rb).inverse() * ShapeWorld(col);
  if (SamePose(local, c.local)) return;
  c.local = local;
  if (c.trigger) {
    PlaceFollowers(s, *c.body);
  } else {
    TakeOut(s, *c.body);
    c.body->shapeDirty = true;
  }
}

void ApplySettings(WorldState& s, BodyProxy& b) {
  Rigidbody& rb = *b.rb;
  btRigidBody& body = *b.body;
  int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  b.kinematic = rb.isKinematic();
  if (b.kinematic) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setMassProps(0, btVector3(0, 0, 0));
    // Awake, and asleep after a while of not moving, so that the world stops updating the
    // bounds of the many that stand still (a city's pieces); every move wakes it again.
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
  } else {
    const btScalar mass = std::max(rb.mass(), 1e-7f);
    btVector3 inertia(mass, mass, mass);  // a body without colliders spins like a unit box
    if (!b.parts.empty()) body.getCollisionShape()->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
  }
  body.setCollisionFlags(flags);
  body.updateInertiaTensor();
  const RigidbodyConstraints c = rb.constraints();
  auto keep = [c](RigidbodyConstraints f) { return HasFlag(c, f) ? btScalar(0) : btScalar(1); };
  const btVector3 linear(keep(RigidbodyConstraints::FreezePositionX), keep(RigidbodyConstraints::FreezePositionY),
                         keep(RigidbodyConstraints::FreezePositionZ));
  const btVector3 angular(keep(RigidbodyConstraints::FreezeRotationX), keep(RigidbodyConstraints::FreezeRotationY),
                          keep(RigidbodyConstraints::FreezeRotationZ));
  body.setLinearFactor(linear);
  body.setAngularFactor(angular);
  body.setLinearVelocity(body.getLinearVelocity() * linear);
  body.setAngularVelocity(body.getAngularVelocity() * angular);
  int bodyFlags = body.getFlags();
  bodyFlags = rb.useGravity() ? (bodyFlags & ~BT_DISABLE_WORLD_GRAVITY) : (bodyFlags | BT_DISABLE_WORLD_GRAVITY);
  body.setFlags(bodyFlags);
  body.setGravity(rb.useGravity() && !rb.isKinematic() ? ToBt(s.gravity) : btVector3(0, 0, 0));
  b.settingsDirty = false;
}

// The body frame of two or more solid parts: the volume-weighted centre of the parts.
btTransform CentreOfParts(const BodyProxy& b) {
  btVector3 sum(0, 0, 0);
  btScalar weight = 0;
  for (const ColliderProxy* p : b.parts) {
    btVector3 lo, hi;
    p->shape->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 d = hi - lo;
    btScalar w = std::max(d.x() * d.y() * d.z(), btScalar(1e-9));
    sum += p->local.getOrigin() * w;
    weight += w;
  }
  return btTransform(btQuaternion::getIdentity(), sum / weight);
}

// Gives the body the shape of its solid colliders and puts it (back) in the world.
void Rebuild(WorldState& s, BodyProxy& b) {
  TakeOut(s, b);
  Rigidbody& rb = *b.rb;
  btRigidBody& body = *b.body;
  std::unique_ptr<btCompoundShape> compound;
  btCollisionShape* shape = nullptr;
  b.layerBits = 0;
  b.collideMask = 0;
  if (b.parts.empty()) {
    if (!b.empty) b.empty = std::make_unique<btEmptyShape>();
    shape = b.empty.get();
    b.com = btTransform::getIdentity();
    b.layerBits = 1u << rb.gameObject().layer();
    b.collideMask = s.matrix.Row(rb.gameObject().layer());
  } else if (b.parts.size() == 1) {
    // One shape: the body frame is the shape's own, so no compound is needed.
    shape = b.parts[0]->shape.get();
    b.com = b.parts[0]->local;
  } else {
    b.com = CentreOfParts(b);
    compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.parts.size()));
    for (ColliderProxy* p : b.parts) compound->addChildShape(b.com.inverse() * p->local, p->shape.get());
    shape = compound.get();
  }
  for (ColliderProxy* p : b.parts) {
    b.layerBits |= 1u << p->layer;
    b.collideMask |= s.matrix.Row(p->layer);
  }
  b.mixedLayers = (b.layerBits & (b.layerBits - 1)) != 0;
  if (b.mixedLayers) s.dispatcher.WatchLayers();
  b.comIsIdentity = b.com == btTransform::getIdentity();
  body.setCollisionShape(shape);
  b.compound = std::move(compound);
  ApplySettings(s, b);
  const btTransform pose = BodyPose(rb) * b.com;
  body.setWorldTransform(pose);
  body.setInterpolationWorldTransform(pose);
  s.world.addRigidBody(&body, static_cast<int>(b.layerBits), 0);
  if (!b.everInWorld) ++s.addedSinceOptimize;
  b.everInWorld = true;
  if (!rb.isKinematic()) body.activate(true);
  b.inWorld = true;
  b.shapeDirty = false;
  b.seenVersion = rb.transform().version();
  PlaceFollowers(s, b);
  DissolveJointsOf(s, &b);  // their frames hang on the centre of mass
}

void Teleport(WorldState& s, BodyProxy& b, const btTransform& pose) {
  btRigidBody& body = *b.body;
  body.setWorldTransform(pose);
  body.setInterpolationWorldTransform(pose);
  // A kinematic body of triggers only pairs with nothing (see PairFilter): its own bounds
  // and wakefulness do not matter, only where its triggers go.
  if (!(b.kinematic && b.parts.empty())) {
    body.activate(true);
    s.world.updateSingleAabb(&body);
  }
  PlaceFollowers(s, b);
}

// A body past the library's limits takes no part (and stands still) until code moves it
// back within them.
void LeaveOut(WorldState& s, BodyProxy& b, const std::string& problem) {
  if (!b.outOfRange)
    Log::Error("physics: the body of " + Named(b.rb->gameObject()) + " is left out of the physics world: " + problem);
  b.outOfRange = true;
  TakeOut(s, b);
  b.body->setLinearVelocity(btVector3(0, 0, 0));
  b.body->setAngularVelocity(btVector3(0, 0, 0));
  b.body->clearForces();
  b.seenVersion = b.transform->version();
}

void SyncBody(WorldState& s, BodyProxy& b) {
  const uint64_t version = b.transform->version();
  if (b.outOfRange && version == b.seenVersion) return;
  if (b.outOfRange || version != b.seenVersion || !b.inWorld) {
    if (std::string problem = OutOfRange(*b.transform); !problem.empty()) return LeaveOut(s, b, problem);
    if (b.outOfRange) {
      b.outOfRange = false;
      Log::Info("physics: the body of " + Named(b.rb->gameObject()) + " is back in the physics world");
    }
  }
  if (b.shapeDirty || b.settingsDirty || !b.inWorld) {
    Rebuild(s, b);
    return;
  }
  if (version == b.seenVersion) return;
  b.seenVersion = version;
  Teleport(s, b, BodyPose(*b.rb) * b.com);
}

// A velocity or force set from code that would carry a body past the top speed (or spin)
// within this step holds it at that speed instead.
btVector3 Capped(const btVector3& v, btScalar limit) {
  const btScalar length2 = v.length2();
  if (!std::isfinite(length2)) return btVector3(0, 0, 0);
  return length2 > limit * limit ? v * (limit / std::sqrt(length2)) : v;
}

void HoldSpeed(BodyProxy& b, btScalar dt) {
  btRigidBody& body = *b.body;
  const btVector3 v = body.getLinearVelocity() + body.getTotalForce() * (body.getInvMass() * dt);
  const btVector3 w = body.getAngularVelocity() + body.getInvInertiaTensorWorld() * body.getTotalTorque() * dt;
  if (v.length2() <= PhysicsWorld::kMaxSpeed * PhysicsWorld::kMaxSpeed &&
      w.length2() <= PhysicsWorld::kMaxSpin * PhysicsWorld::kMaxSpin)
    return;  // also false for NaN
  if (!b.speedReported)
    Log::Error("physics: the body of " + Named(b.rb->gameObject()) +
               " was pushed past 1e5 m/s or 1e4 rad/s (a velocity or force from code): held at that speed");
  b.speedReported = true;
  body.clearForces();
  body.setLinearVelocity(Capped(v, PhysicsWorld::kMaxSpeed));
  body.setAngularVelocity(Capped(w, PhysicsWorld::kMaxSpin));
}

void FormJoint(WorldState& s, JointProxy& j) {
  Joint& joint = *j.joint;
  Rigidbody* rbA = joint.GetComponent<Rigidbody>();
  BodyProxy* a = rbA ? rbA->proxy() : nullptr;
  Rigidbody* rbB = joint.connectedBody();
  BodyProxy* b = rbB ? rbB->proxy() : nullptr;
  if (!a || !a->inWorld || (rbB && (!b || !b->inWorld)) || a == b) return;  // forms once both are there
  if (!j.anchored || j.anchoredTo.get() != rbB) {
    // The connected side's anchor is where this side's anchor is now.
    j.anchorA = btTransform(btQuaternion::getIdentity(), ToBt(joint.anchor() * rbA->transform().lossyScale()));
    const btTransform world = BodyPose(*rbA) * j.anchorA;
    j.anchorB = rbB ? BodyPose(*rbB).inverse() * world : world;
    j.anchored = true;
    j.anchoredTo.Reset(rbB);
  }
  const btTransform frameA = a->com.inverse() * j.anchorA;
  const btTransform frameB = b ? b->com.inverse() * j.anchorB : j.anchorB;
  btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();
  const JointLimits limits = joint.limits();
  bool allLocked = std::all_of(limits.motions.begin(), limits.motions.end(), [](JointMotion m) { return m == JointMotion::Locked; });
  if (allLocked) {
    j.constraint = std::make_unique<btFixedConstraint>(*a->body, bodyB, frameA, frameB);
  } else {
    auto c = std::make_unique<btGeneric6DofSpring2Constraint>(*a->body, bodyB, frameA, frameB);
    auto range = [](JointMotion m, float lo, float hi, btScalar& outLo, btScalar& outHi) {
      if (m == JointMotion::Locked) outLo = outHi = 0;
      else if (m == JointMotion::Limited) outLo = lo, outHi = hi;
      else outLo = 1, outHi = -1;  // lower above upper: free
    };
    btVector3 linLo, linHi, angLo, angHi;
    for (int i = 0; i < 3; ++i)
      range(limits.motions[static_cast<size_t>(i)], -limits.linearLimit, limits.linearLimit, linLo[i], linHi[i]);
    const float lo[3] = {glm::radians(limits.lowAngularXLimit), -glm::radians(limits.angularYLimit), -glm::radians(limits.angularZLimit)};
    const float hi[3] = {glm::radians(limits.highAngularXLimit), glm::radians(limits.angularYLimit), glm::radians(limits.angularZLimit)};
    for (int i = 0; i < 3; ++i) range(limits.motions[static_cast<size_t>(3 + i)], lo[i], hi[i], angLo[i], angHi[i]);
    c->setLinearLowerLimit(linLo);
    c->setLinearUpperLimit(linHi);
    c->setAngularLowerLimit(angLo);
    c->setAngularUpperLimit(angHi);
    j.constraint = std::move(c);
  }
  s.world.addConstraint(j.constraint.get(), true);  // jointed bodies do not collide
  a->body->activate(true);
  if (b) b->body->activate(true);
  j.a = a;
  j.b = b;
  j.dirty = false;
}

}  // namespace

namespace {
constexpr std::size_t kPoolReserve = 512 * 1024;
}  // namespace

PhysicsWorld::PhysicsWorld() {
  UsePoolForBullet();  // before the world's first block
  // A falling city's level takes about 384 KiB of blocks; a world starts with more ready.
  PoolReserve(kPoolReserve);
  Engine* engine = Engine::TryCurrent();
  state_ = std::make_unique<WorldState>(engine ? engine->settings().physicsThreads : 1);
  SetCapacity(kMaxColliders, kMaxBodies);
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() { return Engine::Current().GetSubsystem<PhysicsWorld>(); }

PhysicsWorld* PhysicsWorld::Find() {
  Engine* e = Engine::TryCurrent();
  return e ? e->FindSubsystem<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::Run(FramePhase phase) {
  if (phase == FramePhase::Physics)
    Step(Engine::Current().time().settings.fixedDeltaTime);
  else
    state_->frameSynced = false;
}

constexpr int kBottomUpGroup = 16;

void PhysicsWorld::SyncTransforms() {
  WorldState& s = *state_;
  const uint64_t layerChanges = GameObject::layerChanges();
  const bool layersChanged = layerChanges != s.layerChangesSeen;
  s.layerChangesSeen = layerChanges;
  for (const auto& c : s.colliders)
    if (NeedsSync(*c, layersChanged)) SyncCollider(s, *c);
  for (auto& b : s.bodies) SyncBody(s, *b);
  for (auto& j : s.joints)
    if (j->dirty) FormJoint(s, *j);
  // After a big batch of new objects (a scene load) the broadphase trees are rebuilt once:
  // trees grown one insertion at a time make every query slow. Objects put back after a
  // change of shape or settings do not count: they land in a tree already built, and a
  // rebuild for them (shrinking pieces change shape every frame) would cost more than it saves.
  const int objects = s.world.getNumCollisionObjects();
  if (s.addedSinceOptimize * 4 > objects) {
    // Top-down, as Bullet's own optimize(), but handing only small groups to the bottom-up
    // pass, whose cost grows with the cube of a group (128 at Bullet's default).
    if (s.addedSinceOptimize > 64)
      for (btDbvt& tree : s.broadphase.m_sets) tree.optimizeTopDown(kBottomUpGroup);
    s.addedSinceOptimize = 0;
  }
  s.registrationsDirty = false;
  s.frameSynced = true;
}

void PhysicsWorld::PrepareQuery() {
  if (state_->registrationsDirty || !state_->frameSynced) SyncTransforms();
}

void PhysicsWorld::Step(float dt) {
  WorldState& s = *state_;
  SyncTransforms();
  for (auto& bp : s.bodies) {
    BodyProxy& b = *bp;
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    if (b.dampedDrag != rb.drag() || b.dampedAngularDrag != rb.angularDrag() || b.dampedStep != dt) {
      body.setDamping(DampingFor(rb.drag(), dt), DampingFor(rb.angularDrag(), dt));
      b.dampedDrag = rb.drag();
      b.dampedAngularDrag = rb.angularDrag();
      b.dampedStep = dt;
    }
    if (b.movePosition || b.moveRotation) {
      if ((b.movePosition && !Within(*b.movePosition, kMaxPosition)) || (b.moveRotation && !Finite(*b.moveRotation))) {
        LeaveOut(s, b, "it was moved to " + Shown(b.movePosition.value_or(rb.transform().position())) +
                           (b.moveRotation && !Finite(*b.moveRotation) ? ", a rotation that is not a number" : ", past 1e7 m"));
        b.movePosition.reset();
        b.moveRotation.reset();
        continue;
      }
      const btTransform now = BodyPose(rb);
      const btTransform pose(b.moveRotation ? ToBt(*b.moveRotation) : now.getRotation(),
                             b.movePosition ? ToBt(*b.movePosition) : now.getOrigin());
      b.movePosition.reset();
      b.moveRotation.reset();
      b.movedThisStep = true;
      if (rb.isKinematic()) {
        body.setWorldTransform(pose * b.com);  // Bullet turns the move into a velocity
        body.activate(true);
        PlaceFollowers(s, b);
      } else {
        Teleport(s, b, pose * b.com);
      }
    }
    if (b.inWorld && !b.kinematic) HoldSpeed(b, dt);
  }
  s.dispatcher.boxTriggerTouches.clear();
  s.dispatcher.reportStep = s.steps + 1;
  s.threads.Use();
  s.world.stepSimulation(dt, 0, dt);  // one step of dt
  for (auto& bp : s.bodies) {
    BodyProxy& b = *bp;
    const bool moved = b.movedThisStep || (!b.rb->isKinematic() && b.body->isActive());
    b.movedThisStep = false;
    if (!moved) continue;
    const btTransform& frame = b.body->getWorldTransform();
    const btTransform pose = b.comIsIdentity ? frame : frame * b.com.inverse();
    if (!Within(ToGlm(pose.getOrigin()), kMaxPosition)) {
      LeaveOut(s, b, "it moved to " + Beyond(ToGlm(pose.getOrigin())));
      continue;
    }
    Transform& t = b.rb->transform();
    t.SetPositionAndRotation(ToGlm(pose.getOrigin()), glm::normalize(ToGlm(pose.getRotation())));
    b.seenVersion = t.version();
    for (ColliderProxy* p : b.parts) p->seenVersion = p->collider->transform().version();
    for (ColliderProxy* p : b.triggers) p->seenVersion = p->collider->transform().version();
    // The body's broadphase box already spans the step's motion (Bullet sweeps it ahead);
    // its triggers are placed for the queries until the next step.
    PlaceFollowers(s, b);
  }
  s.frameSynced = false;
  ReportContacts(s);
}

namespace {

// Whether one more collider or body may join; the first refused is reported.
bool Admit(WorldState& s, size_t count, size_t cap, const char* what, const GameObject& go) {
  if (count < cap) return true;
  if (!s.capReported)
    Log::Error("physics: more than " + std::to_string(cap) + " " + what + " at once: " + Named(go) +
               " and any more take no part in the physics world (further ones are not reported)");
  s.capReported = true;
  return false;
}

}  // namespace

void PhysicsWorld::SetCapacity(size_t colliders, size_t bodies) {
  state_->maxColliders = colliders;
  state_->maxBodies = bodies;
}

void PhysicsWorld::Add(Collider& c) {
  WorldState& s = *state_;
  if (!Admit(s, s.colliders.size(), s.maxColliders, "colliders", c.gameObject())) return;
  std::unique_ptr<ColliderProxy> p = NewColliderRecord(s);
  p->collider = &c;
  p->transform = &c.transform();
  p->order = c.instanceId();
  p->index = s.colliders.size();
  p->layer = c.gameObject().layer();
  c.SetProxy(p.get());
  s.colliders.push_back(std::move(p));
  s.registrationsDirty = true;
}

void PhysicsWorld::Remove(Collider& c) {
  WorldState& s = *state_;
  ColliderProxy* p = c.proxy();
  if (!p) return;
  s.contacts.Drop(p->order);
  Detach(s, *p);
  c.SetProxy(nullptr);
  s.spareColliders.push_back(SwapRemove(s.colliders, p));
  s.registrationsDirty = true;
}

void PhysicsWorld::Destroyed(Collider& c) {
  if (!Engine::Current().tearingDown()) ReportExitsNow(*state_, c.instanceId());
}

void PhysicsWorld::ShapeChanged(Collider& c) {
  if (ColliderProxy* p = c.proxy()) {
    p->shapeDirty = true;
    state_->registrationsDirty = true;
  }
}

void PhysicsWorld::Add(Rigidbody& rb) {
  WorldState& s = *state_;
  if (!Admit(s, s.bodies.size(), s.maxBodies, "bodies", rb.gameObject())) return;
  std::unique_ptr<BodyProxy> p = NewBodyRecord(s, rb);
  p->rb = &rb;
  p->transform = &rb.transform();
  p->index = s.bodies.size();
  p->body->setUserPointer(p.get());
  p->body->setUserIndex(kBodyOwner);
  p->body->setLinearVelocity(ToBt(rb.storedVelocity()));
  p->body->setAngularVelocity(ToBt(rb.storedAngularVelocity()));
  rb.SetProxy(p.get());
  s.bodies.push_back(std::move(p));
  // Colliders below may now belong to this body.
  s.below.clear();
  rb.gameObject().AppendComponentsInChildren(s.below, true);
  for (Collider* c : s.below)
    if (ColliderProxy* cp = c->proxy()) cp->attachDirty = true;
  s.registrationsDirty = true;
}

void PhysicsWorld::Remove(Rigidbody& rb) {
  WorldState& s = *state_;
  BodyProxy* p = rb.proxy();
  if (!p) return;
  DissolveJointsOf(s, p);
  TakeOut(s, *p);
  std::vector<ColliderProxy*>& attached = s.detaching;  // Detach edits the body's lists
  attached.assign(p->parts.begin(), p->parts.end());
  attached.insert(attached.end(), p->triggers.begin(), p->triggers.end());
  for (ColliderProxy* c : attached) {
    Detach(s, *c);
    c->attachDirty = true;
  }
  // A collider without a shape (degenerate sizes) points at its body without being one of
  // its parts; it must not keep pointing at the body about to go.
  for (auto& c : s.colliders) {
    if (c->body != p) continue;
    c->body = nullptr;
    c->attachDirty = true;
  }
  rb.SetProxy(nullptr);
  s.spareBodies.push_back(SwapRemove(s.bodies, p));
  s.registrationsDirty = true;
}

void PhysicsWorld::SettingsChanged(Rigidbody& rb) {
  if (BodyProxy* p = rb.proxy()) {
    TakeOut(*state_, *p);  // back in with fresh pairs, so the pair filter sees the change
    p->settingsDirty = true;
    state_->registrationsDirty = true;
  }
}

void PhysicsWorld::Add(Joint& j) {
  WorldState& s = *state_;
  auto p = std::make_unique<JointProxy>();
  p->joint = &j;
  p->index = s.joints.size();
  j.SetProxy(p.get());
  s.joints.push_back(std::move(p));
  s.registrationsDirty = true;
}

void PhysicsWorld::Remove(Joint& j) {
  WorldState& s = *state_;
  JointProxy* p = j.proxy();
  if (!p) return;
  Dissolve(s, *p);
  j.SetProxy(nullptr);
  SwapRemove(s.joints, p);
}

void PhysicsWorld::LimitsChanged(Joint& j) {
  if (JointProxy* p = j.proxy()) {
    Dissolve(*state_, *p);
    state_->registrationsDirty = true;
  }
}

}  // namespace engine
