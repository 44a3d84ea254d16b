#pragma once
// CanvasMesher: turns the UI canvases into coloured, textured triangles and a list of
// draws (one per run of the same texture, material and clip): images (whole or filled),
// raw images and labels, in hierarchy order, with canvas-group opacity and the clipping of
// rect masks. Screen-space canvases come out in screen pixels (origin bottom-left),
// world-space ones in world units. Needs no GL, so tests can read what would be drawn.
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Camera;
class Canvas;
class GameObject;
class Graphic;
class Texture;
class UIMaterial;

struct UiVertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 color;
};

struct UiDraw {
  Texture* texture = nullptr;            // null: plain colour
  const UIMaterial* material = nullptr;  // null: the plain "UI" shader
  bool clipped = false;
  glm::vec4 clip{0.0f};  // x, y, width, height in screen pixels
  uint32_t firstVertex = 0;
  uint32_t vertexCount = 0;
};

struct CanvasDrawList {
  const Canvas* canvas = nullptr;
  bool worldSpace = false;
  const Camera* camera = nullptr;  // world space: the camera it is seen through
  std::vector<UiVertex> vertices;  // triangles
  std::vector<UiDraw> draws;
};

class CanvasMesher {
 public:
  // Every active root canvas, lowest sortingOrder first, as the UI router last placed it
  // (drawing moves nothing). camera: what world-space canvases without a camera of their own
  // are seen through (may be null).
  static std::vector<CanvasDrawList> Build(const Camera* camera);
  static void BuildCanvas(const Canvas& canvas, const Camera* camera, CanvasDrawList& out);

 private:
  struct Context;
  static void Walk(const GameObject& go, Context& c);
  static void AddGraphic(const Graphic& g, Context& c);
};

}  // namespace engine
