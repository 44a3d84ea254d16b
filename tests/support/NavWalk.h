#pragma once
// Walking a navigation agent to its goal round an obstacle, watching every frame.
#include <glm/glm.hpp>

namespace engine {
class NavMeshAgent;
}

namespace testing_support {

struct NavWalk {
  double seconds = 0;  // until within reach of the goal, or the limit
  float widest = 0;    // the largest |x| on the way
};

// Steps frames of 1/60 s until the agent is within reach of goal or limit seconds pass.
// Fails the test, and stops, where the agent stands inside the rectangle |x| < noGo.x,
// |z| < noGo.y or goes faster than its speed.
NavWalk WalkRound(engine::NavMeshAgent& agent, const glm::vec3& goal, const glm::vec2& noGo, float reach = 0.3f,
                  double limit = 20);

}  // namespace testing_support
