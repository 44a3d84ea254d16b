/*
 * Covers two debugging aids: a screen area that opens level select when held, and helper functions
 * that make debug buttons, line shapes and world sprites. The hold tests send pointer events to
 * the trigger and record scene loads. The shape tests mostly compare returned segments, which
 * needs no renderer, while the button and drawing tests expect different results depending on how
 * the program was built.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/InGameUI.h"
#include "game/services/CreativeToggle.h"
#include "game/services/DebugFunctions.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::DebugFunctions;

// Holds a toggle area with its pointer trigger and a record of the scenes loaded, so a test can
// press, wait, release and see what was opened.
class CreativeToggleTest : public testing_support::EngineFixture {
 protected:
  CreativeToggleTest() {
    engine::GameObject::Create("GameManager")->AddComponent<game::GameManager>();
    engine::GameObject* area = engine::CreateUIObject("CreativeArea");
    engine::DontDestroyOnLoad(*area);  // as under the creative panel: the loads must not take it
    trigger = area->AddComponent<engine::PointerEventTrigger>();
    toggle = area->AddComponent<game::CreativeToggle>();
    Step();  // Start adds the two entries
  }
  // Sends the event straight to the trigger with default data, so no pointer position or hit test
  // is involved.
  void Pointer(engine::PointerEventKind kind) {
    engine::PointerEventData data;
    trigger->OnPointerEvent(kind, data);
  }
  engine::PointerEventTrigger* trigger;
  game::CreativeToggle* toggle;
  std::vector<std::string> loaded;
  // Declared after loaded, so the list already exists when the callback that fills it is added.
  int handler = engine().scenes().sceneLoaded.Add([this](engine::Scene& s) { loaded.push_back(s.name()); });
};

TEST_F(CreativeToggleTest, HoldingThreeSecondsOpensLevelSelectOnce) {
  // 2.9 s falls short, 3.0 s is just enough, and 8.0 s would show a second load if the hold
  // started counting again.
  struct Case {
    double held;
    std::vector<std::string> loads;
  } cases[] = {{2.9, {}}, {3.0, {"LevelSelect"}}, {8.0, {"LevelSelect"}}};
  for (const Case& c : cases) {
    // The cases share one fixture, so the record and the log are emptied to keep an earlier press
    // from satisfying a later check.
    loaded.clear();
    log().Clear();
    Pointer(engine::PointerEventKind::PointerDown);
    StepSeconds(c.held);
    Pointer(engine::PointerEventKind::PointerUp);
    // Gives a requested load time to finish, and would reveal one that came late after the short
    // hold.
    StepSeconds(0.5);
    EXPECT_EQ(loaded, c.loads) << "held " << c.held << " s";
    EXPECT_EQ(toggle->elapsedTime, 0) << "held " << c.held << " s";
    EXPECT_TRUE(log().Contains("Down"));
    EXPECT_TRUE(log().Contains("Up"));
  }
}

TEST_F(CreativeToggleTest, ThePanelSurvivesSceneLoads) {
  engine::GameObject* panel = engine::GameObject::Create("CreativePanel");
  panel->AddComponent<game::CreativePanel>();
  // No frame is stepped, so the move to the persistent scene has to happen as the component is
  // added.
  EXPECT_EQ(panel->scene(), &engine().scenes().persistentScene());
}

class DebugFunctionsTest : public testing_support::EngineFixture {};

// In a Debug build the buttons stack down the top-left corner of the InGameUI 90 units
// apart; in any other build none is made.
TEST_F(DebugFunctionsTest, ButtonsOnlyInDebugBuilds) {
  // The button function is never given this panel; the parent check below shows that it finds the
  // panel itself.
  engine::GameObject* panel = engine::CreateUIObject("InGameUI");
  panel->AddComponent<game::InGameUI>();
  int clicks = 0;
  engine::GameObject* button = DebugFunctions::CreateDebugUIButton([&] { ++clicks; }, 2, "Win");
  if (!DebugFunctions::kBuiltWithDebugTools) {
    EXPECT_EQ(button, nullptr);
    EXPECT_FALSE(DebugFunctions::IsDebugBuild());
    EXPECT_EQ(panel->transform().childCount(), 0);
    return;
  }
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->transform().parent(), &panel->transform());
  engine::RectTransform* rect = engine::RectTransform::Of(*button);
  // At 90 units apart, index 2 lies 180 below index 0, which puts index 0 at y = -120.
  EXPECT_EQ(rect->anchoredPosition(), glm::vec2(60, -300));
  // Pivot (0, 1) is the button's own top-left corner, so the position above is measured to that
  // corner.
  EXPECT_EQ(rect->pivot(), glm::vec2(0, 1));
  EXPECT_EQ(button->GetComponentInChildren<engine::Label>()->text, "Win");
  button->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(clicks, 1);
}

TEST_F(DebugFunctionsTest, ACircleOfFourDivisionsHasFiveSegmentsTheLastOverTheFirst) {
  // Centre (1, 2), radius 2 and quarter turns: the points start at the top, (1, 4), and go on
  // through (-1, 2), (1, 0) and (3, 2).
  auto segments = DebugFunctions::CircleSegments({1, 2, 0}, 2, 4);
  ASSERT_EQ(segments.size(), 5u);
  glm::vec3 expected[] = {{1, 4, 0}, {-1, 2, 0}, {1, 0, 0}, {3, 2, 0}, {1, 4, 0}};
  // Four segments use up the five expected points; the fifth segment is compared with the first
  // after the loop.
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(glm::distance(segments[i].first, expected[i]), 0, 1e-5) << i;
    EXPECT_NEAR(glm::distance(segments[i].second, expected[i + 1]), 0, 1e-5) << i;
  }
  EXPECT_EQ(segments[4], segments[0]);
}

TEST_F(DebugFunctionsTest, LinesScaleThenMoveTheirPoints) {
  // The scale applies to the points and not to the offset: (1, 1, 0) doubles to (2, 2, 0) and then
  // moves to (12, 2, 0).
  auto segments = DebugFunctions::LineSegments({10, 0, 0}, 2, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_EQ(segments[0], (DebugFunctions::Segment{{10, 0, 0}, {12, 0, 0}}));
  EXPECT_EQ(segments[1], (DebugFunctions::Segment{{12, 0, 0}, {12, 2, 0}}));
  // Segments join neighbouring points, so a single point yields none.
  EXPECT_TRUE(DebugFunctions::LineSegments({0, 0, 0}, 1, {{1, 1, 1}}).empty());
}

TEST_F(DebugFunctionsTest, AnArrowHasItsShaftAndTwoHeadStrokesBackFromTheTip) {
  // A shaft of length 4 with head size 1: both strokes run from the tip at z = 4 back to z = 3,
  // half a unit to the side.
  auto segments = DebugFunctions::ArrowSegments({0, 0, 0}, {0, 0, 4}, 1);
  ASSERT_EQ(segments.size(), 3u);
  EXPECT_EQ(segments[0], (DebugFunctions::Segment{{0, 0, 0}, {0, 0, 4}}));
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(segments[i].first, glm::vec3(0, 0, 4));
    EXPECT_NEAR(segments[i].second.z, 3, 1e-5);
    EXPECT_NEAR(std::abs(segments[i].second.x), 0.5f, 1e-5);
  }
  // Both offsets have size 0.5, so being different means one stroke lies on each side of the
  // shaft.
  EXPECT_NE(segments[1].second.x, segments[2].second.x);
}

TEST_F(DebugFunctionsTest, TheLaunchPathHasThirtySegmentsFromStartToTarget) {
  auto segments = DebugFunctions::LaunchPathSegments({0, 0, 0}, {10, 0, 0}, 3);
  ASSERT_EQ(segments.size(), 30u);
  EXPECT_NEAR(glm::distance(segments.front().first, glm::vec3(0)), 0, 1e-4);
  EXPECT_NEAR(glm::distance(segments.back().second, glm::vec3(10, 0, 0)), 0, 1e-3);
  // The height is sampled at segment ends, hence the tolerance around the requested 3.
  float peak = 0;
  for (auto& s : segments) peak = std::max(peak, s.second.y);
  EXPECT_NEAR(peak, 3, 0.05);
}

// Drawing reaches the renderer's debug lines only in Debug builds.
TEST_F(DebugFunctionsTest, DrawingOnlyInDebugBuilds) {
  auto& lines = engine().GetSubsystem<engine::RenderSystem>().debugLines();
  // Counting from here leaves out lines that were already queued.
  size_t before = lines.size();
  DebugFunctions::DebugDrawCircle({0, 0, 0}, 1, glm::vec4(1), 8);
  DebugFunctions::DebugDrawLines({0, 0, 0}, 1, {{0, 0, 0}, {1, 0, 0}});
  size_t drawn = lines.size() - before;
  // Eight divisions give nine circle segments, since the last repeats the first, and two points
  // give one line: 9 + 1 = 10.
  EXPECT_EQ(drawn, DebugFunctions::kBuiltWithDebugTools ? 10u : 0u);
  if (drawn) {
    EXPECT_EQ(lines.back().color, glm::vec4(0, 0, 0, 1));  // no colour given: black
  }
}

TEST_F(DebugFunctionsTest, AWorldSpriteKeepsItsLocalPlacementUnderItsParent) {
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  parent->transform().SetPosition({5, 0, 0});
  engine::GameObject* sprite = DebugFunctions::CreateWorldSprite("Marker", glm::vec3(2), {1, 0, 0}, &parent->transform());
  EXPECT_EQ(sprite->name(), "Marker");
  EXPECT_EQ(sprite->transform().parent(), &parent->transform());
  // Parent at x = 5 plus local x = 1 gives 6; a position taken as world space would give 1.
  EXPECT_NEAR(sprite->transform().position().x, 6, 1e-5);
  EXPECT_EQ(sprite->transform().localScale(), glm::vec3(2));
}

}  // namespace
