// Renders a tiny fixed scene on an offscreen GL context and checks what lands where.
// Skips itself when this machine cannot give a GL context.
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/BuiltinMeshes.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/PngFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

// Pixels read back from a window, four bytes each in the order red, green, blue, alpha, stored row
// after row without padding. The two sizes belong to the same read as the bytes, because At works
// out its offsets from width.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // The caller keeps x within 0 to width - 1 and y within 0 to height - 1, since the index goes
  // straight into the vector. In a 90 pixel wide picture, At(45, 80) starts at byte (80 * 90 + 45)
  // * 4 = 28980. Widening y first makes the whole product size_t arithmetic.
  glm::ivec4 At(int x, int y) const {  // y from the top
    const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

class OffscreenRenderTest : public testing_support::EngineFixture {
 protected:
  // Clear colour blue-grey; a red unlit quad 2 m wide, 5 m ahead; a green one up and right.
  void BuildScene() {
    // The camera keeps its default pose, so the tests take it to stand at the origin looking along
    // +z, which puts the red quad in the middle of the picture.
    auto* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0.2f, 0.4f, 0.6f, 1.0f};
    // The red quad goes in first because several tests fetch it as element 0 of
    // FindObjectsOfType<MeshRenderer>(). Another renderer created ahead of it would make them
    // change the wrong object.
    AddQuad({0, 0, 5}, {1, 0, 0, 1});
    // Covers x 0.2 to 2.2 and y 1.2 to 3.2, while the red quad ends at y = 1, so the two don't
    // overlap and each can be sampled by itself.
    AddQuad({1.2f, 2.2f, 5}, {0, 1, 0, 1});
  }
  // Everything the renderer does in one picture: sky, sun with shadows, lit and unlit
  // meshes, an outline, a transparent quad, a filled image and a label.
  void BuildRichScene() {
    auto* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 4, -6});
    cam->transform().SetEulerAngles({25, 0, 0});
    cam->AddComponent<engine::Camera>();
    auto* outline = GameObject::Create("Outline", &cam->transform())->AddComponent<engine::OutlineEffect>();
    // Layers are bits in the mask: bit 20 selects the cube that is put on layer 20 below, and no
    // other shape here.
    outline->layers = engine::LayerMask{1u << 20};
    auto* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50, -30, 0});
    sun->AddComponent<engine::Light>();
    AddShape("Plane", "Lit", {0, 0, 5}, {0.6f, 0.85f, 0.45f, 1}, {1, 1, 1});
    AddShape("Cube", "Lit", {-1, 0.5f, 4}, {1, 0.45f, 0.4f, 1}, {1, 1, 1})->SetLayer(20);
    AddShape("Sphere", "Lit", {1.2f, 0.6f, 5}, {0.4f, 0.7f, 1, 1}, {1.2f, 1.2f, 1.2f});
    auto* glass = AddShape("Quad", "Unlit", {0, 1, 3}, {1, 1, 1, 0.4f}, {1, 1, 1});
    // The 0.4 alpha in the colour is paired with this switch on the material. AddShape makes a new
    // material for each call, so changing the shared one affects this quad alone.
    glass->GetComponent<engine::MeshRenderer>()->sharedMaterial()->SetTransparent(true);
    auto* canvas = engine::CreateUIObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* bar = engine::CreateUIObject("Bar", &canvas->transform());
    engine::RectTransform::Of(*bar)->SetSizeDelta({600, 60});
    auto* image = bar->AddComponent<engine::Image>();
    image->type = engine::ImageType::Filled;
    image->fillAmount = 0.6f;
    image->material.shader = "FillBar";
    image->material.SetColor("_TopLeftColor", {1, 0, 0, 1});
    image->material.SetColor("_TopRightColor", {1, 1, 0, 1});
    auto* text = engine::CreateUIObject("Text", &canvas->transform());
    engine::RectTransform::Of(*text)->SetSizeDelta({800, 200});
    engine::RectTransform::Of(*text)->SetAnchoredPosition({0, 300});
    text->AddComponent<engine::Label>()->text = "CITY SIEGE";
    // Every other material shader, so both kinds of context compile them all.
    auto* ripple = AddShape("Quad", "TapRipple", {-2, 1, 3}, {1, 1, 1, 1}, {1, 1, 1});
    ripple->GetComponent<engine::MeshRenderer>()->sharedMaterial()->SetFloat("_R", 0.5f);
    auto* icon = AddShape("Quad", "IconSweep", {2, 1, 3}, {1, 1, 1, 1}, {1, 1, 1});
    icon->GetComponent<engine::MeshRenderer>()->sharedMaterial()->SetFloat("_Progression", 1.0f);
    AddShape("Cube", "UI", {0, 3, 8}, {1, 1, 1, 1}, {1, 1, 1});
  }
  // The mesh name also becomes the object's name. Each call creates its own material, and the
  // object is returned so that the caller can set its layer or reach that material through the
  // renderer.
  GameObject* AddShape(const char* mesh, const char* shader, glm::vec3 at, glm::vec4 color, glm::vec3 scale) {
    auto* go = GameObject::Create(mesh);
    go->transform().SetPosition(at);
    go->transform().SetLocalScale(scale);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::BuiltinMesh(mesh));
    auto material = std::make_shared<engine::Material>(shader);
    material->SetColor(color);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
  }
  // Equivalent to AddShape with the "Quad" mesh, the "Unlit" shader and a scale of 2 on every
  // axis, for callers that need nothing back.
  void AddQuad(glm::vec3 at, glm::vec4 color) {
    auto* go = GameObject::Create("Quad");
    go->transform().SetPosition(at);
    go->transform().SetLocalScale({2, 2, 2});
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::BuiltinMesh("Quad"));
    auto material = std::make_shared<engine::Material>("Unlit");
    material->SetColor(color);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  }
  // Null (and the test skipped) when no context of that kind exists here.
  std::unique_ptr<engine::Window> Open(bool gles) {
    engine::WindowOptions options;
    options.width = 90;
    options.height = 160;
    options.offscreen = true;
    options.gles = gles;
    options.vsync = false;
    std::string error;
    auto window = engine::Window::Open(options, error);
    if (!window) ADD_FAILURE_OR_SKIP = error;
    return window;
  }
  // Runs one engine frame with the window attached and then reads the result. The window is
  // detached again each time, so a test can change the scene and call this repeatedly on the same
  // window to compare pictures.
  Picture Render(engine::Window& window) {
    window.Attach(engine());
    Step();
    window.Detach(engine());
    Picture p;
    // ReadPixels fills in width and height through its arguments while returning the bytes, so all
    // three fields come from one read.
    p.rgba = window.ReadPixels(p.width, p.height);
    return p;
  }
  std::string ADD_FAILURE_OR_SKIP;
};


// Allows 3 steps either way per channel for rounding, so a wanted 51 accepts 48 to 54. Alpha is
// not compared. The channels are separate EXPECTs, so one wrong colour reports each channel that
// is off and the test carries on.
void ExpectColor(const Picture& p, int x, int y, glm::ivec3 want, const char* what) {
  glm::ivec4 got = p.At(x, y);
  EXPECT_NEAR(got.r, want.r, 3) << what << " at " << x << "," << y;
  EXPECT_NEAR(got.g, want.g, 3) << what << " at " << x << "," << y;
  EXPECT_NEAR(got.b, want.b, 3) << what << " at " << x << "," << y;
}

TEST_F(OffscreenRenderTest, ClearColourAndQuadsLandWhereTheCameraProjectsThem) {
  auto window = Open(false);
  if (!window) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << ADD_FAILURE_OR_SKIP;
  BuildScene();
  Picture p = Render(*window);
  // The size checks are ASSERTs because the fixed pixel positions below mean nothing in a picture
  // of another size.
  ASSERT_EQ(p.width, 90);
  ASSERT_EQ(p.height, 160);
  ExpectColor(p, 45, 80, {255, 0, 0}, "red quad in the centre");
  // The background floats times 255: 0.2 gives 51, 0.4 gives 102 and 0.6 gives 153. An exact match
  // means no gamma curve is applied on the way to the picture.
  ExpectColor(p, 2, 2, {51, 102, 153}, "clear colour in the top-left corner");
  ExpectColor(p, 88, 158, {51, 102, 153}, "clear colour in the bottom-right corner");
  // The green quad's centre, projected by the camera (screen y counts from the bottom).
  engine::Camera* cam = engine::Camera::main();
  glm::vec3 s = cam->WorldToScreenPoint({1.2f, 2.2f, 5});
  // Screen y grows upwards and picture rows grow downwards, hence the flip: with a height of 160,
  // screen y 0 is row 159.
  ExpectColor(p, int(s.x), p.height - 1 - int(s.y), {0, 255, 0}, "green quad");
  // One call for each of the two quads. Adding a visible object to BuildScene changes this number.
  EXPECT_EQ(engine().GetSubsystem<engine::RenderSystem>().stats().drawCalls, 2);
}

TEST_F(OffscreenRenderTest, TexturesSampleWithTheMaterialsOffsetAndScale) {
  auto window = Open(false);
  if (!window) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << ADD_FAILURE_OR_SKIP;
  BuildScene();
  // Handed to the material by address below, so it has to stay alive through both renders.
  engine::Texture2D picture(2, 1);  // left half blue, right half white
  picture.SetPixel(0, 0, 0x0000FFFFu);
  picture.SetPixel(1, 0, 0xFFFFFFFFu);
  // Point sampling keeps each half one flat colour. Blending between the two texels would tint the
  // sampled pixels and miss the pure blue and white expected.
  picture.filterMode = engine::FilterMode::Point;
  engine::Material* m = engine().FindObjectsOfType<engine::MeshRenderer>()[0]->material();
  // The quad was red; a white material colour lets the texture's own colours show unchanged.
  m->SetColor({1, 1, 1, 1});
  m->SetTexture("_MainTex", &picture);
  Picture plain = Render(*window);
  ExpectColor(plain, 30, 80, {0, 0, 255}, "left of the quad");
  ExpectColor(plain, 60, 80, {255, 255, 255}, "right of the quad");
  // The left half now reads u from 0.5 to 1, which is white. The right half reads 1 to 1.5, which
  // has to wrap round to 0 to 0.5 to come out blue, so this also depends on the texture repeating.
  m->SetTextureOffset("_MainTex", {0.5f, 0});  // shifted by half: the colours swap sides
  Picture shifted = Render(*window);
  ExpectColor(shifted, 30, 80, {255, 255, 255}, "left of the shifted quad");
  ExpectColor(shifted, 60, 80, {0, 0, 255}, "right of the shifted quad");
}

TEST_F(OffscreenRenderTest, BrokenRuntimeMeshesDrawWhatIsValidAndNothingElse) {
  auto window = Open(false);
  if (!window) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << ADD_FAILURE_OR_SKIP;
  BuildScene();
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}};
  mesh->indices = {0, 1, 2, 0, 2, 7};            // the second triangle points past the vertices
  // The first sub-mesh takes all six indices, so it contains both the good triangle and the bad
  // one. The second starts at 3 and asks for 300 where only 3 remain.
  mesh->subMeshes = {{0, 6}, {3, 300}};         // and the second sub-mesh past the indices
  // The arrays were filled directly, so the mesh is told about the change before it is drawn.
  mesh->MarkModified();
  auto* go = GameObject::Create("Broken");
  // At this height the valid triangle lies between y = -3.5 and -1.5, clear of the red quad, so
  // the centre pixel tells whether the frame survived the bad data.
  go->transform().SetPosition({0, -2.5f, 5});
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
  go->AddComponent<engine::MeshRenderer>();
  Picture p = Render(*window);
  ExpectColor(p, 45, 80, {255, 0, 0}, "the rest of the scene");
}

TEST_F(OffscreenRenderTest, TheScenesSkyObjectCoversTheCamerasSky) {
  auto window = Open(false);
  if (!window) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << ADD_FAILURE_OR_SKIP;
  BuildScene();
  engine::Camera::main()->clearFlags = engine::CameraClearFlags::Skybox;
  Picture plain = Render(*window);
  EXPECT_GT(plain.At(2, 2).b, 200) << "the default sky is light blue overhead";
  // Centred on the camera at the origin and scaled by 200, the sphere encloses both the camera and
  // the quads, so it is seen from inside.
  auto* sky = AddShape("Sphere", "Sky", {0, 0, 0}, {1, 1, 1, 1}, {200, 200, 200});
  engine::Material* m = sky->GetComponent<engine::MeshRenderer>()->sharedMaterial();
  // With all three bands magenta the expected colour is the same wherever the sampled pixel falls
  // in the gradient.
  for (const char* band : {"_TopColor", "_HorizonColor", "_BottomColor"}) m->SetColor(band, {1, 0, 1, 1});
  Picture p = Render(*window);
  ExpectColor(p, 2, 2, {255, 0, 255}, "the sky object's gradient");
  // The sky object must stay behind everything else, even though it is an ordinary mesh in the
  // scene.
  ExpectColor(p, 45, 80, {255, 0, 0}, "the scene in front of it");
}

TEST_F(OffscreenRenderTest, MirroredMeshesStillShowTheirFront) {
  auto window = Open(false);
  if (!window) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << ADD_FAILURE_OR_SKIP;
  BuildScene();
  // A negative scale on one axis reverses the winding of the triangles, so a renderer that culls
  // back faces has to allow for it or the quad disappears. The quad is symmetric, so it still
  // covers the centre.
  engine().FindObjectsOfType<engine::MeshRenderer>()[0]->transform().SetLocalScale({-2, 2, 2});
  ExpectColor(Render(*window), 45, 80, {255, 0, 0}, "mirrored red quad");
}

TEST_F(OffscreenRenderTest, OutlineRimsTheChosenLayersAndSwitchesOff) {
  auto window = Open(false);
  if (!window) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << ADD_FAILURE_OR_SKIP;
  BuildScene();
  auto* outline = GameObject::Create("Outline", &engine::Camera::main()->transform())->AddComponent<engine::OutlineEffect>();
  outline->layers = engine::LayerMask{1u << 20};
  outline->color = {1, 1, 0, 1};
  outline->width = 3;
  // Puts the quad on the layer the outline's mask selects; the green quad stays off it.
  engine().FindObjectsOfType<engine::MeshRenderer>()[0]->gameObject().SetLayer(20);  // the red quad
  Picture on = Render(*window);
  // The red quad spans the middle of the picture; just left of its edge is the rim.
  engine::Camera* cam = engine::Camera::main();
  // The middle of the quad's left edge: its centre is at x = 0 and it reaches 1 m to each side.
  // Two pixels further left is still inside the rim of width 3.
  glm::vec3 edge = cam->WorldToScreenPoint({-1, 0, 5});
  int x = int(edge.x) - 2, y = cam->pixelHeight() - 1 - int(edge.y);
  ExpectColor(on, x, y, {255, 255, 0}, "outline just outside the quad");
  ExpectColor(on, 45, 80, {255, 0, 0}, "quad itself");
  // Nothing else changes between the two renders, so the same pixel going back to the background
  // colour is down to this switch.
  outline->SetEnabled(false);
  Picture off = Render(*window);
  ExpectColor(off, x, y, {51, 102, 153}, "no outline once switched off");
}

TEST_F(OffscreenRenderTest, RawImageShowsWhatAnotherCameraDrewIntoARenderTexture) {
  auto window = Open(false);
  if (!window) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << ADD_FAILURE_OR_SKIP;
  BuildScene();
  const std::string preview = CITYSIEGE_FIXTURES_DIR "/resources/render/Preview";
  auto* previewCamera = GameObject::Create("Preview Camera")->AddComponent<engine::Camera>();
  // The raw image below is given the same path, which is how it ends up showing the texture this
  // camera draws into.
  previewCamera->targetTexture = engine::Resources::Load<engine::RenderTexture>(preview);
  ASSERT_NE(previewCamera->targetTexture, nullptr);
  previewCamera->clearFlags = engine::CameraClearFlags::SolidColor;
  previewCamera->backgroundColor = {1, 1, 0, 1};
  // An empty mask leaves the preview camera no layer to draw, so its texture holds nothing but the
  // yellow clear colour.
  previewCamera->cullingMask = engine::LayerMask{0};
  auto* canvas = engine::CreateUIObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* shown = engine::CreateUIObject("Preview", &canvas->transform());
  // At 12 units to a pixel, 600 down is 50 pixels, which is where the 80 + 50 row below comes
  // from. The image is about 33 pixels high, so that row is well inside it.
  engine::RectTransform::Of(*shown)->SetAnchoredPosition({0, -600});  // below the red quad
  engine::RectTransform::Of(*shown)->SetSizeDelta({400, 400});
  shown->AddComponent<engine::RawImage>()->texture = preview;
  Picture p = Render(*window);
  ExpectColor(p, 45, 80 + 50, {255, 255, 0}, "the render texture on the raw image");
  ExpectColor(p, 45, 80, {255, 0, 0}, "the main camera's quad");
}

TEST_F(OffscreenRenderTest, ShadowFlagsDecideWhoDarkensWhom) {
  auto window = Open(false);
  if (!window) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << ADD_FAILURE_OR_SKIP;
  // Looking straight down on a lit floor; the sun shines down and forward, so the floating
  // cube's shadow falls 2 m further on than the cube itself.
  auto* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 8, 5});
  cam->transform().SetEulerAngles({90, 0, 0});
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  auto* sun = GameObject::Create("Sun")->AddComponent<engine::Light>();
  // At a 45 degree pitch the light moves forward as far as it falls, so the cube at height 2 and z
  // = 4 casts its shadow around z = 6 on the floor.
  sun->transform().SetEulerAngles({45, 0, 0});
  sun->shadowStrength = 0.8f;
  auto* floor = AddShape("Plane", "Lit", {0, 0, 5}, {0.5f, 0.5f, 0.5f, 1}, {1, 1, 1})->GetComponent<engine::MeshRenderer>();
  auto* cube = AddShape("Cube", "Lit", {0, 2, 4}, {1, 1, 1, 1}, {1, 1, 1})->GetComponent<engine::MeshRenderer>();
  // Turns a world point into a picture position with rows counted from the top. It relies on the
  // camera's pixel size, so it may only be called after a first Render.
  auto at = [&](glm::vec3 world) {
    glm::vec3 s = camera->WorldToScreenPoint(world);
    return glm::ivec2(int(s.x), camera->pixelHeight() - 1 - int(s.y));
  };
  // The floor is an even grey, so one channel is enough to compare its brightness.
  auto brightness = [](const Picture& p, glm::ivec2 xy) { return p.At(xy.x, xy.y).g; };
  Picture both = Render(*window);
  // The second point is 1.8 m to the side, well outside the 1 m wide cube's shadow. Both positions
  // serve all three renders, since the camera never moves.
  glm::ivec2 shadow = at({0, 0, 6}), open = at({1.8f, 0, 3});  // the screen's size is known once drawn
  EXPECT_LT(brightness(both, shadow), brightness(both, open) * 0.75) << "the cube darkens the floor";
  cube->castShadows = false;
  Picture noCaster = Render(*window);
  EXPECT_NEAR(brightness(noCaster, shadow), brightness(noCaster, open), 3) << "a non-casting cube leaves no shadow";
  // Casting is restored so that the last render differs from the first only in the floor's
  // receiveShadows flag.
  cube->castShadows = true;
  floor->receiveShadows = false;
  Picture noReceiver = Render(*window);
  EXPECT_NEAR(brightness(noReceiver, shadow), brightness(noReceiver, open), 3) << "a non-receiving floor stays lit";
}

TEST_F(OffscreenRenderTest, LabelsDrawTheirOutlineAndDropShadow) {
  auto window = Open(false);
  if (!window) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << ADD_FAILURE_OR_SKIP;
  auto* camera = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  camera->gameObject().SetTag("MainCamera");
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = {0, 0, 0, 1};
  auto* canvas = engine::CreateUIObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* text = engine::CreateUIObject("Text", &canvas->transform());
  // The text box fills the whole 1080 by 1920 canvas, so the large letter is not short of room.
  engine::RectTransform::Of(*text)->SetSizeDelta({1080, 1920});
  auto* label = text->AddComponent<engine::Label>();
  label->text = "H";
  label->fontSize = 1000;  // about 85 pixels here
  label->color = {1, 1, 1, 1};
  // Counts of white (text), red (outline) and blue (shadow) pixels, and where they sit.
  struct Parts {
    int white = 0, red = 0, blue = 0;
    glm::vec2 whiteCentre{0}, blueCentre{0};
  };
  // Renders a new frame on each call and sorts its pixels by colour. The strict limits leave out
  // the smoothed edges: a mid-grey pixel of 128 counts as nothing, so only solid areas are
  // compared.
  auto parts = [&] {
    Picture p = Render(*window);
    Parts out;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        glm::ivec4 c = p.At(x, y);
        if (c.r > 240 && c.g > 240 && c.b > 240) ++out.white, out.whiteCentre += glm::vec2(x, y);
        if (c.r > 240 && c.g < 15 && c.b < 15) ++out.red;
        if (c.b > 240 && c.r < 15 && c.g < 15) ++out.blue, out.blueCentre += glm::vec2(x, y);
      }
    // Until here the centre is a sum; dividing by the count makes it an average, and the test
    // avoids a division by zero when the colour is absent.
    if (out.white) out.whiteCentre /= float(out.white);
    if (out.blue) out.blueCentre /= float(out.blue);
    return out;
  };
  Parts plain = parts();
  EXPECT_GT(plain.white, 100);
  EXPECT_EQ(plain.red + plain.blue, 0);

  label->outlineColor = {1, 0, 0, 1};
  label->outlineWidth = 48;  // 4 pixels
  Parts outlined = parts();
  // Whole-number division gives a 5% allowance: 400 white pixels may become 380 to 420.
  EXPECT_NEAR(outlined.white, plain.white, plain.white / 20) << "the outline goes around the text, not over it";
  EXPECT_GT(outlined.red, plain.white / 4) << "a rim around every stroke";
  EXPECT_EQ(outlined.blue, 0);

  // Zero alpha alone has to hide the outline, since its width is still 48. The next render
  // therefore tests the shadow by itself.
  label->outlineColor.a = 0;
  label->shadowColor = {0, 0, 1, 1};
  label->shadowOffset = {120, -120};  // 10 pixels right and down
  Parts shadowed = parts();
  EXPECT_EQ(shadowed.red, 0);
  // An ASSERT, because with no blue pixels the blue centre would stay at zero and the shift below
  // would be meaningless.
  ASSERT_GT(shadowed.blue, 50);
  // Only the part of the shadow not covered by the white letter counts as blue, so the distance
  // between centres is not exactly the 10 pixel offset. That is why the limits below ask only for
  // more than 3.
  glm::vec2 shift = shadowed.blueCentre - shadowed.whiteCentre;
  EXPECT_GT(shift.x, 3.0f) << "the shadow lies to the right";
  EXPECT_GT(shift.y, 3.0f) << "and below (picture rows count down)";
}

TEST_F(OffscreenRenderTest, OpenGlAndOpenGlEsDrawTheSamePicture) {
  // Declared outside the two blocks so the pictures outlive their windows. Each block closes its
  // window before the next one opens, and the scene is built once and drawn by both contexts.
  Picture gl, es;
  {
    auto window = Open(false);
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << ADD_FAILURE_OR_SKIP;
    BuildRichScene();
    gl = Render(*window);
  }
  {
    auto window = Open(true);
    if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context on this machine: " << ADD_FAILURE_OR_SKIP;
    es = Render(*window);
  }
  EXPECT_FALSE(log().ContainsPart("cannot be used")) << "a built-in shader failed to build";
  // The loop below indexes both pictures with one counter, so different sizes must stop the test
  // here.
  ASSERT_EQ(gl.rgba.size(), es.rgba.size());
  int differing = 0;
  // Counts colour channels rather than whole pixels, each differing by more than 8 adding one. The
  // picture has 90 * 160 * 4 = 57600 of them, so the limit of one in 200 allows 288.
  for (size_t i = 0; i < gl.rgba.size(); ++i) differing += std::abs(int(gl.rgba[i]) - int(es.rgba[i])) > 8;
  EXPECT_LE(differing, int(gl.rgba.size() / 200)) << "pixels differ between OpenGL and OpenGL ES";
  // And it is a picture, not an empty frame: sky at the top, ground lower down.
  EXPECT_GT(gl.At(45, 2).b, gl.At(45, 2).r);
  EXPECT_GT(gl.At(45, 150).g, gl.At(45, 150).b);
}

// Where everything stands: each object's world pose and scale, in scene order.
std::vector<std::array<float, 10>> Poses(engine::Engine& e) {
  std::vector<std::array<float, 10>> out;
  std::vector<engine::Transform*> pending;
  for (engine::Scene* scene : e.scenes().loadedScenes())
    for (engine::GameObject* root : scene->roots()) pending.push_back(&root->transform());
  while (!pending.empty()) {
    engine::Transform* t = pending.back();
    pending.pop_back();
    const glm::vec3 p = t->position(), s = t->lossyScale();
    const glm::quat q = t->rotation();
    // Three floats of position, four of rotation and three of scale, all in world space, so moving
    // a parent also shows up in its descendants.
    out.push_back({p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z});
    for (engine::Transform* child : t->children()) pending.push_back(child);
  }
  return out;
}

// The game plays the same drawn or not: drawing a frame reads the scene and writes nothing,
// not even the layout of a canvas whose settings changed after it woke.
TEST_F(OffscreenRenderTest, DrawingAFrameMovesNothing) {
  auto window = Open(false);
  if (!window) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << ADD_FAILURE_OR_SKIP;
  BuildRichScene();
  auto* late = engine::CreateUIObject("LateCanvas");
  auto* canvas = late->AddComponent<engine::Canvas>();
  canvas->referenceResolution = {1125, 2436};
  canvas->matchWidthOrHeight = 1;
  auto* strip = engine::CreateUIObject("Strip", &late->transform());
  // Both anchors sit at the bottom centre of the canvas, so the strip's place depends on the
  // canvas layout and would reveal a layout redone while drawing.
  engine::RectTransform::Of(*strip)->SetAnchorMin({0.5f, 0});
  engine::RectTransform::Of(*strip)->SetAnchorMax({0.5f, 0});
  engine::RectTransform::Of(*strip)->SetSizeDelta({3000, 250});
  strip->AddComponent<engine::Image>();
  canvas->referenceResolution = {1080, 1920};  // changed again within the frame
  auto& renderer = engine().GetSubsystem<engine::RenderSystem>();
  for (int frame = 0; frame < 3; ++frame) {
    // The normal frame runs first with no window attached. The poses are taken after it, and then
    // only the render phase runs, so any difference has to come from drawing.
    Step();
    const auto before = Poses(engine());
    window->Attach(engine());
    renderer.Run(engine::FramePhase::Render);
    window->Detach(engine());
    // Compares the floats exactly, with no tolerance, because drawing is meant to write nothing at
    // all.
    EXPECT_EQ(Poses(engine()), before) << "frame " << frame;
    // Leaves a changed canvas setting for the next round: the first frame runs with 1, the second
    // with 0 and the third with 0.25.
    canvas->matchWidthOrHeight = 0.25f * float(frame);
  }
}

}  // namespace
