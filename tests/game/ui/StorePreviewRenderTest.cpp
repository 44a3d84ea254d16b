// The store's preview drawn for real on an offscreen GL context: the preview camera draws
// the selected item into the render texture and the store's raw image shows it. Skips
// itself when this machine cannot give a GL context.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "game/ui/Content3DRenderSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

class StorePreviewRenderTest : public testing_support::EngineFixture {};

TEST_F(StorePreviewRenderTest, TheScreenShowsTheTurningModelThePreviewCameraDraws) {
  engine::WindowOptions options;
  options.width = 90;
  options.height = 160;
  options.offscreen = true;
  options.vsync = false;
  std::string error;
  auto window = engine::Window::Open(options, error);
  if (!window) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << error;

  // The main camera looks at nothing but its clear colour.
  auto* cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  auto* main = cam->AddComponent<engine::Camera>();
  main->clearFlags = engine::CameraClearFlags::SolidColor;
  main->backgroundColor = {0, 0, 0, 1};
  auto rig = engine::Prefab::Load("prefabs/store/StorePreview.json");
  ASSERT_NE(rig, nullptr);
  auto* preview = engine::Instantiate(*rig)->GetComponent<game::Content3DRenderSystem>();
  ASSERT_NE(preview, nullptr);
  preview->Init();
  engine::Transform* system = preview->transform().GetChild(0);
  auto* previewCamera = system->GetChild(0)->gameObject().GetComponent<engine::Camera>();
  ASSERT_NE(previewCamera->targetTexture, nullptr) << "the controller gave the camera its texture";
  system->GetChild(1)->GetChild(0)->gameObject().SetActive(true);  // the first tab's models

  auto* canvas = engine::CreateUIObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* shown = engine::CreateUIObject("3DContentRndImage", &canvas->transform());
  engine::RectTransform::Of(*shown)->SetSizeDelta({1080, 1080});
  auto* image = shown->AddComponent<engine::RawImage>();
  image->color = {0, 0, 0, 1};
  shown->AddComponent<game::RenderTextureController>();
  EXPECT_EQ(image->texture, "3DContentRenderTexture");
  EXPECT_EQ(image->color, glm::vec4(1));

  window->Attach(engine());
  Step();
  window->Detach(engine());
  int w = 0, h = 0;
  std::vector<uint8_t> rgba = window->ReadPixels(w, h);
  auto at = [&](int x, int y) { return glm::ivec3(rgba[(y * w + x) * 4], rgba[(y * w + x) * 4 + 1], rgba[(y * w + x) * 4 + 2]); };
  const glm::ivec3 background = glm::ivec3(glm::round(glm::vec3(previewCamera->backgroundColor) * 255.0f));
  // The picture's corner is the preview's clear colour; its middle, the sleeve's blue.
  const glm::ivec3 corner = at(w / 2 - 40, h / 2 - 40);
  EXPECT_NEAR(corner.r, background.r, 3);
  EXPECT_NEAR(corner.b, background.b, 3);
  const glm::ivec3 middle = at(w / 2, h / 2 + 5);
  EXPECT_GT(middle.b, middle.r + 30) << "no blue sleeve in the preview";
  EXPECT_NE(middle, background);
}

}  // namespace
