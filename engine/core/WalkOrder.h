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
// inactive, or it lies outside the loaded scenes.
bool WalkPosition(const Component& c, std::vector<int>& out);

}  // namespace engine
