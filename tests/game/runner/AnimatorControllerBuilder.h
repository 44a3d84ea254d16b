#pragma once
// A state machine built in code, for the hand and camera controller tests.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/anim/AnimatorController.h"

namespace runner_testing {

inline std::unique_ptr<engine::AnimatorController> MakeController(
    std::initializer_list<std::pair<const char*, engine::AnimatorParameterType>> parameters,
    std::initializer_list<const char*> states) {
  auto c = std::make_unique<engine::AnimatorController>();
  for (auto [name, type] : parameters) {
    engine::AnimatorParameter p;
    p.name = name;
    p.type = type;
    c->parameters.push_back(p);
  }
  for (const char* name : states) {
    engine::AnimatorState s;
    s.name = name;
    c->states.push_back(s);
  }
  c->OnValidate();
  return c;
}

}  // namespace runner_testing
