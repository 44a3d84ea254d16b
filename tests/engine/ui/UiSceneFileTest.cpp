/*
 * Runs short JSON scene texts through BuildObjects and checks either the UI objects that come out
 * or the messages reported for bad values. Build does the common work: it parses the text, builds
 * into the fixture's active scene and activates the roots only when the build succeeded. The tests
 * then walk down from the returned roots to read components and rectangles, which depend on the
 * 1080x1920 canvas or on an authored world-space size.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class UiSceneFile : public testing_support::EngineFixture {
 protected:
  // Builds the "objects" array of the given text. Nothing is read from disk: "hud.json" is just
  // the name that error messages are expected to carry. On failure it returns false with the
  // reasons in errors, and whatever is in roots has not been activated.
  bool Build(const char* text, std::vector<GameObject*>& roots, std::vector<std::string>& errors) {
    BuildOptions options;
    options.file = "hud.json";
    options.scene = engine().scenes().activeScene();
    if (!BuildObjects(Json::parse(text)["objects"], options, roots, errors)) return false;
    ActivateBuilt(roots);
    return true;
  }
};

TEST_F(UiSceneFile, RectTransformsAndGraphicsLoadFromTheirKeys) {
  std::vector<GameObject*> roots;
  std::vector<std::string> errors;
  ASSERT_TRUE(Build(R"({"objects": [{"id": "canvas", "name": "Canvas", "rectTransform": {},
      "components": [{"type": "Canvas", "sortingOrder": 3}],
      "children": [{"id": "bar", "name": "Bar",
        "rectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                          "anchoredPosition": [0, -40], "sizeDelta": [-100, 60]},
        "components": [
          {"type": "Image", "imageType": "Filled", "fillAmount": 0.25, "color": [1, 1, 1, 0.5],
           "material": {"shader": "UI/FourCornerGradient", "colors": {"_TopLeftColor": [1, 0, 0, 1]}}},
          {"type": "Label", "text": "Level 3", "alignment": "UpperLeft"}]}]}]})",
                    roots, errors))
      << (errors.empty() ? "" : errors[0]);
  GameObject* bar = roots[0]->transform().GetChild(0) ? &roots[0]->transform().GetChild(0)->gameObject() : nullptr;
  ASSERT_TRUE(bar);
  RectTransform* rt = RectTransform::Of(*bar);
  ASSERT_TRUE(rt);
  // The anchors span the full width, so the width is 1080 - 100 = 980. Vertically both anchors are
  // 1, so the height is the plain sizeDelta of 60. No frame has been stepped yet, so the sizes
  // must already hold right after activation.
  EXPECT_EQ(rt->rect().size, glm::vec2(980, 60));  // a stretched strip along the top of 1080x1920
  // The local position is that of the pivot, measured from the canvas centre. The top edge is at
  // 1920 / 2 = 960 and the anchored offset moves it 40 down, giving 920.
  EXPECT_EQ(glm::vec2(rt->localPosition()), glm::vec2(0, 960 - 40));
  EXPECT_EQ(roots[0]->GetComponent<Canvas>()->sortingOrder, 3);
  auto* image = bar->GetComponent<Image>();
  EXPECT_EQ(image->type, ImageType::Filled);
  EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);
  EXPECT_EQ(image->material.shader, "UI/FourCornerGradient");
  EXPECT_EQ(image->material.GetColor("_TopLeftColor"), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(bar->GetComponent<Label>()->text, "Level 3");
  EXPECT_EQ(bar->GetComponent<Label>()->alignment, TextAlignment::UpperLeft);
}

// Each case puts one faulty component on an object named "Panel" and expects the build to fail.
// The first error has to name the file, the object and the field, so that an author can find the
// bad value from the message alone.
TEST_F(UiSceneFile, BadUiValuesNameTheFileObjectAndField) {
  struct Case {
    const char* component;
    const char* expected;
  } cases[] = {
      {R"({"type": "Image", "imageType": "Round"})", "Image.imageType: unknown value \"Round\""},
      {R"({"type": "Image", "material": {"colors": {"_Color": [1, 0]}}})", "_Color: expected an array of 4 numbers"},
      {R"({"type": "Image", "material": {"floats": 3}})", "floats: expected an object of property names"},
      {R"({"type": "Canvas", "renderMode": "Floating"})", "Canvas.renderMode: unknown value \"Floating\""},
  };
  for (const Case& c : cases) {
    std::string text = std::string(R"({"objects": [{"name": "Panel", "rectTransform": {}, "components": [)") +
                       c.component + "]}]}";
    std::vector<GameObject*> roots;
    std::vector<std::string> errors;
    EXPECT_FALSE(Build(text.c_str(), roots, errors));
    // Fatal, because the checks below read errors[0].
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("hud.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Panel"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
  }
}

TEST_F(UiSceneFile, AWorldSpaceCanvasKeepsItsAuthoredRect) {
  // A panel floating over a building: its size is authored, not the screen's, and its
  // stretched children split that size.
  std::vector<GameObject*> roots;
  std::vector<std::string> errors;
  ASSERT_TRUE(Build(R"({"objects": [{"name": "Building", "children": [{"name": "Panel",
      "rectTransform": {"anchoredPosition": [0, 6], "scale": [0.01, 0.01, 0.01], "sizeDelta": [300, 110]},
      "components": [{"type": "Canvas", "renderMode": "WorldSpace"}],
      "children": [{"name": "Bar", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 0.4], "sizeDelta": [-10, -10]},
                    "components": [{"type": "Image"}]}]}]}]})",
                    roots, errors))
      << (errors.empty() ? "" : errors[0]);
  // A frame passes first, so that a canvas which took on the screen size while updating would show
  // up in the checks below.
  Step();
  Transform* panel = roots[0]->transform().GetChild(0);
  ASSERT_TRUE(panel);
  RectTransform* rt = RectTransform::Of(panel->gameObject());
  ASSERT_TRUE(rt);
  EXPECT_EQ(rt->rect().size, glm::vec2(300, 110));
  RectTransform* bar = RectTransform::Of(panel->GetChild(0)->gameObject());
  // The bar spans the full width and the lower 0.4 of the panel, less 10 each way: 300 - 10 = 290
  // and 110 * 0.4 - 10 = 34.
  EXPECT_EQ(bar->rect().size, glm::vec2(290, 34));
  glm::vec3 corners[4];
  rt->GetWorldCorners(corners);
  EXPECT_NEAR(corners[1].y - corners[0].y, 1.1f, 1e-4f);  // 110 units at a hundredth
  // The panel is centred on y = 6, so its lower edge lies half of 1.1 below that, at 5.45.
  EXPECT_NEAR(corners[0].y, 6 - 0.55f, 1e-4f);
}

}  // namespace
