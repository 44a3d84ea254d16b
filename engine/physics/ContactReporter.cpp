// Contacts of a step: which collider pairs touch now, against the last step, delivered to
// the behaviours of both sides (and of the bodies they belong to).
#include <array>

#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/WorldState.h"

namespace engine::physics_detail {

namespace {

using Record = PairRecord<Collider>;
using Touch = PairTouch<Collider>;
enum class Phase { Enter, Stay, Exit };

GameObject* BodyObjectOf(const ColliderProxy& c) {
  if (!c.body) return nullptr;
  GameObject* go = &c.body->rb->gameObject();
  return go == &c.collider->gameObject() ? nullptr : go;
}

// The contacts of c that anyone hears (ContactCallback bits), checked once a step.
unsigned Listens(ColliderProxy& c, uint64_t step) {
  if (c.listenStep == step) return c.listens;
  c.listenStep = step;
  const uint64_t changes = GameObject::componentChanges();
  if (changes != c.listensSeen) {
    c.listens = ContactCallbacksOn(&c.collider->gameObject(), BodyObjectOf(c));
    c.listensSeen = changes;
  }
  return c.listens;
}

// The callbacks a pair of colliders needs someone to have: trigger or collision ones.
unsigned Wanted(bool trigger) { return trigger ? kTriggerCallbacks : kCollisionCallbacks; }

Touch MakeTouch(ColliderProxy& a, ColliderProxy& b, const btPersistentManifold* source, bool stayHeard) {
  ColliderProxy* first = a.order < b.order ? &a : &b;
  ColliderProxy* second = first == &a ? &b : &a;
  Touch t;
  t.ka = first->order;
  t.kb = second->order;
  t.a = first->collider;
  t.b = second->collider;
  t.bodyA = BodyObjectOf(*first);
  t.bodyB = BodyObjectOf(*second);
  t.trigger = first->trigger || second->trigger;
  t.stayHeard = stayHeard;
  t.source = source;
  return t;
}

glm::vec3 VelocityOf(const Collider& c) {
  Rigidbody* rb = c.attachedRigidbody();
  return rb ? rb->velocity() : glm::vec3(0.0f);
}

// Both sides' view of a solid contact, taken from the step's manifold before any callback
// can change the world. Written over sides, whose contact lists keep their storage.
void Describe(const Record& r, std::array<Collision, 2>& sides) {
  for (Collision& side : sides) {
    side.contacts.clear();
    side.impulse = glm::vec3(0.0f);
  }
  Collider* a = r.a.get();
  Collider* b = r.b.get();
  sides[0].collider = b;
  sides[1].collider = a;
  sides[0].rigidbody = b->attachedRigidbody();
  sides[1].rigidbody = a->attachedRigidbody();
  sides[0].relativeVelocity = VelocityOf(*b) - VelocityOf(*a);
  sides[1].relativeVelocity = -sides[0].relativeVelocity;
  auto* m = static_cast<const btPersistentManifold*>(r.source);
  if (!m) return;
  for (int k = 0; k < m->getNumContacts(); ++k) {
    const btManifoldPoint& pt = m->getContactPoint(k);
    ColliderProxy* p0 = ResolveCollider(m->getBody0(), pt.m_index0);
    ColliderProxy* p1 = ResolveCollider(m->getBody1(), pt.m_index1);
    if (!p0 || !p1 || pt.getDistance() >= kContactOffset) continue;
    // Bullet's normal points from body 1 toward body 0.
    glm::vec3 toA;
    if (p0->collider == a && p1->collider == b) toA = ToGlm(pt.m_normalWorldOnB);
    else if (p0->collider == b && p1->collider == a) toA = -ToGlm(pt.m_normalWorldOnB);
    else continue;
    const glm::vec3 point = ToGlm(pt.m_positionWorldOnB);
    sides[0].contacts.push_back({point, toA, pt.getDistance(), a, b});
    sides[1].contacts.push_back({point, -toA, pt.getDistance(), b, a});
    sides[0].impulse += toA * pt.getAppliedImpulse();
    sides[1].impulse -= toA * pt.getAppliedImpulse();
  }
}

void Deliver(const Record& r, Phase phase, const std::array<Collision, 2>* described) {
  Collider* a = r.a.get();
  Collider* b = r.b.get();
  if (!a || !b) return;
  // A collider that left the world during delivery hears nothing more but its exit.
  if (phase != Phase::Exit && (!a->proxy() || !b->proxy())) return;
  if (r.trigger) {
    auto send = [phase](Behaviour& x, Collider& other) {
      if (phase == Phase::Enter) x.OnTriggerEnter(other);
      else if (phase == Phase::Stay) x.OnTriggerStay(other);
      else x.OnTriggerExit(other);
    };
    ForEachContactListener(&a->gameObject(), r.bodyA.get(), [&](Behaviour& x) { send(x, *b); });
    ForEachContactListener(&b->gameObject(), r.bodyB.get(), [&](Behaviour& x) { send(x, *a); });
    return;
  }
  // Without a description (exits): the colliders and bodies only, no contact list to copy.
  std::array<Collision, 2> bare;
  if (!described) {
    bare[0].collider = b;
    bare[1].collider = a;
    bare[0].rigidbody = b->proxy() ? b->attachedRigidbody() : nullptr;
    bare[1].rigidbody = a->proxy() ? a->attachedRigidbody() : nullptr;
  }
  const std::array<Collision, 2>& sides = described ? *described : bare;
  auto send = [phase](Behaviour& x, const Collision& c) {
    if (phase == Phase::Enter) x.OnCollisionEnter(c);
    else x.OnCollisionExit(c);
  };
  ForEachContactListener(&a->gameObject(), r.bodyA.get(), [&](Behaviour& x) { send(x, sides[0]); });
  ForEachContactListener(&b->gameObject(), r.bodyB.get(), [&](Behaviour& x) { send(x, sides[1]); });
}

void DeliverExits(std::vector<Record>& exits) {
  for (const Record& r : exits) Deliver(r, Phase::Exit, nullptr);
}

// Lists a touching pair of colliders when their layers meet and either side hears it.
void Note(WorldState& s, uint64_t step, ColliderProxy* a, ColliderProxy* b, const btPersistentManifold* source,
          std::vector<Touch>& current) {
  if (!a || !b || a == b || !s.matrix.Collides(a->layer, b->layer)) return;
  const unsigned heard = Listens(*a, step) | Listens(*b, step);
  if (!(heard & Wanted(a->trigger || b->trigger))) return;
  current.push_back(MakeTouch(*a, *b, source, heard & kTriggerStayCallback));
}

// Runs on the buffers taken out of the world state, so that a step reported from inside a
// callback gets empty ones of its own.
void Report(WorldState& s, ContactBuffers& buffers) {
  std::vector<Touch>& current = buffers.current;
  const uint64_t step = ++s.steps;
  const int manifolds = s.dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = s.dispatcher.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0 || !PairListens(m->getBody0(), m->getBody1(), step)) continue;
    ColliderProxy* lastA = nullptr;
    ColliderProxy* lastB = nullptr;
    for (int k = 0; k < points; ++k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      if (pt.getDistance() >= kContactOffset) continue;
      ColliderProxy* a = ResolveCollider(m->getBody0(), pt.m_index0);
      ColliderProxy* b = ResolveCollider(m->getBody1(), pt.m_index1);
      if (!a || !b || a == b || (a == lastA && b == lastB)) continue;
      lastA = a;
      lastB = b;
      Note(s, step, a, b, m, current);
    }
  }
  for (const LayeredDispatcher::BoxTouch& t : s.dispatcher.boxTriggerTouches)
    Note(s, step, ResolveCollider(t.object0, t.box0), ResolveCollider(t.object1, t.box1), nullptr, current);
  std::vector<Record>& enters = buffers.enters;
  std::vector<Record>& stays = buffers.stays;
  std::vector<Record>& exits = buffers.exits;
  s.contacts.Update(current, enters, stays, exits);
  if (Engine::Current().tearingDown()) return;

  std::vector<std::array<Collision, 2>>& described = buffers.described;
  if (described.size() < enters.size()) described.resize(enters.size());
  for (size_t i = 0; i < enters.size(); ++i)
    if (!enters[i].trigger) Describe(enters[i], described[i]);

  DeliverExits(exits);
  for (size_t i = 0; i < enters.size(); ++i) Deliver(enters[i], Phase::Enter, enters[i].trigger ? nullptr : &described[i]);
  for (const Record& r : stays) Deliver(r, Phase::Stay, nullptr);
  // Colliders switched off by the callbacks above end their contacts now; a few rounds at most.
  for (int round = 0; round < 4; ++round) {
    std::vector<Record> late = s.contacts.TakeAllPending();
    if (late.empty()) break;
    DeliverExits(late);
  }
}

}  // namespace

unsigned ObjectListens(const btCollisionObject* o, uint64_t step) {
  if (o->getUserIndex() == kColliderOwner) return Listens(*static_cast<ColliderProxy*>(o->getUserPointer()), step);
  unsigned callbacks = 0;
  for (ColliderProxy* p : static_cast<BodyProxy*>(o->getUserPointer())->parts) callbacks |= Listens(*p, step);
  return callbacks;
}

bool PairListens(const btCollisionObject* o0, const btCollisionObject* o1, uint64_t step) {
  const bool trigger = !o0->hasContactResponse() || !o1->hasContactResponse();
  return (ObjectListens(o0, step) | ObjectListens(o1, step)) & Wanted(trigger);
}

void ReportContacts(WorldState& s) {
  ContactBuffers buffers = std::move(s.contactBuffers);
  buffers.Clear();
  Report(s, buffers);
  buffers.Clear();  // keeps the storage, not the records' holds on objects
  s.contactBuffers = std::move(buffers);
}

void ReportExitsNow(WorldState& s, uint64_t key) {
  std::vector<Record> exits = s.contacts.TakePending(key);
  DeliverExits(exits);
}

}  // namespace engine::physics_detail
