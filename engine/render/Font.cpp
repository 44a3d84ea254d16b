#include "engine/render/Font.h"

#include <algorithm>
#include <cmath>
#include <set>

// FreeType reads the font: it is made to take any file, a damaged or hostile one included.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_TRUETYPE_TABLES_H

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {

constexpr int kAtlasSize = 1024;
constexpr int kPadding = 1;
constexpr int kMaxRaster = 256;
constexpr int kWhite = 3;  // the white patch in the atlas's corner, texels a side

// Never destroyed: a font held by a static (a test's, a tool's) may outlive every other static.
std::set<const Texture*>& Atlases() {
  static auto* atlases = new std::set<const Texture*>();
  return *atlases;
}

namespace {
int atlasRestarts = 0;
}  // namespace

struct Font::Face {
  std::vector<uint8_t> data;  // FreeType reads the face from here while it lives
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  int ascent = 0, descent = 0, lineGap = 0;  // font units, as the horizontal header has them
  int sizeFor = 0;  // the pixel size the face is set to now

  ~Face() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
  // Pixels per font unit: the pixel size spans ascent to descent.
  float Scale(float pixelSize) const { return pixelSize / float(std::max(ascent - descent, 1)); }
  bool SetSize(int pixelSize) {
    if (sizeFor == pixelSize) return true;
    const double ppem = double(Scale(float(pixelSize))) * face->units_per_EM;
    if (FT_Set_Char_Size(face, 0, FT_F26Dot6(std::lround(ppem * 64)), 72, 72) != 0) return false;
    sizeFor = pixelSize;
    return true;
  }
  // The glyph of a code point loaded at a pixel size, unhinted like the outline is drawn;
  // false when the font cannot give it.
  bool LoadGlyph(uint32_t codepoint, int pixelSize) {
    return SetSize(pixelSize) &&
           FT_Load_Char(face, codepoint, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_NO_AUTOHINT) == 0;
  }
};

// Takes the address out of the set, or a later texture allocated at the same place would pass for
// an atlas. A font that failed to load has a null atlas here, which erases nothing.
Font::~Font() { Atlases().erase(atlas_.get()); }

bool Font::IsAtlas(const Texture* texture) { return texture && Atlases().count(texture); }
// The centre of the white patch, 1.5 texels in from the corner, so that filtering blends white
// with white.
glm::vec2 Font::WhiteUv() { return glm::vec2(kWhite * 0.5f / float(kAtlasSize)); }
int Font::restarts() { return atlasRestarts; }

int Font::RasterSize(float pixelSize) {
  // Huge text is drawn from glyphs of at most kMaxRaster pixels, so a screenful fits in the atlas.
  int px = std::clamp(int(std::lround(pixelSize)), 1, kMaxRaster);
  if (px < 64) return px;
  int step = 4;  // at most 1/16 of the size: resampled by 3 % at worst
  while (step * 32 <= px) step *= 2;
  // Rounds to the nearest step: at 101 the step is 4 and the result 100, at 204 the step is 8 and
  // the result 208.
  return (px + step / 2) / step * step;
}

// Wipes the pixels, restores the white patch and puts the first shelf beside it. The glyph and
// layout caches are left alone, so a caller restarting a used atlas must clear them too.
void Font::StartAtlas() {
  auto& px = atlas_->mutablePixels();
  std::fill(px.begin(), px.end(), 0);
  for (int y = 0; y < kWhite; ++y)
    for (int x = 0; x < kWhite; ++x) atlas_->SetPixel(x, y, 0xFFFFFFFFu);
  shelf_ = {kWhite + kPadding, 1};
  shelfHeight_ = kWhite;
  atlas_->Apply();
}

std::vector<uint32_t> DecodeUtf8(std::string_view s) {
  std::vector<uint32_t> out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    // Continuation bytes that should follow, read from the lead byte's high bits; -1 for a byte
    // that cannot start a sequence.
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + size_t(extra) >= s.size()) {  // a stray byte or a cut-off sequence
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 further bytes. The bytes E2 82
    // AC give 0x2, then 0x82, then 0x20AC.
    uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    // The smallest code point that needs each length. Anything lower is an overlong form, such as
    // C0 80 for 0, and is refused like surrogates and values past 0x10FFFF.
    static constexpr uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);
      // Skips a single byte, so a valid character right after the broken lead byte is still
      // decoded.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += size_t(extra) + 1;
  }
  return out;
}

std::unique_ptr<Font> Font::FromData(std::vector<uint8_t> data, std::string& error) {
  std::unique_ptr<Font> f(new Font());
  f->face_ = std::make_unique<Face>();
  f->face_->data = std::move(data);
  Face& face = *f->face_;
  if (FT_Init_FreeType(&face.library) != 0) {
    error = "the font library cannot start";
    return nullptr;
  }
  if (face.data.empty() || FT_New_Memory_Face(face.library, face.data.data(), FT_Long(face.data.size()), 0, &face.face) != 0) {
    face.face = nullptr;
    error = "not a TrueType font";
    return nullptr;
  }
  const auto* header = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face.face, FT_SFNT_HHEA));
  if (!FT_IS_SCALABLE(face.face) || !header || header->Ascender <= header->Descender) {
    error = "not a TrueType font with outlines and line metrics";
    return nullptr;
  }
  face.ascent = header->Ascender;
  face.descent = header->Descender;
  face.lineGap = header->Line_Gap;
  f->atlas_ = std::make_unique<Texture2D>(kAtlasSize, kAtlasSize);
  f->atlas_->wrapMode = WrapMode::Clamp;
  f->StartAtlas();
  Atlases().insert(f->atlas_.get());
  return f;
}

Font* Font::Load(const std::string& name) {
  AssetCache& cache = Engine::Current().assets();
  if (auto cached = cache.Find<Font>(name)) return cached.get();
  if (cache.FindFailure<Font>(name)) return nullptr;
  std::string file = (ContentDir() / "fonts" / (name + ".ttf")).string();
  std::string bytes, error;
  std::unique_ptr<Font> font;
  if (!ReadTextFile(file, bytes, error)) {
    error = "Font \"" + name + "\": " + error;
  } else if (!(font = FromData(std::vector<uint8_t>(bytes.begin(), bytes.end()), error))) {
    error = "Font \"" + name + "\" (" + file + "): " + error;
  }
  if (!font) {
    Log::Error(error);
    cache.PutFailure<Font>(name, error);
    return nullptr;
  }
  return cache.Put(name, std::shared_ptr<Font>(std::move(font))).get();
}

float Font::LineHeight(float pixelSize) const {
  float scale = face_->Scale(pixelSize);
  return float(face_->ascent - face_->descent + face_->lineGap) * scale;
}

// Fills shelves from left to right and opens the next one above the tallest glyph of the current
// one, with a texel of padding against bleeding. Returns false when the bitmap is too big for any
// atlas or no height is left; at is then not set.
bool Font::Pack(glm::ivec2 size, glm::ivec2& at) {
  if (size.x + kPadding >= kAtlasSize || size.y + kPadding >= kAtlasSize) return false;
  if (shelf_.x + size.x + kPadding > kAtlasSize) {
    shelf_ = {1, shelf_.y + shelfHeight_ + kPadding};
    shelfHeight_ = 0;
  }
  if (shelf_.y + size.y + kPadding > kAtlasSize) return false;
  at = shelf_;
  shelf_.x += size.x + kPadding;
  shelfHeight_ = std::max(shelfHeight_, size.y);
  return true;
}

const Font::Glyph& Font::GetGlyph(uint32_t codepoint, int pixelSize, int outline) {
  outline = std::clamp(outline, 0, 31);  // the distance field reaches 32 pixels at most
  uint64_t key = uint64_t(codepoint) << 22 | uint64_t(outline) << 16 | uint32_t(pixelSize);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  Glyph g;
  std::vector<unsigned char> bitmap;
  Face& face = *face_;
  FT_GlyphSlot slot = face.face->glyph;
  // A glyph the font cannot draw (damaged data) is a blank of no width.
  if (face.LoadGlyph(codepoint, pixelSize)) {
    g.advance = float(slot->linearHoriAdvance) / 65536.0f;
    bool drawn = FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0;
    if (drawn && outline > 0 && slot->bitmap.width > 0 && slot->bitmap.rows > 0) {
      // The signed distance to the outline, from the drawn coverage, `spread` pixels either
      // way; then the coverage of the edge pushed out by `outline` pixels.
      FT_Int spread = outline + 1;
      FT_Property_Set(face.library, "bsdf", "spread", &spread);
      drawn = FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) == 0;
    }
    const FT_Bitmap& b = slot->bitmap;
    if (drawn && b.pixel_mode == FT_PIXEL_MODE_GRAY && b.width > 0 && b.rows > 0 && b.width <= 4096 && b.rows <= 4096) {
      g.offset = {slot->bitmap_left, -slot->bitmap_top};
      g.size = {int(b.width), int(b.rows)};
      bitmap.resize(size_t(b.width) * b.rows);
      for (unsigned r = 0; r < b.rows; ++r) {
        const unsigned char* row = b.buffer + std::ptrdiff_t(r) * b.pitch;
        for (unsigned c = 0; c < b.width; ++c) {
          unsigned char v = row[c];
          if (outline > 0) {
            float inside = (float(v) - 128.0f) / 128.0f * float(outline + 1);  // pixels, positive inside
            v = uint8_t(std::clamp(inside + float(outline) + 0.5f, 0.0f, 1.0f) * 255.0f + 0.5f);
          }
          bitmap[size_t(r) * b.width + c] = v;
        }
      }
    }
  }
  if (g.size.x > 0 && g.size.y > 0) {
    if (!Pack(g.size, g.atlasPos)) {
      // Full: start a fresh atlas (text drawn this frame re-adds what it needs).
      glyphs_.clear();
      layouts_.clear();
      ++generation_;
      ++atlasRestarts;
      StartAtlas();
      if (!Pack(g.size, g.atlasPos)) g.size = {0, 0};
    }
  }
  if (g.size.x > 0) Upload(g, bitmap);
  return glyphs_[key] = g;
}

// Writes white with the coverage in alpha, so the vertex colour alone tints the text. A glyph 10
// texels high placed at y 5 has its top row at y 14 and its last at y 5.
void Font::Upload(const Glyph& g, const std::vector<unsigned char>& bitmap) {
  auto& px = atlas_->mutablePixels();
  // Atlas rows go bottom-up: the bitmap's top row lands highest.
  for (int r = 0; r < g.size.y; ++r) {
    int y = g.atlasPos.y + g.size.y - 1 - r;
    for (int c = 0; c < g.size.x; ++c) {
      uint8_t* p = &px[(size_t(y) * kAtlasSize + g.atlasPos.x + c) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = bitmap[size_t(r) * g.size.x + c];
    }
  }
  atlas_->Apply();
}

std::vector<GlyphQuad> Font::OutlineQuads(const TextLayout& layout, int width) {
  std::vector<GlyphQuad> out;
  out.reserve(layout.quads.size());
  for (const GlyphQuad& q : layout.quads) {
    Glyph plain = GetGlyph(q.codepoint, layout.pixelSize);  // a copy: the next call may restart the atlas
    const Glyph& g = GetGlyph(q.codepoint, layout.pixelSize, width);
    // Nothing to draw for this glyph at this width.
    if (g.size.x <= 0) continue;
    // Both bitmaps hang from the same pen position; the grown one reaches further out.
    glm::vec2 min(q.min.x + float(g.offset.x - plain.offset.x),
                  q.min.y + float((plain.offset.y + plain.size.y) - (g.offset.y + g.size.y)));
    out.push_back({min, min + glm::vec2(g.size), glm::vec2(g.atlasPos) / float(kAtlasSize),
                   glm::vec2(g.atlasPos + g.size) / float(kAtlasSize), q.codepoint});
  }
  return out;
}

// Goes through GetGlyph, so measuring also rasterises the glyph and can restart the atlas.
float Font::Advance(uint32_t codepoint, int pixelSize) { return GetGlyph(codepoint, pixelSize).advance; }

TextLayout Font::Layout(std::string_view utf8, float pixelSize, glm::vec2 boxSize, glm::vec2 align, bool wrap) {
  // Labels mostly show the same text frame after frame: keep what was laid out.
  std::string key(utf8);
  const float params[] = {pixelSize, boxSize.x, boxSize.y, align.x, align.y, wrap ? 1.0f : 0.0f};
  // The numbers go last and have a fixed length, so text and parameters cannot run into each other
  // and make two requests share a key.
  key.append(reinterpret_cast<const char*>(params), sizeof params);
  if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
  int generation = generation_;
  TextLayout out = LayoutOnce(utf8, pixelSize, boxSize, align, wrap);
  // The atlas was started afresh half-way: the first glyphs' places are gone, lay out again.
  if (generation != generation_) out = LayoutOnce(utf8, pixelSize, boxSize, align, wrap);
  // Bounds the cache when the text or box keeps changing. The result is returned by value, so
  // clearing it does not touch layouts already handed out.
  if (layouts_.size() >= 2048) layouts_.clear();
  return layouts_[key] = out;
}

TextLayout Font::LayoutOnce(std::string_view utf8, float pixelSize, glm::vec2 boxSize, glm::vec2 align, bool wrap) {
  TextLayout out;
  int px = std::clamp(int(std::lround(pixelSize)), 1, 1024);
  out.pixelSize = px;
  float scale = face_->Scale(float(px));
  float lineHeight = LineHeight(float(px));
  std::vector<uint32_t> text = DecodeUtf8(utf8);
  FT_Face face = face_->face;
  const bool kerned = FT_HAS_KERNING(face);
  auto kern = [&](uint32_t a, uint32_t b) {
    FT_Vector k{0, 0};
    if (!kerned || FT_Get_Kerning(face, FT_Get_Char_Index(face, a), FT_Get_Char_Index(face, b), FT_KERNING_UNSCALED, &k) != 0)
      return 0.0f;
    return float(k.x) * scale;
  };

  // Break into lines of code points.
  std::vector<std::pair<size_t, size_t>> lines;  // [begin, end) into text
  size_t lineStart = 0;
  float width = 0;
  size_t lastSpace = SIZE_MAX;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (lines.size() >= size_t(kMaxLines)) break;
    if (i == text.size() || text[i] == '\n') {
      lines.push_back({lineStart, i});
      lineStart = i + 1, width = 0, lastSpace = SIZE_MAX;
      continue;
    }
    if (text[i] == ' ') lastSpace = i;
    width += Advance(text[i], px) + (i > lineStart ? kern(text[i - 1], text[i]) : 0.0f);
    if (wrap && boxSize.x > 0 && width > boxSize.x && i > lineStart) {
      size_t cut = lastSpace != SIZE_MAX && lastSpace > lineStart ? lastSpace : i;
      lines.push_back({lineStart, cut});
      lineStart = cut == i ? i : cut + 1;
      i = lineStart - 1;  // measure the rest again
      width = 0, lastSpace = SIZE_MAX;
    }
  }
  auto lineWidth = [&](std::pair<size_t, size_t> l) {
    float w = 0;
    for (size_t i = l.first; i < l.second; ++i) w += Advance(text[i], px) + (i > l.first ? kern(text[i - 1], text[i]) : 0.0f);
    return w;
  };
  out.lines = int(lines.size());
  out.size.y = lineHeight * float(lines.size());
  float top = std::round(boxSize.y - (boxSize.y - out.size.y) * (1.0f - align.y));
  float ascent = float(face_->ascent) * scale;
  for (size_t n = 0; n < lines.size(); ++n) {
    float w = lineWidth(lines[n]);
    out.size.x = std::max(out.size.x, w);
    float pen = std::round((boxSize.x - w) * align.x);
    float baseline = std::round(top - ascent - lineHeight * float(n));
    for (size_t i = lines[n].first; i < lines[n].second; ++i) {
      if (i > lines[n].first) pen += kern(text[i - 1], text[i]);
      const Glyph& g = GetGlyph(text[i], px);
      if (g.size.x > 0) {
        glm::vec2 min(std::round(pen) + float(g.offset.x), baseline - float(g.offset.y + g.size.y));
        glm::vec2 uv0 = glm::vec2(g.atlasPos) / float(kAtlasSize);
        glm::vec2 uv1 = glm::vec2(g.atlasPos + g.size) / float(kAtlasSize);
        out.quads.push_back({min, min + glm::vec2(g.size), uv0, uv1, text[i]});
      }
      pen += g.advance;
    }
  }
  return out;
}

}  // namespace engine
