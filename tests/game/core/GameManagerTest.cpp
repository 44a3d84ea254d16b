/*
 * Tests how GameManager picks a scene for a level number, stores the level and runs the load over
 * several frames. The pure choice is tested on settings made in memory. The loading tests create a
 * manager, ask for a load, step frames and compare the scene names recorded by the fixture. Tests
 * of broken content point the engine at a temporary directory and restore the regular one before
 * checking results.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/platform/Store.h"
#include "game/core/DontDestroyOnLoad.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerPrefKeys.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::GameManager;
using game::SceneLoadSettingsSO;
using game::SceneReference;

// Makes settings with scenes numbered from 1, such as Tutorial1 and GameScene1. The paths need not
// exist, since choosing a scene only looks at the lists.
SceneLoadSettingsSO Settings(int tutorials, int games) {
  SceneLoadSettingsSO s;
  for (int i = 1; i <= tutorials; ++i) s.tutorialScenes.emplace_back("scenes/Tutorial" + std::to_string(i) + ".json");
  for (int i = 1; i <= games; ++i) s.gameSceneList.emplace_back("scenes/GameScene" + std::to_string(i) + ".json");
  return s;
}

class GameManagerTest : public testing_support::EngineFixture {
 protected:
  GameManager* Manager() {
    engine::GameObject* go = engine::GameObject::Create("GameManager");
    return go->AddComponent<GameManager>();
  }
  // Scene names in the order they were activated.
  std::vector<std::string> loaded;
  // Members are initialised in order of declaration, so loaded must stay above this line: the
  // handler writes to it. The engine is ready by then because the base fixture is constructed
  // first.
  int handler = engine().scenes().sceneLoaded.Add([this](engine::Scene& s) { loaded.push_back(s.name()); });
};

// Levels up to the number of tutorials play those in order; later ones wrap around the game
// scenes. With 3 tutorials and 4 game scenes, level 11 is 11 - 3 - 1 = 7 steps past the first game
// scene, and 7 modulo 4 is 3, which gives GameScene4.
TEST_F(GameManagerTest, LevelsPlayTheTutorialsThenCycleThroughTheGameScenes) {
  struct Case {
    int tutorials, games, level;
    const char* scene;
  } cases[] = {
      {2, 5, 1, "Tutorial1"},  {2, 5, 2, "Tutorial2"},  {2, 5, 3, "GameScene1"}, {2, 5, 7, "GameScene5"},
      {2, 5, 8, "GameScene1"}, {0, 5, 1, "GameScene1"}, {3, 4, 3, "Tutorial3"},  {3, 4, 4, "GameScene1"},
      {3, 4, 8, "GameScene1"}, {3, 4, 11, "GameScene4"}, {0, 1, 100, "GameScene1"},
  };
  for (const Case& c : cases) {
    SceneLoadSettingsSO settings = Settings(c.tutorials, c.games);
    const SceneReference* scene = GameManager::SceneForLevel(settings, c.level);
    ASSERT_NE(scene, nullptr) << c.level;
    EXPECT_EQ(scene->Name(), c.scene) << "T=" << c.tutorials << " G=" << c.games << " level " << c.level;
  }
}

// Two tutorials cover levels 1 and 2, so level 3 needs a game scene and there is none to cycle
// through. Levels below 1 are refused even when game scenes exist. Both give null and a logged
// message.
TEST_F(GameManagerTest, AListThatCannotServeTheLevelIsReported) {
  struct Case {
    int tutorials, games, level;
    const char* message;
  } cases[] = {{2, 0, 3, "needs a game scene"}, {2, 5, 0, "levels start at 1"}, {0, 3, -4, "levels start at 1"}};
  for (const Case& c : cases) {
    // The last two cases expect the same message, so without this the third could pass on the line
    // logged by the second.
    log().Clear();
    SceneLoadSettingsSO settings = Settings(c.tutorials, c.games);
    EXPECT_EQ(GameManager::SceneForLevel(settings, c.level), nullptr);
    EXPECT_TRUE(log().ContainsPart(c.message)) << c.level;
  }
}

TEST_F(GameManagerTest, AConfigurationErrorStartsNoLoad) {
  // Settings with one tutorial and no game scenes cannot serve level 2.
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "content-no-games";
  // A directory left by an earlier run could still hold files that change the outcome.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "resources");
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before the manager reads it.
  std::ofstream(dir / "resources" / "GameSettings.json")
      << R"({ "type": "GameSettingsSO", "SelectedSceneLoadSettings": "Short" })";
  std::ofstream(dir / "resources" / "Short.json")
      << R"({ "type": "SceneLoadSettingsSO", "tutorialScenes": [ { "scenePath": "scenes/Tutorial1.json" } ] })";
  engine().settings().contentDir = dir;
  // Drops resources already loaded from the regular content, which could otherwise be served in
  // place of the files just written. This has to come before the manager is created.
  engine::Resources::ClearCache();
  GameManager* manager = Manager();
  game::PlayerPrefKeys::SetCurrentLevel(2);
  manager->LoadCurrentLevelScene(false);
  Step(5);
  // Restored only after the frames have run, so that the whole load attempt sees the short
  // settings.
  engine().settings().contentDir = testing_support::HeadlessSettings().contentDir;
  engine::Resources::ClearCache();
  EXPECT_EQ(manager->asyncOperation(), nullptr);
  EXPECT_TRUE(loaded.empty());
  EXPECT_TRUE(log().ContainsPart("needs a game scene"));
}

TEST_F(GameManagerTest, AStoredLevelBelowOneIsRepairedAndLevelOnePlays) {
  for (int stored : {0, -7}) {
    // Writes the raw key, as a damaged save would hold it, so that the repair is left to the
    // manager.
    engine::Prefs::SetInt("CurrentLevel", stored);
    loaded.clear();
    GameManager* manager = Manager();
    manager->LoadCurrentLevelScene(false);
    Step(5);
    EXPECT_EQ(loaded, std::vector<std::string>{"Tutorial1"}) << stored;
    EXPECT_EQ(engine::Prefs::GetInt("CurrentLevel"), 1) << stored;
    // The log is not cleared between rounds, but the message holds the stored value, so each round
    // finds its own line.
    EXPECT_TRUE(log().ContainsPart("Saved \"CurrentLevel\" was " + std::to_string(stored))) << stored;
    // Destroy takes effect during the following step, so the next round starts without this
    // manager.
    engine::Object::Destroy(&manager->gameObject());
    Step();
  }
}

// Content whose settings are missing or point at nothing: reported, and no load starts.
TEST_F(GameManagerTest, MissingSettingsStartNoLoad) {
  // The cases are no settings file at all, a file naming a resource that does not exist, and JSON
  // that lacks its closing brace.
  struct Case {
    const char* settings;  // null: no GameSettings file
    const char* message;
  } cases[] = {{nullptr, "Resource \"GameSettings\" not found"},
               {R"({ "type": "GameSettingsSO", "SelectedSceneLoadSettings": "Nope" })", "no resource \"Nope\""},
               {R"({ "type": "GameSettingsSO" )", "malformed JSON"}};
  for (const Case& c : cases) {
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "content-settings";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "resources");
    if (c.settings) std::ofstream(dir / "resources" / "GameSettings.json") << c.settings;
    engine().settings().contentDir = dir;
    engine::Resources::ClearCache();
    // The closing "no scene load settings" message is expected in every case, so an earlier
    // round's line must not be found.
    log().Clear();
    GameManager* manager = Manager();
    manager->LoadCurrentLevelScene(false);
    Step(3);
    engine().settings().contentDir = testing_support::HeadlessSettings().contentDir;
    engine::Resources::ClearCache();
    EXPECT_EQ(manager->sceneLoadSettings(), nullptr);
    EXPECT_EQ(manager->asyncOperation(), nullptr);
    EXPECT_TRUE(log().ContainsPart(c.message)) << (c.settings ? c.settings : "no file");
    EXPECT_TRUE(log().ContainsPart("GameManager: no scene load settings"));
    engine::Object::Destroy(&manager->gameObject());
    Step();
  }
}

TEST_F(GameManagerTest, WhenCreatedItSurvivesLoadsAndRunsAtSixtyFrames) {
  // Starts from another value, so that the 60 read below can only come from creating the manager.
  engine::Time::SetTargetFrameRate(-1);
  GameManager* manager = Manager();
  EXPECT_EQ(manager->gameObject().scene(), &engine().scenes().persistentScene());
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
  ASSERT_NE(manager->sceneLoadSettings(), nullptr);
  EXPECT_EQ(manager->sceneLoadSettings()->loadingScene.Name(), "Loading");
}

TEST_F(GameManagerTest, APlainLoadWaitsAFrameThenActivatesWhenReady) {
  GameManager* manager = Manager();
  manager->LoadLevelSceneByLevelNo(3, false);
  // The level is stored by the call itself, before any frame has run.
  EXPECT_EQ(game::PlayerPrefKeys::CurrentLevel(), 3);
  Step();  // the routine's first frame
  ASSERT_NE(manager->asyncOperation(), nullptr);
  // Activation is held back at first: the operation exists after one frame, but the new scene
  // takes over only in the frames that follow.
  EXPECT_FALSE(manager->asyncOperation()->allowActivation);
  Step(3);
  EXPECT_TRUE(manager->asyncOperation()->isDone());
  // Level 3 comes after the two tutorials of the regular content, so it is the first game scene.
  EXPECT_EQ(loaded, std::vector<std::string>{"GameScene1"});
  EXPECT_EQ(engine().scenes().activeScene()->name(), "GameScene1");
  EXPECT_EQ(GameManager::Instance(), manager);
}

TEST_F(GameManagerTest, TheLoadingSceneComesFirstAndIsGoneAfterwards) {
  GameManager* manager = Manager();
  manager->LoadCurrentLevelScene(true);
  Step(6);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Loading", "Tutorial1"}));
  EXPECT_EQ(engine().scenes().GetSceneByName("Loading"), nullptr);
  EXPECT_NE(engine().scenes().GetSceneByName("Tutorial1"), nullptr);
}

TEST_F(GameManagerTest, DontDestroyOnLoadKeepsItsWholeObjectAcrossLoads) {
  engine::GameObject* root = engine::GameObject::Create("Keep");
  engine::GameObject* child = engine::GameObject::Create("Child", &root->transform());
  // The component sits on the child, yet the root has to survive: the object is kept from the top
  // of its hierarchy, not just the part that carries the component.
  child->AddComponent<game::DontDestroyOnLoad>();
  ASSERT_TRUE(engine().scenes().LoadScene("Loading"));
  engine::Ref<engine::GameObject> kept(root);
  EXPECT_TRUE(kept);
  EXPECT_EQ(root->scene(), &engine().scenes().persistentScene());
}

TEST_F(GameManagerTest, TheLevelSelectSceneLoadsByItsReference) {
  Manager()->LoadLevelSelectScene(false);
  Step(4);
  EXPECT_EQ(loaded, std::vector<std::string>{"LevelSelect"});
}

TEST_F(GameManagerTest, ScenesWithGameSceneInTheirNameRaiseTheGameSceneCallback) {
  Manager();
  int raised = 0;
  int h = GameManager::OnGameSceneLoaded().Add([&] { ++raised; });
  // The name matches wherever "GameScene" stands in it, but case counts: "Gamescene" raises
  // nothing.
  struct Case {
    const char* name;
    bool raises;
  } cases[] = {{"GameScene7", true}, {"MyGameSceneX", true}, {"EndGameScene", true}, {"Gamescene", false},
               {"Menu", false}};
  for (const Case& c : cases) {
    const std::string file = testing::TempDir() + "/" + c.name + ".json";
    std::ofstream(file) << R"({ "objects": [] })";
    // The scenes are empty files made for this test, so they must be registered under their names
    // before LoadScene can find them.
    engine().scenes().RegisterScene(c.name, file);
    raised = 0;
    ASSERT_TRUE(engine().scenes().LoadScene(c.name));
    EXPECT_EQ(raised, c.raises ? 1 : 0) << c.name;
  }
  // The event is reached through a static call and outlives this test, while the handler refers to
  // a local counter, so it must be removed here.
  GameManager::OnGameSceneLoaded().Remove(h);
}

}  // namespace
