// Renders a tiny fixed scene on an offscreen GL context and checks what lands where.
// Skips itself when this machine cannot give a GL context.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/BuiltinMeshes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  glm::ivec4 At(int x, int y) const {  // y from the top
    const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

class OffscreenRenderTest : public testing_support::EngineFixture {
 protected:
  // Clear colour blue-grey; a red unlit quad 2 m wide, 5 m ahead; a green one up and right.
  void BuildScene() {
    auto* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0.2f, 0.4f, 0.6f, 1.0f};
    AddQuad({0, 0, 5}, {1, 0, 0, 1});
    AddQuad({1.2f, 2.2f, 5}, {0, 1, 0, 1});
  }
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
  Picture Render(engine::Window& window) {
    window.Attach(engine());
    Step();
    window.Detach(engine());
    Picture p;
    p.rgba = window.ReadPixels(p.width, p.height);
    return p;
  }
  std::string ADD_FAILURE_OR_SKIP;
};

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
  ASSERT_EQ(p.width, 90);
  ASSERT_EQ(p.height, 160);
  ExpectColor(p, 45, 80, {255, 0, 0}, "red quad in the centre");
  ExpectColor(p, 2, 2, {51, 102, 153}, "clear colour in the top-left corner");
  ExpectColor(p, 88, 158, {51, 102, 153}, "clear colour in the bottom-right corner");
  // The green quad's centre, projected by the camera (screen y counts from the bottom).
  engine::Camera* cam = engine::Camera::main();
  glm::vec3 s = cam->WorldToScreenPoint({1.2f, 2.2f, 5});
  ExpectColor(p, int(s.x), p.height - 1 - int(s.y), {0, 255, 0}, "green quad");
  EXPECT_EQ(engine().GetSubsystem<engine::RenderSystem>().stats().drawCalls, 2);
}

TEST_F(OffscreenRenderTest, OpenGlAndOpenGlEsDrawTheSamePicture) {
  Picture gl, es;
  {
    auto window = Open(false);
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << ADD_FAILURE_OR_SKIP;
    BuildScene();
    gl = Render(*window);
  }
  {
    auto window = Open(true);
    if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context on this machine: " << ADD_FAILURE_OR_SKIP;
    es = Render(*window);
  }
  ASSERT_EQ(gl.rgba.size(), es.rgba.size());
  int differing = 0;
  for (size_t i = 0; i < gl.rgba.size(); ++i) differing += std::abs(int(gl.rgba[i]) - int(es.rgba[i])) > 8;
  EXPECT_LE(differing, int(gl.rgba.size() / 200)) << "pixels differ between OpenGL and OpenGL ES";
}

}  // namespace
