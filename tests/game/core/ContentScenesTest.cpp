/*
 * Checks the game's real content through the settings assets: the listed scenes are loaded one
 * after another while the log is watched, and the product configuration is read and copied.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/core/GameConfigsSO.h"
#include "game/core/GameSettings.h"
#include "tests/support/EngineFixture.h"

namespace {

class ContentScenesTest : public testing_support::EngineFixture {};

// Every scene the settings list must exist and load without a logged error.
TEST_F(ContentScenesTest, EveryListedSceneLoadsCleanly) {
  const game::SceneLoadSettingsSO* settings = game::GameSettings::SelectedSceneLoadSettings();
  ASSERT_NE(settings, nullptr);
  // These counts are tied to the content: adding or removing a tutorial or game scene means
  // changing them here too.
  EXPECT_EQ(settings->tutorialScenes.size(), 2u);
  EXPECT_EQ(settings->gameSceneList.size(), 5u);
  std::vector<game::SceneReference> all{settings->splashScene, settings->levelSelectScene, settings->loadingScene};
  all.insert(all.end(), settings->tutorialScenes.begin(), settings->tutorialScenes.end());
  all.insert(all.end(), settings->gameSceneList.begin(), settings->gameSceneList.end());
  for (const auto& scene : all) {
    // Cleared for each scene, so that a logged error is blamed on the scene that caused it.
    log().Clear();
    EXPECT_TRUE(engine().scenes().LoadScene(scene.Name())) << scene.ScenePath();
    for (const auto& e : log().entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << scene.Name() << ": " << e.text;
  }
  // GameManager tells game scenes by this part of the name, so a listed scene without it would not
  // raise the game scene callback.
  for (const auto& scene : settings->gameSceneList) EXPECT_NE(scene.Name().find("GameScene"), std::string::npos);
}

TEST_F(ContentScenesTest, TheProductIdentityIsSet) {
  auto* configs = game::GameConfigsSO::GetGameConfigsSO();
  ASSERT_NE(configs, nullptr);
  EXPECT_EQ(configs->productName, "City Siege");
  EXPECT_EQ(configs->teamID.size(), 10u);
  game::GameConfigsSO copy(*configs);
  EXPECT_EQ(copy.productName, configs->productName);
  EXPECT_EQ(copy.buildNo, configs->buildNo);
  EXPECT_TRUE(copy.icon.empty());
}

}  // namespace
