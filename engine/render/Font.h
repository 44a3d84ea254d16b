#pragma once
// Font: a TrueType font from content/fonts/<name>.ttf, rasterised on demand into one glyph
// atlas at the exact pixel size asked, so text stays crisp at any size. Text is UTF-8.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture2D.h"

namespace engine {

struct GlyphQuad {
  glm::vec2 min, max;      // pixels in the layout box, origin bottom-left
  glm::vec2 uvMin, uvMax;  // in the atlas
  uint32_t codepoint = 0;
};

struct TextLayout {
  std::vector<GlyphQuad> quads;
  glm::vec2 size{0.0f};  // pixels the lines take
  int lines = 0;
  int pixelSize = 0;     // what the glyphs were rasterised at
};

class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Kept by name in the engine's AssetCache; null (and a logged error, once) when missing or unreadable.
  static Font* Load(const std::string& name);
  // From TrueType data in memory.
  static std::unique_ptr<Font> FromData(std::vector<uint8_t> data, std::string& error);

  // Lines broken at '\n' and, when wrapWidth > 0, between words to fit it. align: 0 left or
  // bottom, 0.5 centre, 1 right or top, of a box of boxSize pixels.
  // At most kMaxLines lines are laid out; the rest of the text is left off.
  static constexpr int kMaxLines = 256;
  TextLayout Layout(std::string_view utf8, float pixelSize, glm::vec2 boxSize, glm::vec2 align, bool wrap = true);
  float LineHeight(float pixelSize) const;
  // The glyphs of a layout grown by an outline of `width` pixels (antialiased, from the
  // outlines' true distance): drawn under the text in another colour, they rim it.
  std::vector<GlyphQuad> OutlineQuads(const TextLayout& layout, int width);
  // Bumped whenever any font's atlas starts afresh: quads made before it point at lost glyphs.
  static int restarts();
  // The whole pixel size to rasterise text shown at pixelSize. Large text snaps to a few sizes
  // (a few percent apart, at most 256) so zooming or huge text does not fill the atlas every frame.
  static int RasterSize(float pixelSize);

  Texture2D& atlas() { return *atlas_; }
  // Every atlas keeps a white patch, so plain-colour UI can share a draw with text.
  static bool IsAtlas(const Texture* texture);
  static glm::vec2 WhiteUv();

 private:
  struct Glyph {
    glm::ivec2 atlasPos{0}, size{0};
    glm::ivec2 offset{0};  // top-left of the bitmap from the pen, y down
    float advance = 0;
  };
  struct Face;
  Font() = default;
  // outline > 0: the glyph grown by that many pixels.
  const Glyph& GetGlyph(uint32_t codepoint, int pixelSize, int outline = 0);
  void Upload(const Glyph& g, const std::vector<unsigned char>& bitmap);
  bool Pack(glm::ivec2 size, glm::ivec2& at);
  TextLayout LayoutOnce(std::string_view utf8, float pixelSize, glm::vec2 boxSize, glm::vec2 align, bool wrap);
  float Advance(uint32_t codepoint, int pixelSize);

  std::unique_ptr<Face> face_;
  std::unique_ptr<Texture2D> atlas_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::unordered_map<std::string, TextLayout> layouts_;  // by text and layout parameters
  void StartAtlas();

  glm::ivec2 shelf_{0, 0};  // next free spot
  int shelfHeight_ = 0;
  int generation_ = 0;  // bumped when the atlas starts afresh
};

// Code points of UTF-8 text; malformed bytes become U+FFFD.
std::vector<uint32_t> DecodeUtf8(std::string_view text);

}  // namespace engine
