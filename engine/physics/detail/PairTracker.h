#pragma once
// Internal: the touching pairs of one step against the last, for enter/stay/exit events.
// Used by the 3D world and the 2D trigger volumes alike.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine::physics_detail {

template <class C>
struct PairRecord {
  uint64_t ka = 0, kb = 0;  // creation order of a and b, ka < kb
  Ref<C> a, b;
  Ref<GameObject> bodyA, bodyB;  // the attached bodies' objects, when not the colliders' own
  bool trigger = false;
  bool stayHeard = true;  // someone on either side has a stay callback
  const void* source = nullptr;  // where this step found the touch (the world's manifold)

  bool operator<(const PairRecord& o) const { return ka != o.ka ? ka < o.ka : kb < o.kb; }
  bool SameKey(const PairRecord& o) const { return ka == o.ka && kb == o.kb; }
  bool Involves(uint64_t key) const { return ka == key || kb == key; }
};

// One step's touch as found, with plain pointers: most touches go on from the step before,
// whose record (and its handles on the objects) is kept, so handles are made only for new ones.
template <class C>
struct PairTouch {
  uint64_t ka = 0, kb = 0;
  C* a = nullptr;
  C* b = nullptr;
  GameObject* bodyA = nullptr;
  GameObject* bodyB = nullptr;
  bool trigger = false;
  bool stayHeard = true;
  const void* source = nullptr;

  bool operator<(const PairTouch& o) const { return ka != o.ka ? ka < o.ka : kb < o.kb; }
  bool SameKey(const PairTouch& o) const { return ka == o.ka && kb == o.kb; }

  PairRecord<C> ToRecord() const {
    PairRecord<C> r;
    r.ka = ka;
    r.kb = kb;
    r.a.Reset(a);
    r.b.Reset(b);
    r.bodyA.Reset(bodyA);
    r.bodyB.Reset(bodyB);
    r.trigger = trigger;
    r.stayHeard = stayHeard;
    r.source = source;
    return r;
  }
  // A touch that goes on: what may have changed since the record was made.
  void Refresh(PairRecord<C>& r) const {
    if (r.bodyA.get() != bodyA) r.bodyA.Reset(bodyA);
    if (r.bodyB.get() != bodyB) r.bodyB.Reset(bodyB);
    r.trigger = trigger;
    r.stayHeard = stayHeard;
    r.source = source;
  }
};

template <class C>
class PairTracker {
 public:
  using Record = PairRecord<C>;

  // current: this step's touches (any order; duplicates allowed; sorted here). Splits them
  // against the last step; the pending exits of dropped colliders come first among the exits.
  // Touch is a Record, or a PairTouch (a record is made only for a new touch).
  template <class Touch>
  void Update(std::vector<Touch>& current, std::vector<Record>& enters, std::vector<Record>& stays,
              std::vector<Record>& exits) {
    std::sort(current.begin(), current.end());
    current.erase(std::unique(current.begin(), current.end(),
                              [](const Touch& x, const Touch& y) { return x.SameKey(y); }),
                  current.end());
    // Copied, not swapped: the lists keep their storage from step to step.
    exits.insert(exits.end(), pending_.begin(), pending_.end());
    pending_.clear();
    next_.clear();
    auto before = [](const Record& r, const Touch& t) { return r.ka != t.ka ? r.ka < t.ka : r.kb < t.kb; };
    auto after = [](const Record& r, const Touch& t) { return r.ka != t.ka ? r.ka > t.ka : r.kb > t.kb; };
    size_t i = 0, j = 0;
    while (i < previous_.size() || j < current.size()) {
      if (j == current.size() || (i < previous_.size() && before(previous_[i], current[j]))) {
        exits.push_back(std::move(previous_[i++]));
      } else if (i == previous_.size() || after(previous_[i], current[j])) {
        next_.push_back(MakeRecord(current[j++]));
        enters.push_back(next_.back());
      } else {
        Record& kept = next_.emplace_back(std::move(previous_[i++]));
        Keep(current[j++], kept);
        // Solid contacts have no stay event.
        if (kept.trigger && kept.stayHeard) stays.push_back(kept);
      }
    }
    previous_.swap(next_);
  }

  // A collider left the world: its pairs end, and say so at the next delivery.
  // One pass in place, both lists in order (a stable partition would take a buffer each time).
  void Drop(uint64_t key) {
    auto kept = previous_.begin();
    for (auto it = previous_.begin(); it != previous_.end(); ++it) {
      if (it->Involves(key)) {
        pending_.push_back(std::move(*it));
      } else {
        if (kept != it) *kept = std::move(*it);
        ++kept;
      }
    }
    previous_.erase(kept, previous_.end());
  }

  // The pending exits of one collider, taken out now (it is about to be destroyed).
  std::vector<Record> TakePending(uint64_t key) {
    std::vector<Record> out;
    auto it = std::stable_partition(pending_.begin(), pending_.end(),
                                    [key](const Record& r) { return !r.Involves(key); });
    out.assign(it, pending_.end());
    pending_.erase(it, pending_.end());
    return out;
  }
  // Exits recorded since the last Update (drops during delivery).
  std::vector<Record> TakeAllPending() {
    std::vector<Record> out(pending_.begin(), pending_.end());  // no allocation when none
    pending_.clear();
    return out;
  }

  bool Touching(uint64_t ka, uint64_t kb) const {
    if (ka > kb) std::swap(ka, kb);
    for (const Record& r : previous_)
      if (r.ka == ka && r.kb == kb) return true;
    return false;
  }

 private:
  static Record MakeRecord(const Record& r) { return r; }
  static Record MakeRecord(const PairTouch<C>& t) { return t.ToRecord(); }
  static void Keep(const Record& r, Record& kept) { kept = r; }
  static void Keep(const PairTouch<C>& t, Record& kept) { t.Refresh(kept); }

  std::vector<Record> previous_;
  std::vector<Record> pending_;
  std::vector<Record> next_;  // scratch of Update, kept for its storage
};

// Calls f(behaviour) for every behaviour on the collider's object and on its body's object,
// enabled or not, while those objects are active. Safe against components added meanwhile.
template <class F>
void ForEachContactListener(GameObject* own, GameObject* bodyObject, F&& f) {
  for (GameObject* go : {own, bodyObject}) {
    if (!go || !go->activeInHierarchy() || (go == bodyObject && go == own)) continue;
    const auto& list = go->components();
    for (size_t i = 0; i < list.size(); ++i) {
      auto* b = ComponentCast<Behaviour>(list[i].get());
      if (b && !b->destroyPending()) f(*b);
      if (!go->activeInHierarchy()) break;
    }
  }
}

// The contact callbacks (ContactCallback bits) that the behaviours on own and on its body's
// object have: which contacts of a collider there anyone would hear.
inline unsigned ContactCallbacksOn(const GameObject* own, const GameObject* bodyObject) {
  unsigned callbacks = 0;
  for (const GameObject* go : {own, bodyObject}) {
    if (!go) continue;
    for (const auto& c : go->components()) callbacks |= c->contactCallbacks();
  }
  return callbacks;
}

}  // namespace engine::physics_detail
