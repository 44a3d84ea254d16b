// What keeps the view of the city clear: the town panel announces the town and goes, the
// buildings' health panels stay out of the HUD's band.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/levelend/HealthPanelView.h"
#include "game/ui/TownUI.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::HealthPanelView;
using game::TownUI;

// Builds small scenes by hand, steps time and reads positions and alpha back. The town test takes
// one panel through showing, sliding out and being activated again. The other places buildings
// around the camera's view and checks whether each health panel stayed, came down or faded.
// Nothing hands the camera to the panels, so it has to exist, with its MainCamera tag, before they
// are stepped.
class LevelEndViewTest : public testing_support::EngineFixture {
 protected:
  // A camera at the origin looking along +z; 60 degrees high, 540 x 960.
  engine::Camera* MakeCamera() {
    auto* go = engine::GameObject::Create("Camera");
    go->SetTag("MainCamera");
    return go->AddComponent<engine::Camera>();
  }
  // A building at foot, with its panel `height` over the foot.
  HealthPanelView* MakePanel(glm::vec3 foot, float height) {
    auto* building = engine::GameObject::Create("Building");
    building->transform().SetPosition(foot);
    auto* panel = engine::GameObject::Create("Panel", &building->transform());
    panel->transform().SetLocalPosition({0, height, 0});
    auto* view = panel->AddComponent<HealthPanelView>();
    // The lowered case counts on this value: a building 10 units away should have its panel at a
    // depth of about 8.
    view->frontOffset = 2;
    return view;
  }
  // The test adds no CanvasGroup itself, so the view has to come with one.
  static float Alpha(const HealthPanelView& view) { return view.GetComponent<engine::CanvasGroup>()->alpha; }
};

TEST_F(LevelEndViewTest, TheTownPanelStaysAMomentThenSlidesUpFadesAndHidesAndShowsWholeNextTime) {
  auto* go = engine::CreateUIObject("TownUI");
  // Inactive until its place is set and TownUI added, so that the first activation already finds
  // the panel at -235.
  go->SetActive(false);
  auto* rect = engine::RectTransform::Of(*go);
  rect->SetAnchoredPosition({0, -235});
  go->AddComponent<TownUI>();
  go->SetActive(true);
  auto* group = go->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  StepSeconds(TownUI::kShowSeconds - 0.1);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -235);
  // The first 0.1 s completes the show time and the rest reaches the middle of the slide, where
  // both height and alpha must be on their way.
  StepSeconds(0.1 + TownUI::kHideSeconds / 2);
  EXPECT_GT(rect->anchoredPosition().y, -235);
  EXPECT_LT(group->alpha, 1);
  StepSeconds(TownUI::kHideSeconds);
  EXPECT_FALSE(go->activeSelf());
  go->SetActive(true);
  // Checked without a step: activation alone must bring back the full alpha and the starting
  // place.
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -235);
}

TEST_F(LevelEndViewTest, APanelInTheHudsBandComesDownInFrontOfItsBuildingOrFadesWhenItCannot) {
  engine::Camera* camera = MakeCamera();
  struct Case {
    const char* what;
    glm::vec3 foot;
    float height;
    bool shown;
    bool lowered;
  };
  // At depth 10 the view reaches about 5.77 up and 3.25 to each side. A panel at height 2 is well
  // inside and one at 8 is above the top edge. A foot at height 6 is itself out of view, so
  // lowering cannot help, and x = 6 is past the side.
  const Case cases[] = {
      {"under the band: where authored", {0, 0, 10}, 2, true, false},
      {"over the band: lowered", {0, 0, 10}, 8, true, true},
      {"the whole building in the band", {0, 6, 10}, 3, false, false},
      {"past the screen's side", {6, 0, 10}, 2, false, false},
  };
  for (const Case& c : cases) {
    HealthPanelView* view = MakePanel(c.foot, c.height);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Alpha(*view), c.shown ? 1 : 0) << c.what;
    const glm::vec3 at = view->transform().position();
    const glm::vec3 home = c.foot + glm::vec3(0, c.height, 0);
    // This covers the faded panels too: one that cannot be shown must not be moved either.
    if (!c.lowered) {
      EXPECT_FLOAT_EQ(glm::distance(at, home), 0) << c.what;
      continue;
    }
    const glm::vec3 seen = camera->WorldToViewportPoint(at);
    EXPECT_LT(seen.y, view->hudTop) << c.what;
    // With the check above this leaves a strip of 0.05 under hudTop, so the panel comes down no
    // further than it must.
    EXPECT_GT(seen.y, view->hudTop - 0.05f) << c.what;
    EXPECT_LT(at.y, home.y) << c.what;
    EXPECT_NEAR(seen.z, 10 - 2, 0.3f) << c.what;  // brought towards the camera
  }
}

}  // namespace
