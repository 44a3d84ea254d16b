/*
 * Answers ray, swept-sphere and overlap queries against the Bullet world and changes its global
 * settings. A query first checks its input, then PreparedState brings the world up to date, and a
 * Filter made from the layer mask and trigger choice goes into a callback object that Bullet or
 * its broadphase feeds with candidates. Casts share one path for the nearest hit and for all hits,
 * told apart by whether a hit list was passed, and finish in Collect; overlaps gather collider
 * records, then order and deduplicate them. The setters write to the same WorldState that the
 * queries and the simulation step read.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/SphereSweep.h"
#include "engine/physics/detail/WorldState.h"

namespace engine {

using namespace physics_detail;

namespace {

// Filters in two stages. Object tests a whole broadphase entry, whose layer bits for a compound
// body are the union of its parts' layers. A body with parts on layers 3 and 5 therefore passes a
// mask for layer 3 alone, and Part must then check the very collider that was hit.
struct Filter {
  LayerMask mask;
  bool triggers;

  bool Object(const btBroadphaseProxy* p) const {
    if (!(LayerBitsOf(p) & mask.value)) return false;
    return triggers || !IsTriggerProxy(p);
  }
  // child is the index inside a compound, or -1 for an object with a single shape, which
  // ResolveCollider reads as part 0. Null means the hit must be ignored.
  ColliderProxy* Part(const btCollisionObject* o, int child) const {
    ColliderProxy* c = ResolveCollider(o, child);
    if (!c || !mask.Contains(c->layer) || (c->trigger && !triggers)) return nullptr;
    return c;
  }
};

// The sync may rebuild shapes and move objects, so it has to run before a callback looks at the
// world. PrepareQuery skips it when nothing was registered or changed and this frame is already
// synced.
WorldState& PreparedState() {
  PhysicsWorld& w = PhysicsWorld::Get();
  w.PrepareQuery();
  return w.state();
}

Filter MakeFilter(WorldState& s, LayerMask mask, QueryTriggerInteraction q) {
  bool triggers = q == QueryTriggerInteraction::UseGlobal ? s.queriesHitTriggers : q == QueryTriggerInteraction::Collide;
  return Filter{mask, triggers};
}

// Bullet puts a compound's child index in m_triangleIndex; a single shape comes without shape
// info.
int ChildOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

glm::vec3 WorldNormal(const btCollisionObject* o, const btVector3& n, bool inWorld) {
  return glm::normalize(ToGlm(inWorld ? n : o->getWorldTransform().getBasis() * n));
}

// Hits of a ray, the nearest or all of them.
struct RayHits : btCollisionWorld::RayResultCallback {
  // The ends must be the same points given to rayTest, because hit points and distances are worked
  // out from Bullet's fraction along them.
  RayHits(const Filter& f, bool wantAll, const btVector3& rayFrom, const btVector3& rayTo)
      : filter(f), all(wantAll), from(rayFrom), to(rayTo) {}
  Filter filter;
  bool all;
  btVector3 from, to;
  std::vector<RaycastHit> hits;  // all
  RaycastHit best;               // nearest

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Object(proxy);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    ColliderProxy* c = filter.Part(r.m_collisionObject, ChildOf(r.m_localShapeInfo));
    // Returning the current fraction leaves the ray at its present length, so a collider that is
    // filtered out cannot hide the ones behind it.
    if (!c || (!all && r.m_hitFraction >= m_closestHitFraction)) return m_closestHitFraction;
    RaycastHit h;
    h.collider = c->collider;
    h.point = ToGlm(from.lerp(to, r.m_hitFraction));
    h.normal = WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorldSpace);
    // The fraction runs from 0 to 1 over the whole ray: 0.25 on a 40 m ray is 10 m.
    h.distance = r.m_hitFraction * (to - from).length();
    if (all) {
      hits.push_back(h);
      // The fraction stays unshortened here, so Bullet goes on to report colliders beyond this
      // one.
      return m_closestHitFraction;
    }
    best = h;
    m_collisionObject = r.m_collisionObject;
    // Shortening the ray to this hit lets Bullet skip whatever lies farther away.
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }
};

// Hits of a swept sphere: the broadphase finds candidates along the path; spheres,
// capsules and boxes are swept exactly (SphereSweep), other shapes by Bullet.
struct SweepHits : btBroadphaseRayCallback {
  // Besides keeping the sweep's input, this fills the base class fields that the broadphase ray
  // walk reads. The direction must be of unit length, so that m_lambda_max and the distances along
  // the path are in metres.
  SweepHits(const Filter& f, bool wantAll, const glm::vec3& from, const glm::vec3& direction, float reach,
            float sphereRadius)
      : filter(f), all(wantAll), origin(from), dir(direction), length(reach), radius(sphereRadius) {
    for (int i = 0; i < 3; ++i) {
      // An axis with no motion gets a huge inverse in place of a division by zero.
      m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = length;
  }
  Filter filter;
  bool all;
  glm::vec3 origin, dir;
  float length, radius;
  std::vector<RaycastHit> hits;  // all
  RaycastHit best;               // nearest
  float bestT = std::numeric_limits<float>::infinity();

  bool process(const btBroadphaseProxy* proxy) override {
    // The short-cast search returns whatever lies in the box around the whole path, so a diagonal
    // sweep gets candidates far from its line; PathTouches drops those before the costlier shape
    // tests. Returning true carries on with the next candidate.
    if (!filter.Object(proxy) || !PathTouches(proxy->m_aabbMin, proxy->m_aabbMax)) return true;
    auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const btCollisionShape* shape = obj->getCollisionShape();
    // Each child is swept by itself with its own index, so that a hit resolves to the one collider
    // it belongs to.
    if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
      auto* compound = static_cast<const btCompoundShape*>(shape);
      for (int i = 0; i < compound->getNumChildShapes(); ++i)
        Test(obj, i, compound->getChildShape(i), obj->getWorldTransform() * compound->getChildTransform(i));
    } else {
      Test(obj, -1, shape, obj->getWorldTransform());
    }
    return true;
  }

  // Whether the swept sphere's path meets the box grown by its radius (a slab test).
  bool PathTouches(const btVector3& lo, const btVector3& hi) const {
    // Keeps the stretch of path that is inside the slabs of the axes tested so far. With origin x
    // 0, direction +x, radius 0.5 and a box from x 3 to 4, the x slab spans 2.5 to 4.5; a path of
    // length 2 ends before 2.5, so it misses.
    float tmin = 0, tmax = length;
    for (int i = 0; i < 3; ++i) {
      const float a = lo[i] - radius, b = hi[i] + radius;
      // Along an axis with almost no motion the path never crosses the slab's faces: it is inside
      // for its whole length or not at all.
      if (std::abs(dir[i]) < 1e-12f) {
        if (origin[i] < a || origin[i] > b) return false;
        continue;
      }
      float t1 = (a - origin[i]) * m_rayDirectionInverse[i], t2 = (b - origin[i]) * m_rayDirectionInverse[i];
      // Moving in the negative direction enters through the high face, so the two crossings swap.
      if (t1 > t2) std::swap(t1, t2);
      tmin = std::max(tmin, t1);
      tmax = std::min(tmax, t2);
      if (tmin > tmax) return false;
    }
    return true;
  }

  void Test(const btCollisionObject* obj, int child, const btCollisionShape* shape, const btTransform& pose) {
    ColliderProxy* c = filter.Part(obj, child);
    if (!c) return;
    SweepHit h;
    // A sphere that overlaps a collider where it starts does not detect it.
    if (!SweepOne(obj, shape, pose, h) || h.t <= 0) return;
    // On equal distances the hit found first stays.
    if (!all && !(h.t < bestT)) return;
    RaycastHit out;
    out.collider = c->collider;
    out.distance = h.t;
    out.normal = h.normal;
    // The sphere's centre at impact, moved back against the normal to its surface. Radius 0.5
    // going +x from 0 to a wall at x 5 gives t 4.5 and normal -x, so the point is at 4.5 + 0.5 =
    // 5.
    out.point = origin + dir * h.t - h.normal * radius;
    if (all) {
      hits.push_back(out);
    } else {
      best = out;
      bestT = h.t;
    }
  }

  // h in world space.
  bool SweepOne(const btCollisionObject* obj, const btCollisionShape* shape, const btTransform& pose, SweepHit& h) {
    // The path is moved into the shape's own space, where the exact sweeps work. The pose only
    // rotates and shifts, so lengths are kept and h.t needs no conversion back.
    const btTransform inv = pose.inverse();
    const glm::vec3 o = ToGlm(inv * ToBt(origin));
    const glm::vec3 d = ToGlm(inv.getBasis() * ToBt(dir));
    bool hit = false;
    switch (shape->getShapeType()) {
      case SPHERE_SHAPE_PROXYTYPE:
        hit = SweepSphere(o, d, length, radius, static_cast<const btSphereShape*>(shape)->getRadius(), h);
        break;
      case CAPSULE_SHAPE_PROXYTYPE: {
        auto* cap = static_cast<const btCapsuleShape*>(shape);
        hit = SweepCapsule(o, d, length, radius, cap->getUpAxis(), cap->getHalfHeight(), cap->getRadius(), h);
        break;
      }
      case BOX_SHAPE_PROXYTYPE: {
        // Bullet's box is its inner box rounded by the margin; sweep against that same shape.
        auto* box = static_cast<const btBoxShape*>(shape);
        // With half extents 0.5 and margin 0.04, a sphere of radius 0.25 is swept as radius 0.29
        // against an inner box of 0.46.
        hit = SweepBox(o, d, length, radius + box->getMargin(), ToGlm(box->getHalfExtentsWithoutMargin()), h);
        break;
      }
      default:
        // This path already gives a world-space normal, so it must not reach the rotation below.
        return SweepByBullet(obj, shape, pose, h);
    }
    if (hit) h.normal = glm::normalize(ToGlm(pose.getBasis() * ToBt(h.normal)));
    return hit;
  }

  bool SweepByBullet(const btCollisionObject* obj, const btCollisionShape* shape, const btTransform& pose, SweepHit& h) {
    // Sweep accepts a radius of zero; the floor gives Bullet a sphere with some size.
    btSphereShape sphere(std::max(radius, 1e-4f));
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
    btCollisionWorld::ClosestConvexResultCallback cb(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, from, to, const_cast<btCollisionObject*>(obj), shape, pose, cb, 0);
    if (!cb.hasHit()) return false;
    // Turns the fraction into metres, as the exact sweeps return: 0.2 of a 30 m path is 6.
    h.t = cb.m_closestHitFraction * length;
    h.normal = glm::normalize(ToGlm(cb.m_hitNormalWorld));
    return true;
  }
};

// Slack on the sphere's reach for the quick reject below: far more than the narrow phase's
// rounding, so that only objects it would surely miss are skipped.
constexpr btScalar kOverlapRejectSlack = 0.01f;

// Colliders touching a query shape.
struct Touching : btCollisionWorld::ContactResultCallback {
  // query is the temporary object under test; addSingleResult compares against it to tell which
  // side of a contact is the collider.
  Touching(const Filter& f, const btCollisionObject* shape) : filter(f), query(shape) {}
  Filter filter;
  const btCollisionObject* query;
  // For a sphere: candidates whose shape's box (margins included, at the pose the narrow
  // phase uses) lies beyond the sphere's reach are skipped before Bullet's full contact test.
  bool sphere = false;
  btVector3 centre{0, 0, 0};
  btScalar reach = 0;
  std::vector<ColliderProxy*> found;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!filter.Object(proxy)) return false;
    return !sphere || SphereReaches(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  // Compares the squared distance from the centre to the nearest point of the box. For a centre at
  // 0 and a box from (3, 4, -1) to (6, 8, 1) that is 9 + 16 + 0 = 25, so radius 5 keeps the object
  // and radius 4.5 skips it.
  bool SphereReaches(const btCollisionObject* o) const {
    btVector3 lo, hi;
    o->getCollisionShape()->getAabb(o->getWorldTransform(), lo, hi);
    btScalar d2 = 0;
    for (int i = 0; i < 3; ++i) {
      const btScalar out = std::max({lo[i] - centre[i], centre[i] - hi[i], btScalar(0)});
      d2 += out * out;
    }
    return d2 <= reach * reach;
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet also reports points that are close but still apart; those have a positive distance
    // and do not count as touching.
    if (cp.getDistance() > 0) return 0;
    const bool queryFirst = w0->getCollisionObject() == query;
    ColliderProxy* c = queryFirst ? filter.Part(w1->getCollisionObject(), index1) : filter.Part(w0->getCollisionObject(), index0);
    // A collider is added once per contact point, so found can hold repeats until Overlap removes
    // them.
    if (c) found.push_back(c);
    return 0;
  }
};

void SortHits(std::vector<RaycastHit>& hits) {
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) {
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.collider->instanceId() < y.collider->instanceId();
  });
  // A collider is hit once: a ray through a body's compound can report a part twice.
  std::vector<RaycastHit> unique;
  unique.reserve(hits.size());
  for (const RaycastHit& h : hits) {
    // Repeats need not be neighbours: A at 2 m, B at 3 m, A at 4 m must become A, B. Since the
    // list is already sorted, the entry kept is the nearest.
    bool seen = std::any_of(unique.begin(), unique.end(), [&](const RaycastHit& u) { return u.collider == h.collider; });
    if (!seen) unique.push_back(h);
  }
  hits.swap(unique);
}

// Shared ending of Ray and Sweep. With a list, its old contents are replaced; without one, nearest
// may be null when the caller wants just a yes or no, and it is left untouched on a miss.
template <class Callback>
bool Collect(Callback& cb, RaycastHit* nearest, std::vector<RaycastHit>* hits) {
  if (hits) {
    SortHits(cb.hits);
    *hits = std::move(cb.hits);
    return !hits->empty();
  }
  if (!cb.best.collider) return false;
  if (nearest) *nearest = cb.best;
  return true;
}

bool CastSetup(const glm::vec3& direction, float maxDistance, glm::vec3& dir, float& length) {
  float len = glm::length(direction);
  // The comparisons are negated so that NaN fails them too. A direction of almost no length has no
  // heading to cast along.
  if (!(len > 1e-8f) || !(maxDistance > 0) || std::isnan(maxDistance)) return false;
  // Normalising makes maxDistance count in metres whatever the direction's length: (0, 0, 5) with
  // 20 reaches 20 m, not 100.
  dir = direction / len;
  // The default distance is infinite, and the cap keeps the end point finite.
  length = std::min(maxDistance, Physics::kMaxCastDistance);
  return true;
}

// all: every hit into *hits; otherwise the nearest into *nearest. False when nothing is hit.
bool Ray(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
         QueryTriggerInteraction q, RaycastHit* nearest, std::vector<RaycastHit>* hits) {
  glm::vec3 dir;
  float length;
  if (!CastSetup(direction, maxDistance, dir, length)) return false;
  WorldState& s = PreparedState();
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  RayHits cb(MakeFilter(s, mask, q), hits != nullptr, from, to);
  s.world.rayTest(from, to, cb);
  return Collect(cb, nearest, hits);
}

bool Sweep(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance, LayerMask mask,
           QueryTriggerInteraction q, RaycastHit* nearest, std::vector<RaycastHit>* hits) {
  glm::vec3 dir;
  float length;
  // A zero radius is allowed; negative and NaN radii find nothing.
  if (!CastSetup(direction, maxDistance, dir, length) || !(radius >= 0)) return false;
  WorldState& s = PreparedState();
  SweepHits cb(MakeFilter(s, mask, q), hits != nullptr, origin, dir, length, radius);
  const btVector3 reach(radius, radius, radius);
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  // With radius 0.5 the box search serves casts of up to 6 m. Both searches feed the same
  // process(), so the choice affects speed and not which hits count.
  if (length <= 4 * (radius + 1)) {
    // Short casts (bullets' hit tests) find candidates faster by the box around the path.
    btVector3 lo = from, hi = from;
    lo.setMin(to);
    hi.setMax(to);
    s.broadphase.aabbTest(lo - reach, hi + reach, cb);
  } else {
    // The last two arguments grow the tree's boxes by the radius, since the thin centre line alone
    // would miss objects that the sphere's side touches.
    s.broadphase.rayTest(from, to, cb, -reach, reach);
  }
  return Collect(cb, nearest, hits);
}

// The query object lives on the stack and is never added to the world; contactTest just compares
// it with what is there.
std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, LayerMask mask, QueryTriggerInteraction q) {
  WorldState& s = PreparedState();
  btCollisionObject query;
  query.setCollisionShape(&shape);
  query.setWorldTransform(pose);
  Touching cb(MakeFilter(s, mask, q), &query);
  if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    cb.sphere = true;
    cb.centre = pose.getOrigin();
    cb.reach = static_cast<const btSphereShape&>(shape).getRadius() + kOverlapRejectSlack;
  }
  s.world.contactTest(&query, cb);
  // Sorting by order gives the documented creation order and also puts repeats side by side, which
  // std::unique needs.
  std::sort(cb.found.begin(), cb.found.end(), [](const ColliderProxy* x, const ColliderProxy* y) { return x->order < y->order; });
  cb.found.erase(std::unique(cb.found.begin(), cb.found.end()), cb.found.end());
  std::vector<Collider*> out;
  out.reserve(cb.found.size());
  for (ColliderProxy* c : cb.found) out.push_back(c->collider);
  return out;
}

}  // namespace

LayerMask Physics::DefaultRaycastLayers() {
  int ignore = Layers::NameToLayer("NoRaycast");
  LayerMask m = LayerMask::Everything();
  // Clears one bit: index 2 removes the value 4 from the mask. A negative index means there is no
  // such layer, and the mask stays full.
  if (ignore >= 0) m.value &= ~(1u << ignore);
  return m;
}

glm::vec3 Physics::gravity() { return PhysicsWorld::Get().state().gravity; }

void Physics::SetGravity(const glm::vec3& g) {
  WorldState& s = PhysicsWorld::Get().state();
  s.gravity = g;
  s.world.setGravity(ToBt(g));
  // Bullet's own setGravity passes over sleeping bodies and those outside the world, so each body
  // that uses gravity is set here directly.
  for (auto& b : s.bodies)
    if (b->rb->useGravity() && !b->rb->isKinematic()) b->body->setGravity(ToBt(g));
}

bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().state().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Get().state().queriesHitTriggers = hit; }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  // Layers are bits of a 32-bit mask, so other indices are ignored.
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return;
  PhysicsWorld& w = PhysicsWorld::Get();
  w.state().matrix.SetIgnore(layerA, layerB, ignore);
  // Pairs formed under the old matrix go; the next step finds the right ones.
  for (auto& b : w.state().bodies) w.SettingsChanged(*b->rb);
  // Makes the next sync detach and attach each collider again, which gives those with an object of
  // their own fresh pairs too.
  for (auto& c : w.state().colliders) c->attachDirty = true;
  // The flags above were set directly, so this is what makes the next query sync even when there
  // are no bodies.
  w.state().registrationsDirty = true;
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  return !PhysicsWorld::Get().state().matrix.Collides(layerA, layerB);
}

void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

// hit is written when the result is true and keeps its old value otherwise.
bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask, QueryTriggerInteraction q) {
  return Ray(origin, direction, maxDistance, mask, q, &hit, nullptr);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction q) {
  return Ray(origin, direction, maxDistance, mask, q, nullptr, nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            LayerMask mask, QueryTriggerInteraction q) {
  std::vector<RaycastHit> hits;
  Ray(origin, direction, maxDistance, mask, q, nullptr, &hits);
  return hits;
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                         float maxDistance, LayerMask mask, QueryTriggerInteraction q) {
  return Sweep(origin, radius, direction, maxDistance, mask, q, &hit, nullptr);
}

std::vector<RaycastHit> Physics::SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                               float maxDistance, LayerMask mask, QueryTriggerInteraction q) {
  std::vector<RaycastHit> hits;
  Sweep(origin, radius, direction, maxDistance, mask, q, nullptr, &hits);
  return hits;
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                                              QueryTriggerInteraction q) {
  if (!(radius >= 0)) return {};
  // A radius of zero becomes a tiny sphere, in effect a point test.
  btSphereShape sphere(std::max(radius, 1e-4f));
  return Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), mask, q);
}

std::vector<Collider*> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& orientation, LayerMask mask, QueryTriggerInteraction q) {
  // Negative extents count by their size and flat ones get a little thickness: (-1, 0, 2) becomes
  // (1, 0.0001, 2).
  btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), glm::vec3(1e-4f))));
  // Without a margin the corners stay sharp, while the outer size remains the half extents given.
  box.setMargin(0);
  return Overlap(box, ToBt(center, glm::normalize(orientation)), mask, q);
}

}  // namespace engine
