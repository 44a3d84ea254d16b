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

template <class C>
class PairTracker {
 public:
  using Record = PairRecord<C>;

  // current: this step's touches (any order; duplicates allowed). Splits them against the
  // last step; the pending exits of dropped colliders come first among the exits.
  void Update(std::vector<Record>& current, std::vector<Record>& enters, std::vector<Record>& stays,
              std::vector<Record>& exits) {
    std::sort(current.begin(), current.end());
    current.erase(std::unique(current.begin(), current.end(),
                              [](const Record& x, const Record& y) { return x.SameKey(y); }),
                  current.end());
    // Copied, not swapped: both lists keep their storage from step to step.
    exits.insert(exits.end(), pending_.begin(), pending_.end());
    pending_.clear();
    size_t i = 0, j = 0;
    while (i < previous_.size() || j < current.size()) {
      if (j == current.size() || (i < previous_.size() && previous_[i] < current[j])) {
        exits.push_back(previous_[i++]);
      } else if (i == previous_.size() || current[j] < previous_[i]) {
        enters.push_back(current[j++]);
      } else {
        // Solid contacts have no stay event.
        if (current[j].trigger && current[j].stayHeard) stays.push_back(current[j]);
        ++i, ++j;
      }
    }
    previous_.swap(current);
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
  std::vector<Record> previous_;
  std::vector<Record> pending_;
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
