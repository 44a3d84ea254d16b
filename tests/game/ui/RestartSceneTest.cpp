/*
 * Clicks a restart button built by hand and checks what follows from it. The first test goes
 * through the splash into a real level, so there is a manager to reload; the second has none and
 * expects the click to be logged instead.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/Manager.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/framework/HapticManager.h"
#include "game/ui/RestartScene.h"
#include "tests/support/EngineFixture.h"

namespace {

class RestartSceneTest : public testing_support::EngineFixture {
 protected:
  // The Button goes on before RestartScene, which looks for one on its own object and logs that
  // the restart does nothing when it finds none.
  engine::Button* RestartButton() {
    engine::GameObject* go = engine::CreateUIObject("Restart");
    auto* button = go->AddComponent<engine::Button>();
    go->AddComponent<game::RestartScene>();
    return button;
  }
};

TEST_F(RestartSceneTest, ClickReloadsTheCurrentLevelWithoutTheLoadingScreen) {
  game::PlayerPrefKeys::SetCurrentLevel(3);
  ASSERT_TRUE(engine().scenes().LoadScene("Splash"));
  StepSeconds(2.2);
  game::Manager* before = game::Manager::Instance();
  ASSERT_NE(before, nullptr);
  std::vector<std::string> loaded;
  // Added only after the splash has led into the level, so that first load is not in the list.
  engine().scenes().sceneLoaded.Add([&](engine::Scene& s) { loaded.push_back(s.name()); });
  RestartButton()->onClick.Invoke();
  Step(5);
  EXPECT_EQ(loaded, std::vector<std::string>{"GameScene1"});  // no loading scene on the way
  EXPECT_NE(game::Manager::Instance(), before);
}

TEST_F(RestartSceneTest, WithoutAGameManagerTheClickIsReported) {
  RestartButton()->onClick.Invoke();
  EXPECT_TRUE(log().Contains("RestartScene: no GameManager; the level scene is not reloaded"));
  engine::CreateUIObject("Lonely")->AddComponent<game::RestartScene>();
  EXPECT_TRUE(log().Contains("RestartScene: no Button on its object; the restart does nothing"));
}

}  // namespace
