#pragma once
// ComponentIndex: the engine's live components by concrete type. A look-up for a type with
// few live components (a manager, the player's stack) checks those few instead of walking
// every object of every scene, which is what made each money bundle's Awake cost as much as
// a scene's worth of objects.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/ComponentCast.h"

namespace engine {

class Component;
class Scene;

class ComponentIndex {
 public:
  // Look-ups with more candidates than this walk the scenes instead.
  static constexpr size_t kFew = 8;

  ComponentIndex();
  ComponentIndex(const ComponentIndex&) = delete;
  ComponentIndex& operator=(const ComponentIndex&) = delete;

  // Attached components come in here and leave when they are deleted.
  void Add(Component& c);
  void Remove(Component& c);

  // Every live component that is a T, into out (kFew long); false, with out unspecified,
  // when there are more than kFew.
  template <class T>
  bool CollectFew(Component** out, size_t& count) const;

  // Keeps of candidates those a walk of scenes (loaded scenes in order, their roots, depth
  // first, each object's components in order; inactive objects and what is under them
  // skipped unless includeInactive) would meet, in the order it meets them.
  static void KeepInSceneOrder(Component** candidates, size_t& count, const std::vector<Scene*>& scenes,
                               bool includeInactive);

 private:
  struct Kind {
    const std::type_info* type;
    std::vector<Component*> members;
  };
  // Which kinds are a T, remembered per T as the kinds come in.
  struct CastableKinds {
    size_t seen = 0;              // kinds_[0, seen) are decided or pending
    std::vector<size_t> kinds;    // those that are a T
    std::vector<size_t> pending;  // those with no member yet to ask
  };
  // A small number per T asked about, the same in every index.
  static size_t NextAskedType();
  template <class T>
  static size_t AskedType() {
    static const size_t id = NextAskedType();
    return id;
  }

  std::vector<Kind> kinds_;
  std::unordered_map<const std::type_info*, size_t> kindOf_;
  mutable std::vector<CastableKinds> castable_;  // by AskedType
};

template <class T>
bool ComponentIndex::CollectFew(Component** out, size_t& count) const {
  const size_t asked = AskedType<T>();
  if (asked >= castable_.size()) castable_.resize(asked + 1);
  CastableKinds& castable = castable_[asked];
  for (; castable.seen < kinds_.size(); ++castable.seen) castable.pending.push_back(castable.seen);
  // A kind is asked through one of its members; one with none has none to find either.
  for (size_t i = 0; i < castable.pending.size();) {
    const Kind& kind = kinds_[castable.pending[i]];
    if (kind.members.empty()) {
      ++i;
      continue;
    }
    if (ComponentCast<T>(kind.members.front())) castable.kinds.push_back(castable.pending[i]);
    castable.pending[i] = castable.pending.back();
    castable.pending.pop_back();
  }
  count = 0;
  for (size_t k : castable.kinds) {
    const std::vector<Component*>& members = kinds_[k].members;
    if (count + members.size() > kFew) return false;
    for (Component* c : members) out[count++] = c;
  }
  return true;
}

}  // namespace engine
