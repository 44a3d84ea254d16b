/*
 * Finds overlapping pairs of 2D colliders with at least one trigger and tells the behaviours on
 * both objects when an overlap begins or ends. Step tests the pairs, lets the PairTracker sort
 * them into enters, stays and exits, and delivers exits before enters. Add and Remove keep the
 * collider list and the registered flags in agreement; Destroyed delivers the exits still pending
 * for one collider.
 */
#include "engine/physics/Physics2DWorld.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/detail/PairTracker.h"

namespace engine {

using Record = physics_detail::PairRecord<Collider2D>;

struct Physics2DWorld::State {
  std::vector<Collider2D*> colliders;
  CollisionMatrix matrix = CollisionMatrix::FromContent();
  physics_detail::PairTracker<Collider2D> pairs;
};

namespace {

void Deliver(const Record& r, bool enter) {
  Collider2D* a = r.a.get();
  Collider2D* b = r.b.get();
  // An earlier listener may have destroyed either collider.
  if (!a || !b) return;
  // An enter needs both colliders still registered; an exit is sent even after removal.
  if (enter && (!a->registered() || !b->registered())) return;
  auto send = [enter](Behaviour& x, Collider2D& other) {
    if (enter) x.OnTriggerEnter2D(other);
    else x.OnTriggerExit2D(other);
  };
  physics_detail::ForEachContactListener(&a->gameObject(), nullptr, [&](Behaviour& x) { send(x, *b); });
  physics_detail::ForEachContactListener(&b->gameObject(), nullptr, [&](Behaviour& x) { send(x, *a); });
}

}  // namespace

Physics2DWorld::Physics2DWorld() : state_(std::make_unique<State>()) {}

Physics2DWorld::~Physics2DWorld() {
  // Clears the flag on colliders that may outlive this world.
  for (Collider2D* c : state_->colliders) c->SetRegistered(false);
}

Physics2DWorld& Physics2DWorld::Get() { return Engine::Current().GetSubsystem<Physics2DWorld>(); }

Physics2DWorld* Physics2DWorld::Find() {
  Engine* e = Engine::TryCurrent();
  return e ? e->FindSubsystem<Physics2DWorld>() : nullptr;
}

void Physics2DWorld::Step() {
  State& s = *state_;
  const size_t n = s.colliders.size();
  std::vector<Collider2D::Area> areas(n);
  // Areas are worked out once per collider, not once per pair: 10 colliders make 45 pairs.
  for (size_t i = 0; i < n; ++i) areas[i] = s.colliders[i]->area();
  std::vector<Record> current;
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) {
      Collider2D* a = s.colliders[i];
      Collider2D* b = s.colliders[j];
      if (!a->isTrigger() && !b->isTrigger()) continue;
      if (&a->gameObject() == &b->gameObject()) continue;
      if (!s.matrix.Collides(a->gameObject().layer(), b->gameObject().layer())) continue;
      if (!Collider2D::Overlaps(areas[i], areas[j])) continue;
      // The lower id goes first, so a pair has the same keys whatever the list order. The swap
      // must follow the overlap test, which indexes areas by i and j.
      if (a->instanceId() > b->instanceId()) std::swap(a, b);
      Record r;
      r.ka = a->instanceId();
      r.kb = b->instanceId();
      r.a.Reset(a);
      r.b.Reset(b);
      r.trigger = true;
      current.push_back(std::move(r));
    }
  }
  std::vector<Record> enters, stays, exits;
  s.pairs.Update(current, enters, stays, exits);
  // The tracker is updated even during teardown, but no events go out.
  if (Engine::Current().tearingDown()) return;
  for (const Record& r : exits) Deliver(r, false);
  for (const Record& r : enters) Deliver(r, true);
  // Listeners can cause more exits while they run; four rounds bound the work if each round keeps
  // adding others.
  for (int round = 0; round < 4; ++round) {
    std::vector<Record> late = s.pairs.TakeAllPending();
    if (late.empty()) break;
    for (const Record& r : late) Deliver(r, false);
  }
}

void Physics2DWorld::Add(Collider2D& c) {
  if (c.registered()) return;
  state_->colliders.push_back(&c);
  c.SetRegistered(true);
}

void Physics2DWorld::Remove(Collider2D& c) {
  if (!c.registered()) return;
  auto& list = state_->colliders;
  list.erase(std::remove(list.begin(), list.end(), &c), list.end());
  c.SetRegistered(false);
  state_->pairs.Drop(c.instanceId());
}

void Physics2DWorld::Destroyed(Collider2D& c) {
  if (Engine::Current().tearingDown()) return;
  for (const Record& r : state_->pairs.TakePending(c.instanceId())) Deliver(r, false);
}

}  // namespace engine
