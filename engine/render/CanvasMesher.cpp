/*
 * Turns the enabled root canvases into lists of coloured, textured triangles, one list per canvas,
 * ordered by sorting order. Each canvas is walked depth first; its images, raw images and labels
 * become quads or fans in one vertex array, and neighbouring triangles that can share texture,
 * material and clip are merged into one draw. The clip rectangle travels in the Context, narrowed
 * by masks on the way down and restored on the way up. Labels share glyph atlases, so a pass
 * during which one restarted is meshed again.
 */
#include "engine/render/CanvasMesher.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Null when the graphic keeps the plain UI shader and sets nothing.
const UIMaterial* OwnMaterial(const UIMaterial& m) {
  // The pointer ends up in the draw list, so a list is usable only while the graphic it came from
  // lives.
  return m.shader.empty() && m.properties().empty() ? nullptr : &m;
}

constexpr float kPi = 3.14159265358979f;

// A point of a rectangle from its corners (bottom-left, top-left, top-right, bottom-right).
struct Frame {
  glm::vec3 origin, u, v;  // corner 0, and the full width and height edges
  // The top-right corner is never read: it is taken to be origin + u + v, which holds for any
  // parallelogram.
  explicit Frame(const glm::vec3 c[4]) : origin(c[0]), u(c[3] - c[0]), v(c[1] - c[0]) {}
  glm::vec3 At(glm::vec2 p) const { return origin + u * p.x + v * p.y; }
};

// Relies on the enum running left to right in three rows from the top: value 5 gives x = 2 * 0.5 =
// 1 and y = 1 - 0.5 = 0.5, right and middle.
glm::vec2 Align(TextAlignment a) {
  int i = static_cast<int>(a);
  return {float(i % 3) * 0.5f, 1.0f - float(i / 3) * 0.5f};
}

// Radial fill: the part of the rectangle swept from the origin's side by amount x 360 degrees.
std::vector<glm::vec2> RadialOutline(int origin, bool clockwise, float amount) {
  static const float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
  float start = kStart[std::clamp(origin, 0, 3)] * kPi / 180.0f;
  float sweep = amount * 2.0f * kPi * (clockwise ? -1.0f : 1.0f);
  std::vector<float> angles{0.0f};
  for (int k = 0; k < 4; ++k) {  // the corners inside the sweep keep the outline exact
    // Corners lie at 45, 135, 225 and 315 degrees in the unit square. From the bottom (-90)
    // counterclockwise by a quarter, the 315 corner is 45 degrees into the sweep and is kept, so
    // the outline runs (0.5, 0), (1, 0), (1, 0.5).
    float corner = (45.0f + 90.0f * float(k)) * kPi / 180.0f;
    float rel = std::fmod(corner - start + 4.0f * kPi, 2.0f * kPi);
    if (clockwise) rel = std::fmod(2.0f * kPi - rel, 2.0f * kPi);
    if (rel > 0 && rel < std::abs(sweep)) angles.push_back(rel);
  }
  angles.push_back(std::abs(sweep));
  std::sort(angles.begin(), angles.end());
  std::vector<glm::vec2> points;
  for (float a : angles) {
    float t = start + (clockwise ? -a : a);
    glm::vec2 d(std::cos(t), std::sin(t));
    // Stretches the direction until its larger component is 0.5, which puts the point on the
    // square's edge: at 45 degrees the reach is 0.707 and the point is (1, 1).
    float reach = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    points.push_back(glm::vec2(0.5f) + d * reach);
  }
  return points;
}

}  // namespace

struct CanvasMesher::Context {
  const Camera* camera;
  bool worldSpace;
  CanvasDrawList* out;
  bool clipped = false;
  // Left, bottom, width and height in ToScreen's coordinates; it has meaning only while clipped is
  // set.
  glm::vec4 clip{0.0f};

  // Positions on a screen-space canvas already count as pixels; only world-space ones go through
  // the camera.
  glm::vec2 ToScreen(const glm::vec3& p) const {
    if (!worldSpace) return glm::vec2(p);
    return camera ? glm::vec2(camera->WorldToScreenPoint(p)) : glm::vec2(p);
  }
  void Emit(Texture* texture, const UIMaterial* material, std::initializer_list<UiVertex> tri) {
    auto& draws = out->draws;
    size_t first = out->vertices.size();
    out->vertices.insert(out->vertices.end(), tri);
    // Only the last draw is considered, because joining an earlier one would change what paints
    // over what. Materials are compared by value, so separate graphics with equal settings still
    // share a draw.
    bool join = !draws.empty() && draws.back().clipped == clipped && (!clipped || draws.back().clip == clip) &&
                (draws.back().material == material ||
                 (draws.back().material && material && *draws.back().material == *material));
    if (join && draws.back().texture != texture) {
      // Plain colour and text share a draw: the plain part samples the atlas's white patch.
      if (!texture && !material && Font::IsAtlas(draws.back().texture)) {
        for (size_t i = first; i < out->vertices.size(); ++i) out->vertices[i].uv = Font::WhiteUv();
      } else if (!draws.back().texture && !material && Font::IsAtlas(texture)) {
        // The earlier plain vertices were written without an atlas in mind, so their coordinates
        // are patched before the whole draw switches to the atlas.
        for (uint32_t i = 0; i < draws.back().vertexCount; ++i) out->vertices[draws.back().firstVertex + i].uv = Font::WhiteUv();
        draws.back().texture = texture;
      } else {
        join = false;
      }
    }
    if (!join) draws.push_back({texture, material, clipped, clip, uint32_t(first), 0});
    draws.back().vertexCount += uint32_t(tri.size());
  }
  // The rectangle [a, b] of the frame with texture coordinates [uvA, uvB].
  void Quad(const Frame& f, glm::vec2 a, glm::vec2 b, glm::vec2 uvA, glm::vec2 uvB, glm::vec4 color, Texture* t,
            const UIMaterial* m) {
    UiVertex bl{f.At(a), uvA, color}, tl{f.At({a.x, b.y}), {uvA.x, uvB.y}, color}, tr{f.At(b), uvB, color},
        br{f.At({b.x, a.y}), {uvB.x, uvA.y}, color};
    // There is no index list, so the two triangles repeat the corners on their shared diagonal.
    Emit(t, m, {bl, tl, tr, bl, tr, br});
  }
};

std::vector<CanvasDrawList> CanvasMesher::Build(const Camera* camera) {
  std::vector<Canvas*> roots;
  for (Canvas* c : FindObjectsOfType<Canvas>()) {
    if (!c->enabled()) continue;
    Transform* parent = c->transform().parent();
    if (parent && parent->gameObject().GetComponentInParent<Canvas>()) continue;  // drawn with its root
    roots.push_back(c);
  }
  // Being stable, the sort leaves canvases of equal order in the sequence they were found.
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<CanvasDrawList> lists;
  // A glyph atlas that starts afresh half-way loses the glyphs of text meshed before: once
  // more, into the fresh atlas.
  for (int attempt = 0; attempt < 2; ++attempt) {
    int restarts = Font::restarts();
    lists.clear();
    for (Canvas* c : roots) {
      CanvasDrawList list;
      // A canvas's own camera wins over the one passed in; the cast gives null when none is set or
      // it is not a Camera.
      auto* own = dynamic_cast<const Camera*>(c->worldCamera.get());
      BuildCanvas(*c, own ? own : camera, list);
      if (!list.draws.empty()) lists.push_back(std::move(list));
    }
    if (restarts == Font::restarts()) break;
  }
  return lists;
}

void CanvasMesher::BuildCanvas(const Canvas& canvas, const Camera* camera, CanvasDrawList& out) {
  out.canvas = &canvas;
  out.worldSpace = !canvas.screenSpace();
  out.camera = camera;
  Context c{camera, out.worldSpace, &out};
  Walk(canvas.gameObject(), c);
}

// An object's own graphics are added before its children's, so children paint over their parent
// and later siblings over earlier ones.
void CanvasMesher::Walk(const GameObject& go, Context& c) {
  if (!go.activeInHierarchy()) return;
  bool savedClipped = c.clipped;
  glm::vec4 savedClip = c.clip;
  RectTransform* rt = RectTransform::Of(go);
  if (auto* mask = go.GetComponent<RectMask>(); mask && mask->enabled() && rt) {
    glm::vec3 corners[4];
    rt->GetWorldCorners(corners);
    // The clip is the upright box around the four projected corners, so a rotated mask clips to
    // its bounds, not to its slanted edges.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (auto& p : corners) {
      glm::vec2 s = c.ToScreen(p);
      lo = glm::min(lo, s), hi = glm::max(hi, s);
    }
    if (c.clipped) {
      // Nested masks intersect: an outer span of 0 to 100 and an inner one of 50 to 150 leave 50
      // to 100. Where they do not meet, the size below becomes 0 and the whole subtree is skipped.
      lo = glm::max(lo, glm::vec2(c.clip)), hi = glm::min(hi, glm::vec2(c.clip) + glm::vec2(c.clip.z, c.clip.w));
    }
    c.clipped = true;
    c.clip = glm::vec4(lo, glm::max(hi - lo, glm::vec2(0.0f)));
  }
  if (!(c.clipped && (c.clip.z <= 0 || c.clip.w <= 0))) {
    for (auto& comp : go.components())
      if (auto* g = dynamic_cast<const Graphic*>(comp.get()); g && g->enabled()) AddGraphic(*g, c);
    for (Transform* child : go.transform().children()) Walk(child->gameObject(), c);
  }
  // Without this the mask would go on clipping the siblings walked next.
  c.clipped = savedClipped;
  c.clip = savedClip;
}

void CanvasMesher::AddGraphic(const Graphic& g, Context& c) {
  RectTransform* rt = g.rectTransform();
  if (!rt) return;
  glm::vec4 color = g.drawColor();
  if (color.a <= 0.0f) return;
  glm::vec3 corners[4];
  rt->GetWorldCorners(corners);
  Frame frame(corners);
  UIRect rect = rt->rect();
  // Also keeps the divisions by the rectangle's size below from dividing by zero.
  if (rect.size.x <= 0 || rect.size.y <= 0) return;

  if (auto* image = dynamic_cast<const Image*>(&g)) {
    Texture* tex = Texture::Find(image->sprite);
    const UIMaterial* mat = OwnMaterial(image->material);
    glm::vec2 a(0.0f), b(1.0f);
    if (image->preserveAspect && tex) {
      float texAspect = float(tex->width()) / float(tex->height()), rectAspect = rect.size.x / rect.size.y;
      if (texAspect > rectAspect) {
        // A 200x100 texture (aspect 2) in a square rectangle gets h = 0.5, so it covers y from
        // 0.25 to 0.75, centred.
        float h = rectAspect / texAspect;
        a.y = (1 - h) * 0.5f, b.y = a.y + h;
      } else {
        float w = texAspect / rectAspect;
        a.x = (1 - w) * 0.5f, b.x = a.x + w;
      }
    }
    Frame f = frame;
    // Fills below work within this fitted frame, so a half fill is half of the picture, not of the
    // rectangle.
    f.origin = frame.At(a), f.u = frame.u * (b.x - a.x), f.v = frame.v * (b.y - a.y);
    if (image->type != ImageType::Filled) {
      c.Quad(f, {0, 0}, {1, 1}, {0, 0}, {1, 1}, color, tex, mat);
      return;
    }
    float amount = std::clamp(image->fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    switch (image->fillMethod) {
      case FillMethod::Horizontal: {
        // At amount 0.3 from origin 1 this spans x from 0.7 to 1. The same values serve as texture
        // coordinates, so the picture is uncovered rather than squeezed.
        glm::vec2 lo(image->fillOrigin == 1 ? 1 - amount : 0, 0), hi(image->fillOrigin == 1 ? 1 : amount, 1);
        c.Quad(f, lo, hi, lo, hi, color, tex, mat);
        break;
      }
      case FillMethod::Vertical: {
        glm::vec2 lo(0, image->fillOrigin == 1 ? 1 - amount : 0), hi(1, image->fillOrigin == 1 ? 1 : amount);
        c.Quad(f, lo, hi, lo, hi, color, tex, mat);
        break;
      }
      case FillMethod::Radial360: {
        std::vector<glm::vec2> pts = RadialOutline(image->fillOrigin, image->fillClockwise, amount);
        UiVertex center{f.At({0.5f, 0.5f}), {0.5f, 0.5f}, color};
        // A fan around the centre; at a full amount the last point meets the first and closes it.
        for (size_t i = 0; i + 1 < pts.size(); ++i)
          c.Emit(tex, mat, {center, {f.At(pts[i]), pts[i], color}, {f.At(pts[i + 1]), pts[i + 1], color}});
        break;
      }
    }
    return;
  }
  if (auto* raw = dynamic_cast<const RawImage*>(&g)) {
    glm::vec2 uv0(raw->uvRect.x, raw->uvRect.y), uv1 = uv0 + glm::vec2(raw->uvRect.z, raw->uvRect.w);
    c.Quad(frame, {0, 0}, {1, 1}, uv0, uv1, color, Texture::Find(raw->texture), OwnMaterial(raw->material));
    return;
  }
  if (auto* label = dynamic_cast<const Label*>(&g)) {
    if (label->text.empty()) return;
    Font* font = Font::Load(label->font);
    if (!font) return;
    // Rasterise at the size the text shows on screen, then map pixels back onto the rect.
    float screenWidth = glm::length(c.ToScreen(corners[3]) - c.ToScreen(corners[0]));
    // A 200-unit rectangle shown 400 pixels wide gives 2, so font size 20 shows at 40. Were the
    // raster size 48, the scale would become 2 * 48 / 40 = 2.4 and the box 480 wide. The floor
    // keeps the box, a divisor later, above zero.
    float pxPerUnit = std::max(screenWidth / rect.size.x, 1e-3f);
    float shown = std::clamp(label->fontSize * pxPerUnit, 2.0f, 512.0f);
    float raster = float(Font::RasterSize(shown));
    pxPerUnit *= raster / shown;  // from here on, pixels of the rasterised glyphs
    glm::vec2 box = rect.size * pxPerUnit;
    // An outline thinner than half a pixel rounds to 0 and is dropped.
    int outline = label->outlineColor.a > 0 ? int(std::lround(label->outlineWidth * pxPerUnit)) : 0;
    bool shadow = label->shadowColor.a > 0;
    std::string_view text = std::string_view(label->text).substr(0, Label::kMaxShownBytes);
    TextLayout layout = font->Layout(text, raster, box, Align(label->alignment));
    std::vector<GlyphQuad> rim = outline > 0 ? font->OutlineQuads(layout, outline) : std::vector<GlyphQuad>{};
    // On screen, glyph edges sit on whole pixels.
    glm::vec2 o = c.ToScreen(corners[0]);
    // The correction is found in screen pixels and scaled to raster pixels, the unit of the quads.
    // World-space text has no fixed pixel grid to meet.
    glm::vec2 snap = c.worldSpace ? glm::vec2(0.0f) : (glm::round(o) - o) * (raster / shown);
    // Dividing by the box turns raster pixels into the 0..1 coordinates of the frame, which
    // carries any rotation or scale of the label.
    auto emit = [&](const std::vector<GlyphQuad>& quads, glm::vec2 offset, glm::vec4 tint) {
      for (const GlyphQuad& q : quads)
        c.Quad(frame, (q.min + snap + offset) / box, (q.max + snap + offset) / box, q.uvMin, q.uvMax, tint,
               &font->atlas(), nullptr);
    };
    float alpha = color.a;
    if (shadow) {
      glm::vec4 tint = label->shadowColor;
      tint.a *= alpha;
      // Shadow, outline and face are emitted in that order so each covers the one before. With an
      // outline the shadow is cast by the wider rim, and the label's alpha fades all three.
      emit(outline > 0 ? rim : layout.quads, glm::round(label->shadowOffset * pxPerUnit), tint);
    }
    if (outline > 0) {
      glm::vec4 tint = label->outlineColor;
      tint.a *= alpha;
      emit(rim, glm::vec2(0.0f), tint);
    }
    emit(layout.quads, glm::vec2(0.0f), color);
  }
}

}  // namespace engine
