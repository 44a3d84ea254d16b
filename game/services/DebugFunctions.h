#pragma once
// DebugFunctions: development helpers: on-screen debug buttons and debug drawing (lines,
// circles, arrows, launch paths) that exist only in a Debug build (-DCMAKE_BUILD_TYPE=Debug)
// with the settings' IsDebugBuild on; in other builds they make and draw nothing. Nothing in
// the game calls them; they are there to be called while developing.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class DebugFunctions {
 public:
  // Whether this build was compiled with the debug tools.
#ifdef CITYSIEGE_DEBUG_TOOLS
  static constexpr bool kBuiltWithDebugTools = true;
#else
  static constexpr bool kBuiltWithDebugTools = false;
#endif
  static constexpr float kForever = 3.402823466e38f;
  using Segment = std::pair<glm::vec3, glm::vec3>;

  // Built with the debug tools and IsDebugBuild set in the game settings.
  static bool IsDebugBuild();

  // A button under the scene's InGameUI, at the top left, priority rows of 90 units down;
  // null (and nothing made) outside debug builds or without an InGameUI.
  static engine::GameObject* CreateDebugUIButton(std::function<void()> action, int priority = 0,
                                                 const std::string& btnText = "Debug Button");
  // The pointer is over a UI graphic that catches pointers.
  static bool IsPointerOverUI();

  // Lines between consecutive points, each scaled by size and moved by position; black
  // when no colour is given.
  static void DebugDrawLines(const glm::vec3& position, float size, const std::vector<glm::vec3>& points,
                             std::optional<glm::vec4> color = std::nullopt, float duration = kForever);
  // divisions + 1 segments around center in the x-y plane (the last repeats the first).
  static void DebugDrawCircle(const glm::vec3& center, float radius, glm::vec4 color, int divisions,
                              float duration = kForever);
  // The launch path that UsefulFunctions::ObliqueLaunch gives a body at transform, in green.
  static void DrawPathObliqueLaunchGizmos(const engine::Transform& transform, const glm::vec3& targetPos,
                                          float maxHeight);
  // A ray from from to to with a two-stroke head at to.
  static void DrawArrowGizmos(const glm::vec3& from, const glm::vec3& to, float arrowPointSize);

  // The geometry the drawing routines draw, in every build (tests read it).
  static std::vector<Segment> LineSegments(const glm::vec3& position, float size, const std::vector<glm::vec3>& points);
  static std::vector<Segment> CircleSegments(const glm::vec3& center, float radius, int divisions);
  static std::vector<Segment> ArrowSegments(const glm::vec3& from, const glm::vec3& to, float arrowPointSize);
  static std::vector<Segment> LaunchPathSegments(const glm::vec3& start, const glm::vec3& targetPos, float maxHeight);

  // A quad showing sprite (a texture path; empty: plain colour) named name under parent,
  // local placement kept; white when no colour is given.
  static engine::GameObject* CreateWorldSprite(const std::string& name, const glm::vec3& localScale,
                                               const glm::vec3& localPosition, engine::Transform* parent = nullptr,
                                               const std::string& sprite = "", int sortingOrder = 0,
                                               std::optional<glm::vec4> color = std::nullopt);
  // A world sprite at the world point under the pointer.
  static engine::GameObject* CreateUISpriteOnMouse(const std::string& name, const glm::vec3& localScale,
                                                   const std::string& sprite, int sortingOrder, glm::vec4 color);

 private:
  static void Draw(const std::vector<Segment>& segments, const glm::vec4& color, float duration);
};

}  // namespace game
