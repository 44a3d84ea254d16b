#pragma once
// The order in which look-ups over the loaded scenes meet components (FindObjectsOfType,
// the main camera, the canvases that take pointers): scene by scene in load order, each
// scene's roots in order, an object's components before its children. Look-ups that keep
// a short list of candidates use it to give the answer a walk over every object would.
#include <vector>

namespace engine {

class Component;

// Fills out with where the walk meets c. Positions compare as vectors: the smaller one is met
// first. False when the walk never gets there: c is on no object, its object or a parent is
// inactive (unless the walk includes inactive objects), or it lies outside the loaded scenes.
bool WalkPosition(const Component& c, std::vector<int>& out, bool includeInactive = false);

// Of the candidates, the component the walk meets first, or null. pick gives the component
// that stands for a candidate, or null to leave it out.
template <class C, class Pick>
Component* FirstInWalk(const std::vector<C*>& candidates, Pick&& pick, bool includeInactive = false) {
  static std::vector<int> foundAt, at;  // kept storage: some look every frame
  Component* found = nullptr;
  for (C* candidate : candidates) {
    Component* c = pick(candidate);
    if (!c || c == found || !WalkPosition(*c, at, includeInactive)) continue;
    if (!found || at < foundAt) {
      found = c;
      foundAt.swap(at);
    }
  }
  return found;
}

// The live objects of a type, kept by its constructors and destructor, for look-ups that
// would otherwise walk every object. Never freed: it outlives every member.
template <class T>
std::vector<T*>& LiveList() {
  static auto* all = new std::vector<T*>();
  return *all;
}

}  // namespace engine
