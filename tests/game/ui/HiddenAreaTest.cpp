// The hidden level-select area lies over the top-left corner of every screen: it must never
// take a tap that a visible control there should get, and keeps the rest of the corner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerRouter.h"
#include "game/core/Manager.h"
#include "game/core/UIManager.h"
#include "game/ui/LevelEndUI.h"
#include "game/ui/StoreSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

enum class Screen { Start, Store, LevelEnd };

struct TapPoint {
  Screen screen;
  glm::vec2 window;  // pixels of the 540x960 window from the top-left
  const char* taker;  // the object that takes the press
};

const char* kHiddenArea = "CreativeToggle";

class HiddenAreaTest : public testing_support::EngineFixture, public testing::WithParamInterface<TapPoint> {
 protected:
  void StartLevel() {
    ASSERT_TRUE(engine().scenes().LoadScene("Splash"));
    StepSeconds(2.2);
    ASSERT_NE(game::Manager::Instance(), nullptr);
    engine().scenes().sceneLoaded.Add([this](engine::Scene& s) { loaded.push_back(s.name()); });
  }
  void Open(Screen screen) {
    game::UIManager* ui = game::UIManager::Instance();
    if (screen == Screen::Store) {
      Tap({62, 150});  // the shop button
      ASSERT_TRUE(ui->GetStoreSystem()->gameObject().activeSelf());
    } else if (screen == Screen::LevelEnd) {
      ui->GetLevelEndUI()->SetKillStats(1, 0, 0);
      ui->SuccessGame();
      StepSeconds(1.6);
    }
  }
  void Tap(glm::vec2 window) {
    engine::Input::Get().Inject(engine::PointerPhase::Down, window);
    Step();
    engine::Input::Get().Inject(engine::PointerPhase::Up, window);
    Step();
  }
  // The object that a press at a window point goes to: the first one up from the graphic
  // hit that takes presses (or clicks).
  std::string Taker(glm::vec2 window) {
    const glm::vec2 screen{window.x, static_cast<float>(engine::Input::ScreenSize().y) - window.y};
    engine::Graphic* hit = engine::PointerRouter::Get().Raycast(screen);
    if (!hit) return "";
    for (auto kind : {engine::PointerEventKind::PointerClick, engine::PointerEventKind::PointerDown})
      if (engine::GameObject* go = engine::PointerRouter::FindHandler(kind, &hit->gameObject())) return go->name();
    return hit->gameObject().name();
  }
  std::vector<std::string> loaded;
};

TEST_P(HiddenAreaTest, TheCornerGoesToTheVisibleControlThereAndOtherwiseToTheHiddenArea) {
  const TapPoint p = GetParam();
  StartLevel();
  Open(p.screen);
  EXPECT_EQ(Taker(p.window), p.taker);
}

// The store's BACK button spans window x 20..120, y 25..85; the hidden area 0..90 both ways.
INSTANTIATE_TEST_SUITE_P(
    Corners, HiddenAreaTest,
    testing::Values(TapPoint{Screen::Start, {10, 10}, kHiddenArea}, TapPoint{Screen::Start, {60, 60}, kHiddenArea},
                    TapPoint{Screen::Start, {89, 89}, kHiddenArea},
                    TapPoint{Screen::Store, {25, 30}, "BackButton"}, TapPoint{Screen::Store, {60, 60}, "BackButton"},
                    TapPoint{Screen::Store, {88, 84}, "BackButton"}, TapPoint{Screen::Store, {110, 50}, "BackButton"},
                    TapPoint{Screen::Store, {10, 10}, kHiddenArea}, TapPoint{Screen::Store, {60, 15}, kHiddenArea},
                    TapPoint{Screen::Store, {12, 60}, kHiddenArea}, TapPoint{Screen::Store, {60, 88}, kHiddenArea},
                    TapPoint{Screen::LevelEnd, {10, 10}, kHiddenArea}, TapPoint{Screen::LevelEnd, {60, 60}, kHiddenArea}),
    [](const testing::TestParamInfo<TapPoint>& testCase) { return std::to_string(testCase.index); });

class HiddenAreaHoldTest : public HiddenAreaTest {};

TEST_F(HiddenAreaHoldTest, ATapOnBackUnderTheAreaClosesTheStoreAndHoldingItOpensNoLevelList) {
  StartLevel();
  Open(Screen::Store);
  engine::Input::Get().Inject(engine::PointerPhase::Down, {40, 40});
  StepSeconds(3.5);
  engine::Input::Get().Inject(engine::PointerPhase::Up, {40, 40});
  Step(2);
  EXPECT_TRUE(loaded.empty());
  Open(Screen::Store);
  Tap({40, 40});
  StepSeconds(1);
  EXPECT_FALSE(game::UIManager::Instance()->GetStoreSystem()->gameObject().activeSelf());
  // Where no control is, holding the corner still opens the level list.
  engine::Input::Get().Inject(engine::PointerPhase::Down, {10, 10});
  StepSeconds(3.2);
  engine::Input::Get().Inject(engine::PointerPhase::Up, {10, 10});
  Step(3);
  EXPECT_EQ(loaded, std::vector<std::string>{"LevelSelect"});
}

}  // namespace
