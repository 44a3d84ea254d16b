#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasMesher.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

// A 1080x1920 canvas on a 540x960 screen: half a screen pixel per canvas unit.
class CanvasMesherTest : public testing_support::EngineFixture {
 protected:
  CanvasMesherTest() {
    canvas = CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
  }
  template <class G = Image>
  G* Add(glm::vec2 position, glm::vec2 size, Transform* parent = nullptr) {
    GameObject* go = CreateUIObject("G", parent ? parent : &canvas->transform());
    auto* rt = RectTransform::Of(*go);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return go->AddComponent<G>();
  }
  CanvasDrawList Build() {
    auto lists = CanvasMesher::Build(nullptr);
    return lists.empty() ? CanvasDrawList{} : lists[0];
  }
  // Screen area covered by the list's triangles.
  static float Area(const CanvasDrawList& l) {
    float a = 0;
    for (size_t i = 0; i + 2 < l.vertices.size(); i += 3) {
      glm::vec2 p = l.vertices[i].position, q = l.vertices[i + 1].position, r = l.vertices[i + 2].position;
      a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
  }
  static glm::vec4 Bounds(const CanvasDrawList& l) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (auto& v : l.vertices) lo = glm::min(lo, glm::vec2(v.position)), hi = glm::max(hi, glm::vec2(v.position));
    return {lo, hi};
  }
  GameObject* canvas;
};

TEST_F(CanvasMesherTest, ImageCoversItsRectangleInScreenPixels) {
  Image* image = Add({100, 0}, {200, 100});
  image->color = {1, 0, 0, 0.5f};
  CanvasDrawList l = Build();
  ASSERT_EQ(l.draws.size(), 1u);
  ASSERT_EQ(l.vertices.size(), 6u);
  EXPECT_EQ(Bounds(l), glm::vec4(270 + 50 - 50, 480 - 25, 270 + 50 + 50, 480 + 25));
  EXPECT_EQ(l.vertices[0].color, glm::vec4(1, 0, 0, 0.5f));
  EXPECT_EQ(l.draws[0].texture, nullptr);
  EXPECT_FALSE(l.worldSpace);
}

struct FillCase {
  const char* name;
  FillMethod method;
  int origin;
  float amount;
  glm::vec4 bounds;  // expected screen bounds (x0, y0, x1, y1); zero: only the area is checked
};

class ImageFillTest : public CanvasMesherTest, public testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, FilledImagesCoverTheirShareOfTheRectangle) {
  const FillCase& f = GetParam();
  Image* image = Add({0, 0}, {400, 200});  // 200 x 100 pixels centred at (270, 480)
  image->type = ImageType::Filled;
  image->fillMethod = f.method;
  image->fillOrigin = f.origin;
  image->fillAmount = f.amount;
  CanvasDrawList l = Build();
  EXPECT_NEAR(Area(l), 200.0f * 100.0f * f.amount, 1.0f);
  if (f.bounds != glm::vec4(0)) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(Bounds(l)[i], f.bounds[i], 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillTest,
    testing::Values(FillCase{"LeftQuarter", FillMethod::Horizontal, 0, 0.25f, {170, 430, 220, 530}},
                    FillCase{"RightQuarter", FillMethod::Horizontal, 1, 0.25f, {320, 430, 370, 530}},
                    FillCase{"BottomHalf", FillMethod::Vertical, 0, 0.5f, {170, 430, 370, 480}},
                    FillCase{"TopTenth", FillMethod::Vertical, 1, 0.1f, {170, 520, 370, 530}},
                    // Whole eighths: there the swept area grows with the angle.
                    FillCase{"RadialThreeEighths", FillMethod::Radial360, 0, 0.375f, {}},
                    FillCase{"RadialHalfFromTop", FillMethod::Radial360, 2, 0.5f, {}},
                    FillCase{"RadialMost", FillMethod::Radial360, 3, 0.875f, {}},
                    FillCase{"RadialFull", FillMethod::Radial360, 1, 1.0f, {170, 430, 370, 530}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(CanvasMesherTest, RadialFillSweepsClockwiseFromTheBottom) {
  Image* image = Add({0, 0}, {400, 200});
  image->type = ImageType::Filled;
  image->fillMethod = FillMethod::Radial360;
  image->fillAmount = 0.25f;  // clockwise from the bottom: the bottom-left quarter
  CanvasDrawList l = Build();
  glm::vec4 want(170, 430, 270, 480);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(Bounds(l)[i], want[i], 0.01f);
  image->fillClockwise = false;  // the bottom-right quarter
  want = {270, 430, 370, 480};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(Bounds(Build())[i], want[i], 0.01f);
}

TEST_F(CanvasMesherTest, GroupOpacityMultipliesAndHiddenThingsAreLeftOut) {
  GameObject* panel = CreateUIObject("Panel", &canvas->transform());
  auto* group = panel->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  Image* a = Add({0, 0}, {10, 10}, &panel->transform());
  a->color = {1, 1, 1, 0.8f};
  Add({0, 0}, {10, 10}, &panel->transform())->SetEnabled(false);
  Add({0, 0}, {10, 10}, &panel->transform())->gameObject().SetActive(false);
  CanvasDrawList l = Build();
  ASSERT_EQ(l.vertices.size(), 6u);
  EXPECT_FLOAT_EQ(l.vertices[0].color.a, 0.4f);
  group->alpha = 0;
  EXPECT_TRUE(Build().vertices.empty());
}

TEST_F(CanvasMesherTest, RectMasksClipTheirChildrenOnly) {
  Image* viewport = Add({0, 0}, {200, 200});  // 100 x 100 pixels centred on the screen
  viewport->gameObject().AddComponent<RectMask>();
  Add({0, 300}, {100, 100}, &viewport->transform());
  Add({0, 600}, {10, 10});
  CanvasDrawList l = Build();
  // The viewport and its child in one clipped draw (the viewport lies inside its own
  // rectangle anyway), then the sibling outside unclipped.
  ASSERT_EQ(l.draws.size(), 2u);
  EXPECT_TRUE(l.draws[0].clipped);
  EXPECT_EQ(l.draws[0].clip, glm::vec4(220, 430, 100, 100));
  EXPECT_EQ(l.draws[0].vertexCount, 12u);
  EXPECT_FALSE(l.draws[1].clipped);
  // Nested masks intersect; an empty one hides everything under it.
  RectTransform::Of(viewport->gameObject())->SetSizeDelta({0, 200});
  l = Build();
  EXPECT_EQ(l.vertices.size(), 6u);  // only the sibling outside
}

TEST_F(CanvasMesherTest, DrawOrderFollowsTheHierarchyAndRunsOfOneTextureShareADraw) {
  Image* back = Add({0, 0}, {100, 100});
  Add({0, 0}, {50, 50});
  back->color = {1, 0, 0, 1};
  CanvasDrawList l = Build();
  ASSERT_EQ(l.draws.size(), 1u);  // both plain colour
  EXPECT_EQ(l.vertices.size(), 12u);
  EXPECT_EQ(l.vertices[0].color, glm::vec4(1, 0, 0, 1));  // the first child first
  back->material.shader = "FillBar";
  EXPECT_EQ(Build().draws.size(), 2u);
}

TEST_F(CanvasMesherTest, PlainPanelsAndTheirTextShareOneDraw) {
  for (int i = 0; i < 3; ++i) {  // leaderboard rows: a panel, then its label
    Image* row = Add({0, 200.0f * i}, {600, 150});
    auto* label = Add<Label>({0, 0}, {500, 100}, &row->transform());
    label->text = "Row";
  }
  CanvasDrawList l = Build();
  ASSERT_EQ(l.draws.size(), 1u);
  EXPECT_TRUE(Font::IsAtlas(l.draws[0].texture));
  EXPECT_EQ(l.vertices[0].uv, Font::WhiteUv());  // the first panel samples the white patch
}

TEST_F(CanvasMesherTest, WorldSpaceCanvasesStayInTheWorldSeenThroughTheirCamera) {
  auto* camObject = GameObject::Create("Main Camera");
  camObject->SetTag("MainCamera");
  auto* cam = camObject->AddComponent<Camera>();
  GameObject* bar = CreateUIObject("HealthBar");
  auto* canvasComp = bar->AddComponent<Canvas>();
  canvasComp->renderMode = RenderMode::WorldSpace;
  bar->transform().SetLocalScale({1, 1, 1});  // undo the screen-space scaling it woke up with
  bar->transform().SetPosition({0, 0, 10});
  RectTransform::Of(*bar)->SetSizeDelta({2, 0.5f});
  auto* label = Add<Label>({0, 0}, {2, 0.5f}, &bar->transform());
  label->text = "100";
  label->fontSize = 0.4f;  // metres
  GameObject::Destroy(canvas);  // only the world canvas
  Step();
  auto lists = CanvasMesher::Build(cam);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_TRUE(lists[0].worldSpace);
  EXPECT_EQ(lists[0].camera, cam);
  ASSERT_FALSE(lists[0].vertices.empty());
  for (auto& v : lists[0].vertices) {
    EXPECT_NEAR(v.position.z, 10, 1e-3f);
    EXPECT_LE(std::abs(v.position.x), 1.0f);
  }
  // Glyphs are rasterised at the size they show: 0.4 m at 10 m is about 0.4 / (2 tan 30 * 10) of 960 px.
  float tall = 0;
  for (size_t i = 0; i + 1 < lists[0].vertices.size(); ++i)
    tall = std::max(tall, std::abs(lists[0].vertices[i].position.y - lists[0].vertices[i + 1].position.y));
  EXPECT_GT(tall, 0.15f);
  EXPECT_LT(tall, 0.45f);
}

TEST_F(CanvasMesherTest, AWorldCanvasMadeFromScreenSpaceDrawsItsAuthoredRectangle) {
  // Added in code, a canvas wakes in screen space and takes the screen's size; once it is a
  // world canvas its own 3 x 1 m rectangle, and a child stretched over it, are what draws.
  auto* camObject = GameObject::Create("Main Camera");
  camObject->SetTag("MainCamera");
  auto* cam = camObject->AddComponent<Camera>();
  GameObject* panel = CreateUIObject("Panel");
  panel->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
  panel->transform().SetLocalScale({1, 1, 1});
  panel->transform().SetPosition({0, 0, 10});
  RectTransform::Of(*panel)->SetSizeDelta({3, 1});
  Image* back = Add({0, 0}, {0, 0}, &panel->transform());
  RectTransform::Of(back->gameObject())->SetAnchorMin({0, 0});
  RectTransform::Of(back->gameObject())->SetAnchorMax({1, 1});
  GameObject::Destroy(canvas);
  Step();
  auto lists = CanvasMesher::Build(cam);
  ASSERT_EQ(lists.size(), 1u);
  glm::vec3 lo(1e9f), hi(-1e9f);
  for (auto& v : lists[0].vertices) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
  EXPECT_NEAR(hi.x - lo.x, 3, 1e-3f);
  EXPECT_NEAR(hi.y - lo.y, 1, 1e-3f);
  EXPECT_NEAR((hi.y + lo.y) * 0.5f, 0, 1e-3f);
  EXPECT_EQ(RectTransform::Of(*panel)->rect().size, glm::vec2(3, 1));
}

TEST_F(CanvasMesherTest, CanvasesDrawInSortingOrder) {
  GameObject* top = CreateUIObject("Top");
  top->AddComponent<Canvas>()->sortingOrder = 5;
  canvas->GetComponent<Canvas>()->sortingOrder = 1;
  Add({0, 0}, {10, 10});
  Add({0, 0}, {10, 10}, &top->transform());
  auto lists = CanvasMesher::Build(nullptr);
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0].canvas, canvas->GetComponent<Canvas>());
  EXPECT_EQ(lists[1].canvas, top->GetComponent<Canvas>());
}

TEST_F(CanvasMesherTest, LabelsLayGlyphsInsideTheirRectangleAtScreenSize) {
  auto* label = Add<Label>({0, 0}, {600, 200});  // 300 x 100 pixels
  label->text = "Héllo ★";
  label->fontSize = 80;  // 40 pixels
  label->alignment = TextAlignment::MiddleCenter;
  CanvasDrawList l = Build();
  ASSERT_EQ(l.draws.size(), 1u);
  ASSERT_NE(l.draws[0].texture, nullptr);
  EXPECT_EQ(l.vertices.size(), 6u * 6u);  // six visible glyphs (the space has none)
  glm::vec4 b = Bounds(l);
  EXPECT_GT(b.x, 120);
  EXPECT_LT(b.z, 420);
  EXPECT_NEAR((b.y + b.w) * 0.5f, 480, 12);
  EXPECT_NEAR(b.w - b.y, 40, 12);
  for (auto& v : l.vertices) EXPECT_EQ(v.position.x, std::round(v.position.x));  // whole pixels: crisp

  label->font = "NoSuchFont";
  EXPECT_TRUE(Build().vertices.empty());
  EXPECT_TRUE(log().ContainsPart("Font \"NoSuchFont\""));
}

TEST_F(CanvasMesherTest, TextMeshedBeforeTheAtlasRestartsStillPointsAtItsGlyphs) {
  auto* title = Add<Label>({0, 0}, {600, 200});  // 40 px in a 300 x 100 pixel box
  title->text = "LEVEL 1";
  title->fontSize = 80;
  GameObject* world = CreateUIObject("Numbers");  // drawn after the title
  world->AddComponent<Canvas>()->sortingOrder = 1;
  auto* zooming = Add<Label>({0, 0}, {1000, 800}, &world->transform());
  zooming->text = "0123456789$";
  int restartsSeen = 0;
  for (int frame = 0; frame < 60; ++frame) {  // big digits growing frame by frame fill the atlas
    zooming->fontSize = 360.0f + 2.0f * float(frame);
    int before = Font::restarts();
    auto lists = CanvasMesher::Build(nullptr);
    restartsSeen += Font::restarts() - before;
    ASSERT_EQ(lists.size(), 2u);
    TextLayout now = Font::Load(title->font)->Layout(title->text, 40, {300, 100}, {0.5f, 0.5f});
    const CanvasDrawList& l = lists[0];
    ASSERT_EQ(l.vertices.size(), now.quads.size() * 6);
    for (size_t q = 0; q < now.quads.size(); ++q) {
      ASSERT_EQ(l.vertices[q * 6].uv, now.quads[q].uvMin) << "frame " << frame << ", glyph " << q;
      ASSERT_EQ(l.vertices[q * 6 + 2].uv, now.quads[q].uvMax) << "frame " << frame << ", glyph " << q;
    }
  }
  EXPECT_GT(restartsSeen, 0);  // the case happened
  EXPECT_LT(restartsSeen, 6);  // zooming text snaps to a few sizes, not a new one each frame
}

TEST(FontLayout, WrapsBetweenWordsAlignsAndDecodesUtf8) {
  testing_support::HeadlessEngine headless;  // fonts load into an engine's asset cache
  Font* font = Font::Load("DejaVuSans");
  ASSERT_NE(font, nullptr);
  TextLayout one = font->Layout("money money money", 20, {1000, 100}, {0, 1});
  EXPECT_EQ(one.lines, 1);
  TextLayout wrapped = font->Layout("money money money", 20, {one.size.x * 0.7f, 100}, {0, 1});
  EXPECT_EQ(wrapped.lines, 2);
  EXPECT_LE(wrapped.size.x, one.size.x * 0.7f);
  EXPECT_EQ(font->Layout("a\nb\n\nc", 20, {100, 100}, {0, 1}).lines, 4);
  TextLayout right = font->Layout("x", 20, {100, 40}, {1, 0.5f});
  EXPECT_NEAR(right.quads[0].max.x, 100, 3);
  EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x98\x85"), (std::vector<uint32_t>{'a', 0xE9, 0x2605}));
  EXPECT_EQ(DecodeUtf8("\xE2\x98"), (std::vector<uint32_t>{0xFFFD, 0xFFFD}));  // cut short
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::vector<uint32_t>{0xFFFD, 0xFFFD}));  // overlong
}

// Damaged font files are refused or drawn as blanks: a cut-off file, bytes of garbage, a
// font's bytes with its tables scrambled. Never a read past the data.
TEST(FontLayout, ADamagedFontIsRefusedOrDrawsBlanksNeverPastItsData) {
  testing_support::HeadlessEngine headless;
  std::ifstream in(std::string(CITYSIEGE_FIXTURES_DIR) + "/../../content/fonts/Lato-Black.ttf", std::ios::binary);
  std::vector<uint8_t> font((std::istreambuf_iterator<char>(in)), {});
  ASSERT_GT(font.size(), 100000u);
  std::vector<uint8_t> scrambled = font;
  for (size_t i = 12; i < 12 + 16 * 17 && i < scrambled.size(); i += 7) scrambled[i] ^= 0x5A;  // the table records
  struct Case {
    const char* name;
    std::vector<uint8_t> data;
  } cases[] = {{"cut to 1000 bytes", {font.begin(), font.begin() + 1000}},
               {"cut in half", {font.begin(), font.begin() + std::ptrdiff_t(font.size() / 2)}},
               {"garbage", std::vector<uint8_t>(5000, 0xA5)},
               {"empty", {}},
               {"scrambled tables", scrambled}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    std::unique_ptr<Font> loaded = Font::FromData(std::move(c.data), error);
    if (!loaded) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    TextLayout layout = loaded->Layout("LEVEL 12 money", 40, {400, 100}, {0, 1});
    loaded->OutlineQuads(layout, 4);
  }
}

TEST(FontLayout, AFontPathThatIsAFolderIsReportedNotThrown) {
  testing_support::HeadlessEngine headless;
  engine::LogCapture log;
  namespace fs = std::filesystem;
  fs::path folder = fs::temp_directory_path() / ("citysiege-font-folder-" + std::to_string(::getpid()) + ".ttf");
  fs::create_directories(folder);
  fs::path name = fs::relative(folder, engine::ContentDir() / "fonts");
  EXPECT_EQ(Font::Load(name.replace_extension().string()), nullptr);
  fs::remove_all(folder);
  EXPECT_TRUE(log.ContainsPart("is a directory")) << "a folder named like a font";
}

// A label's text is shown up to a bound: megabytes of it, or of newlines, cost no more.
TEST(FontLayout, HugeTextIsLaidOutUpToItsBound) {
  testing_support::HeadlessEngine headless;
  Font* font = Font::Load("DejaVuSans");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->Layout(std::string(100000, '\n'), 20, {100, 100}, {0, 1}).lines, Font::kMaxLines);
}

}  // namespace
