/*
 * Builds debug buttons, debug line drawings and simple world sprites. Drawing is split in two: the
 * *Segments functions compute plain point pairs with no side effects, and the public draw
 * functions pass those to Draw, which sends them to the engine. Buttons need both the compile-time
 * flag and the game setting, while Draw checks the compile-time flag alone. The sprite functions
 * and the pointer test have no such gate and work in every build.
 */
#include "game/services/DebugFunctions.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/BuiltinMeshes.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameSettings.h"
#include "game/core/InGameUI.h"
#include "game/framework/UsefulFunctions.h"

namespace game {

bool DebugFunctions::IsDebugBuild() {
  // Decided at compile time, so without the debug tools the settings are not even looked up.
  if constexpr (!kBuiltWithDebugTools) return false;
  GameSettingsSO* settings = GameSettings::GameSettingsSo();
  // Missing settings count as not a debug build.
  return settings && settings->IsDebugBuild;
}

engine::GameObject* DebugFunctions::CreateDebugUIButton(std::function<void()> action, int priority,
                                                        const std::string& btnText) {
  if (!IsDebugBuild()) return nullptr;
  InGameUI* panel = engine::FindObjectOfType<InGameUI>(true);
  if (!panel) return nullptr;
  engine::GameObject* go = engine::CreateUIObject("DebugButton", &panel->transform());
  go->AddComponent<engine::Image>()->color = {1, 1, 1, 0.647f};
  go->AddComponent<engine::Button>()->onClick.Add(std::move(action));
  engine::GameObject* text = engine::CreateUIObject("Text", &go->transform());
  engine::RectTransform* textRect = engine::RectTransform::Of(*text);
  // Anchors at opposite corners with a zero size delta stretch the text over the whole button, so
  // it follows the button's size.
  textRect->SetAnchorMin({0, 0});
  textRect->SetAnchorMax({1, 1});
  textRect->SetSizeDelta({0, 0});
  auto* label = text->AddComponent<engine::Label>();
  label->text = btnText;
  label->fontSize = 36;  // fits the button's 80 units with room to spare, so long texts stay inside
  label->alignment = engine::TextAlignment::MiddleCenter;
  label->color = {0.3409f, 0.3962f, 0.3226f, 1};
  // The label lies over the button, so it must not catch the pointer itself.
  label->raycastTarget = false;
  engine::RectTransform* rect = engine::RectTransform::Of(*go);
  // Anchor and pivot both sit at the top left, so the position below is the offset of the button's
  // top left corner from the panel's.
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  // Rows are 90 apart and buttons 80 high, which leaves a gap of 10: priority 0 sits at y = -120,
  // priority 2 at -300. Two buttons with the same priority overlap.
  rect->SetAnchoredPosition({60, -120 - 90 * priority});
  rect->SetSizeDelta({225, 80});
  go->transform().SetLocalScale(glm::vec3(1));
  return go;
}

bool DebugFunctions::IsPointerOverUI() {
  return engine::PointerRouter::Get().IsPointerOverUI(engine::Input::PointerPosition());
}

std::vector<DebugFunctions::Segment> DebugFunctions::LineSegments(const glm::vec3& position, float size,
                                                                  const std::vector<glm::vec3>& points) {
  std::vector<Segment> out;
  // Written as i + 1 < size because size() - 1 would wrap around on an empty list. Fewer than two
  // points give no segments. With position (1, 0, 0) and size 2, the point (3, 0, 0) lands at (7,
  // 0, 0).
  for (size_t i = 0; i + 1 < points.size(); ++i)
    out.emplace_back(position + points[i] * size, position + points[i + 1] * size);
  return out;
}

std::vector<DebugFunctions::Segment> DebugFunctions::CircleSegments(const glm::vec3& center, float radius,
                                                                    int divisions) {
  std::vector<Segment> out;
  // Also keeps the division and the modulo below from having a zero divisor.
  if (divisions < 1) return out;
  const float step = 360.0f / static_cast<float>(divisions);
  auto at = [&](int i) {
    // The modulo maps index divisions back to 0, so the circle closes on exactly the same point
    // instead of one that differs by rounding. With 4 divisions the step is 90 degrees and the
    // points run (0, r), (-r, 0), (0, -r), (r, 0).
    float a = glm::radians(step * static_cast<float>(i % divisions));
    return center + glm::vec3(-std::sin(a) * radius, std::cos(a) * radius, 0);  // (0, r, 0) turned about z
  };
  // Inclusive bound: 4 divisions give 5 segments, the last from at(4) to at(5), which equals at(0)
  // to at(1).
  for (int i = 0; i <= divisions; ++i) out.emplace_back(at(i), at(i + 1));
  return out;
}

std::vector<DebugFunctions::Segment> DebugFunctions::ArrowSegments(const glm::vec3& from, const glm::vec3& to,
                                                                   float arrowPointSize) {
  glm::vec3 along = to - from;
  float length = glm::length(along);
  // Coinciding ends have no direction, and dividing by the length would give invalid numbers, so
  // no arrow is returned.
  if (length < 1e-6f) return {};
  glm::vec3 d = along / length;
  glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), d));
  // For a vertical arrow the cross product is zero and normalizing it gives a non-finite vector;
  // the x axis takes its place.
  if (!std::isfinite(right.x)) right = glm::vec3(1, 0, 0);  // pointing straight up or down
  // The head strokes run from the tip back by arrowPointSize and sideways by half of it. From the
  // origin to (0, 0, 5) with size 1, they end at (0.5, 0, 4) and (-0.5, 0, 4).
  return {{from, to},
          {to, to + (right * 0.5f - d) * arrowPointSize},
          {to, to + (-right * 0.5f - d) * arrowPointSize}};
}

std::vector<DebugFunctions::Segment> DebugFunctions::LaunchPathSegments(const glm::vec3& start,
                                                                        const glm::vec3& targetPos, float maxHeight) {
  constexpr int kSegments = 30;
  std::vector<Segment> out;
  // Uses the shared path calculation instead of repeating the launch formula here; the points come
  // back in world space, so they are joined without scaling or offset.
  std::vector<glm::vec3> points = UsefulFunctions::ObliquePathPoints(start, targetPos, maxHeight, kSegments);
  for (size_t i = 0; i + 1 < points.size(); ++i) out.emplace_back(points[i], points[i + 1]);
  return out;
}

void DebugFunctions::Draw(const std::vector<Segment>& segments, const glm::vec4& color, float duration) {
  // The segments are already computed by the caller at this point; only the drawing is dropped.
  if constexpr (!kBuiltWithDebugTools) return;
  for (const Segment& s : segments) engine::DebugLines::DrawLine(s.first, s.second, color, duration);
}

void DebugFunctions::DebugDrawLines(const glm::vec3& position, float size, const std::vector<glm::vec3>& points,
                                    std::optional<glm::vec4> color, float duration) {
  Draw(LineSegments(position, size, points), color.value_or(glm::vec4(0, 0, 0, 1)), duration);
}

void DebugFunctions::DebugDrawCircle(const glm::vec3& center, float radius, glm::vec4 color, int divisions,
                                     float duration) {
  Draw(CircleSegments(center, radius, divisions), color, duration);
}

void DebugFunctions::DrawPathObliqueLaunchGizmos(const engine::Transform& transform, const glm::vec3& targetPos,
                                                 float maxHeight) {
  // Passes a duration of 0, unlike DebugDrawLines and DebugDrawCircle, which default to kForever.
  Draw(LaunchPathSegments(transform.position(), targetPos, maxHeight), glm::vec4(0, 1, 0, 1), 0);
}

void DebugFunctions::DrawArrowGizmos(const glm::vec3& from, const glm::vec3& to, float arrowPointSize) {
  Draw(ArrowSegments(from, to, arrowPointSize), glm::vec4(1), 0);
}

engine::GameObject* DebugFunctions::CreateWorldSprite(const std::string& name, const glm::vec3& localScale,
                                                      const glm::vec3& localPosition, engine::Transform* parent,
                                                      const std::string& sprite, int sortingOrder,
                                                      std::optional<glm::vec4> color) {
  engine::GameObject* go = engine::GameObject::Create(name);
  // The parent is set before the local position and scale, so those are read relative to it. With
  // a null parent they act as world values.
  go->transform().SetParent(parent, false);
  go->transform().SetLocalPosition(localPosition);
  go->transform().SetLocalScale(localScale);
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::BuiltinMesh("Quad"));
  // A new material per sprite, so its colour and texture do not affect other objects, while the
  // quad mesh is shared.
  auto material = std::make_shared<engine::Material>("Unlit");
  material->SetColor(color.value_or(glm::vec4(1)));
  // An empty name leaves the texture unset, so the quad shows the plain colour.
  if (!sprite.empty()) material->SetTexture("_MainTex", engine::Texture::Find(sprite));
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterials({material});
  renderer->sortingOrder = sortingOrder;
  return go;
}

engine::GameObject* DebugFunctions::CreateUISpriteOnMouse(const std::string& name, const glm::vec3& localScale,
                                                          const std::string& sprite, int sortingOrder,
                                                          glm::vec4 color) {
  glm::vec3 at = UsefulFunctions::GetWorldPositionFromUI_Perspective(engine::Input::PointerPosition());
  // No parent is passed, so the world point can serve directly as the local position.
  return CreateWorldSprite(name, localScale, at, nullptr, sprite, sortingOrder, color);
}

}  // namespace game
