#pragma once
// DebugLines: lines drawn over the scene for a while (aim rays, paths, trigger shapes).
// A duration of 0 draws the line for one frame.
#include <glm/glm.hpp>

namespace engine {

class DebugLines {
 public:
  static void DrawLine(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color = glm::vec4(1.0f),
                       float duration = 0.0f);
  static void DrawRay(const glm::vec3& origin, const glm::vec3& direction, const glm::vec4& color = glm::vec4(1.0f),
                      float duration = 0.0f);
};

}  // namespace engine
