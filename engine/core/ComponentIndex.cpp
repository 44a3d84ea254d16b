/*
 * Groups live components by concrete type and puts a short list of them into the order a walk of
 * the scenes would meet them. Add and Remove keep one array per concrete type, and each component
 * carries its own position in it, so neither has to search. KeepInSceneOrder drops the candidates
 * a walk would not reach, then sorts the rest by comparing them in pairs through their parent
 * chains.
 */
#include "engine/core/ComponentIndex.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

const GameObject* Up(const GameObject* go) {
  const Transform* parent = go->transform().parent();
  return parent ? &parent->gameObject() : nullptr;
}

int Depth(const GameObject* go) {
  int depth = 0;
  for (const GameObject* up = Up(go); up; up = Up(up)) ++depth;
  return depth;
}

size_t ChildIndex(const GameObject& parent, const GameObject* child) {
  const std::vector<Transform*>& children = parent.transform().children();
  return static_cast<size_t>(std::find(children.begin(), children.end(), &child->transform()) - children.begin());
}

size_t ComponentIndexOn(const Component* c) {
  const auto& list = c->gameObject().components();
  return static_cast<size_t>(
      std::find_if(list.begin(), list.end(), [c](const auto& owned) { return owned.get() == c; }) - list.begin());
}

// (scene, root) of a root object; past the end when no loaded scene lists it.
std::pair<size_t, size_t> RootRank(const GameObject* root, const std::vector<Scene*>& scenes) {
  for (size_t s = 0; s < scenes.size(); ++s) {
    // The cast turns a negative index into a huge one, so the one comparison below rejects
    // whatever lies outside the list.
    const size_t at = static_cast<size_t>(scenes[s]->RootIndex(root));
    if (at < scenes[s]->roots().size()) return {s, at};
  }
  return {scenes.size(), 0};
}

// Climbs from the component's object to its root, testing activity at each level. Even with
// includeInactive, a root that no loaded scene lists makes the component unreachable.
bool Reachable(const Component* c, const std::vector<Scene*>& scenes, bool includeInactive) {
  const GameObject* root = &c->gameObject();
  for (;;) {
    if (!includeInactive && !root->activeInHierarchy()) return false;
    const GameObject* up = Up(root);
    if (!up) break;
    root = up;
  }
  return RootRank(root, scenes).first < scenes.size();
}

// Whether a walk meets a before b.
bool Before(const Component* a, const Component* b, const std::vector<Scene*>& scenes) {
  const GameObject* x = &a->gameObject();
  const GameObject* y = &b->gameObject();
  if (x == y) return ComponentIndexOn(a) < ComponentIndexOn(b);
  // Bring both to the same depth first: from depths 3 and 1, x climbs two levels and y stays.
  int dx = Depth(x), dy = Depth(y);
  for (; dx > dy; --dx) x = Up(x);
  for (; dy > dx; --dy) y = Up(y);
  if (x == y) return x == &a->gameObject();  // an object comes before what is under it
  // Equal depths make both chains end together, so this stops at two siblings or at two roots,
  // whose parents are both null.
  while (Up(x) != Up(y)) {
    x = Up(x);
    y = Up(y);
  }
  if (const GameObject* parent = Up(x)) return ChildIndex(*parent, x) < ChildIndex(*parent, y);
  return RootRank(x, scenes) < RootRank(y, scenes);
}

}  // namespace

ComponentIndex::ComponentIndex() = default;

size_t ComponentIndex::NextAskedType() {
  static std::atomic<size_t> next{0};
  return next++;
}

void ComponentIndex::Add(Component& c) {
  const std::type_info* type = &typeid(c);
  auto [it, added] = kindOf_.emplace(type, kinds_.size());
  // A known type keeps its number and a new one gets the index of the entry pushed here. Kinds are
  // not erased when they empty, since kindOf_ and the components hold their indices.
  if (added) kinds_.push_back(Kind{type, {}});
  std::vector<Component*>& members = kinds_[it->second].members;
  c.index_ = this;
  c.indexKind_ = it->second;
  c.indexSlot_ = members.size();
  members.push_back(&c);
}

// Fills the gap with the last member: removing A from [A, B, C] leaves [C, B] with C at slot 0.
// Members therefore have no meaningful order. The component must have been added before.
void ComponentIndex::Remove(Component& c) {
  std::vector<Component*>& members = kinds_[c.indexKind_].members;
  Component* last = members.back();
  members[c.indexSlot_] = last;
  last->indexSlot_ = c.indexSlot_;
  members.pop_back();
  c.index_ = nullptr;
}

void ComponentIndex::KeepInSceneOrder(Component** candidates, size_t& count, const std::vector<Scene*>& scenes,
                                      bool includeInactive) {
  size_t kept = 0;
  // Filters in place: kept never passes i, so no unread candidate is overwritten.
  for (size_t i = 0; i < count; ++i)
    if (Reachable(candidates[i], scenes, includeInactive)) candidates[kept++] = candidates[i];
  count = kept;
  // Insertion sort: there are at most kFew.
  for (size_t i = 1; i < count; ++i)
    for (size_t j = i; j > 0 && Before(candidates[j], candidates[j - 1], scenes); --j)
      std::swap(candidates[j], candidates[j - 1]);
}

}  // namespace engine
