/*
 * Drives the current engine frame by frame and checks the agent's position and speed after each
 * one.
 */
#include "tests/support/NavWalk.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"

namespace testing_support {

NavWalk WalkRound(engine::NavMeshAgent& agent, const glm::vec3& goal, const glm::vec2& noGo, float reach, double limit) {
  NavWalk walk;
  // Distance is in 3D, so a height difference counts towards reach. The limit ends a walk that
  // never arrives: 20 s is about 1200 frames.
  while (walk.seconds < limit && glm::distance(agent.transform().position(), goal) > reach) {
    engine::Engine::Current().StepFrame();
    walk.seconds += 1.0 / 60.0;
    const glm::vec3 p = agent.transform().position();
    walk.widest = std::max(walk.widest, std::abs(p.x));
    // Both axes must be inside: with noGo (2, 1), x = 1.5 and z = 3 passes.
    if (std::abs(p.x) < noGo.x && std::abs(p.z) < noGo.y) {
      ADD_FAILURE() << "walked into the obstacle at " << p.x << ", " << p.z;
      return walk;
    }
    if (glm::length(agent.velocity()) > agent.speed + 0.01f) {
      ADD_FAILURE() << "went at " << glm::length(agent.velocity()) << " m/s, faster than " << agent.speed;
      return walk;
    }
  }
  return walk;
}

}  // namespace testing_support
