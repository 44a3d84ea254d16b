/*
 * Maps the controller's authored fields to data keys and then turns the names in them into hashes
 * and vector indices. The Reflect functions do the first part; OnValidate does the second and
 * leaves only transitions whose names all resolve. FindState and FindParameter compare against the
 * hashes that OnValidate writes, so they find nothing useful before it has run.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"

namespace engine {

void AnimatorParameter::Reflect(Reflector& r) {
  r("name", name);
  r("type", type);
  r("defaultFloat", defaultFloat);
  r("defaultInt", defaultInt);
  r("defaultBool", defaultBool);
}

void AnimatorState::Reflect(Reflector& r) {
  r("name", name);
  r("speed", speed);
  r("speedParameter", speedParameter);
  r("clip", clip);
}

void AnimatorCondition::Reflect(Reflector& r) {
  r("parameter", parameter);
  r("mode", mode);
  r("threshold", threshold);
}

void AnimatorTransition::Reflect(Reflector& r) {
  r("from", from);
  r("to", to);
  r("duration", duration);
  r("hasExitTime", hasExitTime);
  r("exitTime", exitTime);
  r("canTransitionToSelf", canTransitionToSelf);
  r("conditions", conditions);
}

void AnimatorController::Reflect(Reflector& r) {
  r("parameters", parameters);
  r("defaultState", defaultState);
  r("states", states);
  r("transitions", transitions);
}

int AnimatorController::FindState(int nameHash) const {
  // A linear scan in which the first match wins, so of two entries with the same name the later
  // one is never returned.
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].nameHash == nameHash) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(int nameHash) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].nameHash == nameHash) return static_cast<int>(i);
  return -1;
}

void AnimatorController::OnValidate() {
  const std::string where = (path().empty() ? std::string("AnimatorController") : path()) + ": ";
  // Parameters are hashed before the states because the speedParameter lookup below searches these
  // hashes.
  for (AnimatorParameter& p : parameters) p.nameHash = Animator::StringToHash(p.name);
  for (AnimatorState& s : states) {
    s.nameHash = Animator::StringToHash(s.name);
    s.clip.Prepare();
    // Reset first, so that a second run cannot keep an index from an earlier one; -1 also remains
    // after the error below.
    s.speedParameterIndex = -1;
    if (s.speedParameter.empty()) continue;
    int p = FindParameter(Animator::StringToHash(s.speedParameter));
    if (p < 0 || parameters[static_cast<size_t>(p)].type != AnimatorParameterType::Float) {
      Log::Error(where + "state \"" + s.name + "\": speedParameter \"" + s.speedParameter +
                 "\" is not a float parameter");
      continue;
    }
    s.speedParameterIndex = p;
  }

  // Stays 0 even when there are no states, so check that states is not empty before indexing with
  // it.
  defaultStateIndex_ = 0;
  if (!defaultState.empty()) {
    int d = FindState(Animator::StringToHash(defaultState));
    if (d < 0)
      Log::Error(where + "defaultState \"" + defaultState + "\" is not a state; using the first one");
    else
      defaultStateIndex_ = d;
  }

  std::vector<AnimatorTransition> kept;
  for (AnimatorTransition& t : transitions) {
    const std::string label = "transition \"" + t.from + "\" -> \"" + t.to + "\"";
    // -1 means both "Any" and a failed lookup, which is why the check below also compares the
    // name.
    t.fromIndex = t.from == "Any" ? -1 : FindState(Animator::StringToHash(t.from));
    t.toIndex = FindState(Animator::StringToHash(t.to));
    if ((t.from != "Any" && t.fromIndex < 0) || t.toIndex < 0) {
      Log::Error(where + label + " names an unknown state; dropped");
      continue;
    }
    // The loop goes on after a failure so that every unknown parameter is reported. One bad
    // condition drops the whole transition, since without it the transition would fire more
    // readily.
    bool ok = true;
    for (AnimatorCondition& c : t.conditions) {
      c.parameterIndex = FindParameter(Animator::StringToHash(c.parameter));
      if (c.parameterIndex < 0) {
        Log::Error(where + label + ": unknown parameter \"" + c.parameter + "\"; dropped");
        ok = false;
      }
    }
    if (ok) kept.push_back(std::move(t));
  }
  transitions = std::move(kept);
}

}  // namespace engine
