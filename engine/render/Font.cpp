#include "engine/render/Font.h"

#include <algorithm>
#include <cmath>
#include <set>

// Private copy of the rasteriser: no other file links it.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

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
  std::vector<uint8_t> data;
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, lineGap = 0;
};

Font::~Font() { Atlases().erase(atlas_.get()); }

bool Font::IsAtlas(const Texture* texture) { return texture && Atlases().count(texture); }
glm::vec2 Font::WhiteUv() { return glm::vec2(kWhite * 0.5f / float(kAtlasSize)); }
int Font::restarts() { return atlasRestarts; }

int Font::RasterSize(float pixelSize) {
  // Huge text is drawn from glyphs of at most kMaxRaster pixels, so a screenful fits in the atlas.
  int px = std::clamp(int(std::lround(pixelSize)), 1, kMaxRaster);
  if (px < 64) return px;
  int step = 4;  // at most 1/16 of the size: resampled by 3 % at worst
  while (step * 32 <= px) step *= 2;
  return (px + step / 2) / step * step;
}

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
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + size_t(extra) >= s.size()) {  // a stray byte or a cut-off sequence
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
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
    static constexpr uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);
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
  const unsigned char* bytes = f->face_->data.data();
  int offset = f->face_->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes, 0);
  if (offset < 0 || !stbtt_InitFont(&f->face_->info, bytes, offset)) {
    error = "not a TrueType font";
    return nullptr;
  }
  stbtt_GetFontVMetrics(&f->face_->info, &f->face_->ascent, &f->face_->descent, &f->face_->lineGap);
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
  float scale = stbtt_ScaleForPixelHeight(&face_->info, pixelSize);
  return float(face_->ascent - face_->descent + face_->lineGap) * scale;
}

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
  outline = std::clamp(outline, 0, 63);
  uint64_t key = uint64_t(codepoint) << 22 | uint64_t(outline) << 16 | uint32_t(pixelSize);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  const stbtt_fontinfo& info = face_->info;
  float scale = stbtt_ScaleForPixelHeight(&info, float(pixelSize));
  int advance = 0, bearing = 0;
  stbtt_GetCodepointHMetrics(&info, int(codepoint), &advance, &bearing);
  int x0, y0, x1, y1;
  stbtt_GetCodepointBitmapBox(&info, int(codepoint), scale, scale, &x0, &y0, &x1, &y1);
  Glyph g;
  g.advance = float(advance) * scale;
  g.offset = {x0, y0};
  g.size = {std::max(0, x1 - x0), std::max(0, y1 - y0)};
  std::vector<unsigned char> bitmap;
  if (outline > 0 && g.size.x > 0 && g.size.y > 0) {
    // The signed distance to the outline, 128 on the edge and `unit` a pixel, then the
    // coverage of the edge pushed out by `outline` pixels.
    int pad = outline + 1;
    float unit = 120.0f / float(pad);
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* sdf = stbtt_GetCodepointSDF(&info, scale, int(codepoint), pad, 128, unit, &w, &h, &xoff, &yoff);
    if (sdf) {
      bitmap.resize(size_t(w) * h);
      for (size_t i = 0; i < bitmap.size(); ++i) {
        float inside = (float(sdf[i]) - 128.0f) / unit;  // pixels, positive inside
        bitmap[i] = uint8_t(std::clamp(inside + float(outline) + 0.5f, 0.0f, 1.0f) * 255.0f + 0.5f);
      }
      stbtt_FreeSDF(sdf, nullptr);
      g.offset = {xoff, yoff};
      g.size = {w, h};
    } else {
      g.size = {0, 0};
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
  if (g.size.x > 0) {
    if (bitmap.empty()) {
      bitmap.resize(size_t(g.size.x) * g.size.y);
      stbtt_MakeCodepointBitmap(&info, bitmap.data(), g.size.x, g.size.y, g.size.x, scale, scale, int(codepoint));
    }
    Upload(g, bitmap);
  }
  return glyphs_[key] = g;
}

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
    if (g.size.x <= 0) continue;
    // Both bitmaps hang from the same pen position; the grown one reaches further out.
    glm::vec2 min(q.min.x + float(g.offset.x - plain.offset.x),
                  q.min.y + float((plain.offset.y + plain.size.y) - (g.offset.y + g.size.y)));
    out.push_back({min, min + glm::vec2(g.size), glm::vec2(g.atlasPos) / float(kAtlasSize),
                   glm::vec2(g.atlasPos + g.size) / float(kAtlasSize), q.codepoint});
  }
  return out;
}

float Font::Advance(uint32_t codepoint, int pixelSize) { return GetGlyph(codepoint, pixelSize).advance; }

TextLayout Font::Layout(std::string_view utf8, float pixelSize, glm::vec2 boxSize, glm::vec2 align, bool wrap) {
  // Labels mostly show the same text frame after frame: keep what was laid out.
  std::string key(utf8);
  const float params[] = {pixelSize, boxSize.x, boxSize.y, align.x, align.y, wrap ? 1.0f : 0.0f};
  key.append(reinterpret_cast<const char*>(params), sizeof params);
  if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
  int generation = generation_;
  TextLayout out = LayoutOnce(utf8, pixelSize, boxSize, align, wrap);
  // The atlas was started afresh half-way: the first glyphs' places are gone, lay out again.
  if (generation != generation_) out = LayoutOnce(utf8, pixelSize, boxSize, align, wrap);
  if (layouts_.size() >= 2048) layouts_.clear();
  return layouts_[key] = out;
}

TextLayout Font::LayoutOnce(std::string_view utf8, float pixelSize, glm::vec2 boxSize, glm::vec2 align, bool wrap) {
  TextLayout out;
  int px = std::clamp(int(std::lround(pixelSize)), 1, 1024);
  out.pixelSize = px;
  float scale = stbtt_ScaleForPixelHeight(&face_->info, float(px));
  float lineHeight = LineHeight(float(px));
  std::vector<uint32_t> text = DecodeUtf8(utf8);
  const stbtt_fontinfo& info = face_->info;
  auto kern = [&](uint32_t a, uint32_t b) { return float(stbtt_GetCodepointKernAdvance(&info, int(a), int(b))) * scale; };

  // Break into lines of code points.
  std::vector<std::pair<size_t, size_t>> lines;  // [begin, end) into text
  size_t lineStart = 0;
  float width = 0;
  size_t lastSpace = SIZE_MAX;
  for (size_t i = 0; i <= text.size(); ++i) {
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
