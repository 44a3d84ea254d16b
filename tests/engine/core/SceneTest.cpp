/*
 * Checks how the engine loads, swaps and unloads scenes that are registered by name and read from
 * JSON files. A test requests a load, advances the engine with Step where the request is
 * asynchronous, and then judges the outcome by the operation's state, by scene lookups, by Ref
 * handles that turn false once their object is gone, and by the journal that the loaded components
 * write to when they wake. LoadScene, by contrast, gives its result at once.
 */
#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Recorder.h"

using testing_support::Journal;

namespace {

class SceneTest : public testing_support::EngineFixture {
 protected:
  // The journal is reached through a free function and is not part of the fixture, so it is
  // emptied here; entries left by an earlier test would break the checks for an empty journal.
  SceneTest() {
    Journal().clear();
    engine().scenes().RegisterScene("LifeCycle", CITYSIEGE_FIXTURES_DIR "/scenes/LifeCycle.json");
    engine().scenes().RegisterScene("Linked", CITYSIEGE_FIXTURES_DIR "/scenes/Linked.json");
  }
};

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  std::vector<std::string> loaded;
  engine().scenes().sceneLoaded.Add([&](engine::Scene& s) { loaded.push_back(s.name()); });
  auto op = engine().scenes().LoadSceneAsync("LifeCycle");
  // Set before the first Step, because a load that is free to activate could run to its end and
  // the hold at 0.9 would not be seen.
  op->allowActivation = false;
  EXPECT_FALSE(op->isDone());
  Step();
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  Step(5);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_TRUE(Journal().empty());  // built but not woken
  EXPECT_TRUE(loaded.empty());
  op->allowActivation = true;
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(loaded, std::vector<std::string>{"LifeCycle"});
  EXPECT_EQ(Journal().front(), "A.Awake");
  ASSERT_NE(engine().scenes().GetSceneByName("LifeCycle"), nullptr);
}

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsSurvivors) {
  ASSERT_TRUE(engine().scenes().LoadScene("Linked"));
  auto* keeper = engine::GameObject::Create("Keeper");
  engine::Ref<engine::GameObject> keep(keeper);
  engine::DontDestroyOnLoad(*keeper);
  // Taken from Linked while that is still the active scene. Unlike the keeper, this object is not
  // marked to survive, so its handle must turn false after the load.
  engine::Ref<engine::GameObject> other(engine().scenes().activeScene()->roots().front());

  auto op = engine().scenes().LoadSceneAsync("LifeCycle");
  Step(2);
  ASSERT_TRUE(op->isDone());
  EXPECT_TRUE(keep);
  EXPECT_FALSE(other);
  EXPECT_EQ(engine().scenes().GetSceneByName("Linked"), nullptr);
  EXPECT_EQ(keeper->scene(), &engine().scenes().persistentScene());
}

TEST_F(SceneTest, AdditiveLoadAndUnload) {
  ASSERT_TRUE(engine().scenes().LoadScene("Linked"));
  auto op = engine().scenes().LoadSceneAsync("LifeCycle", engine::LoadSceneMode::Additive);
  Step(2);
  ASSERT_TRUE(op->isDone());
  engine::Scene* linked = engine().scenes().GetSceneByName("Linked");
  engine::Scene* lifeCycle = engine().scenes().GetSceneByName("LifeCycle");
  engine::Scene* persistent = &engine().scenes().persistentScene();
  ASSERT_NE(linked, nullptr);
  // The kept list follows every load and unload, in load order, survivors last.
  EXPECT_EQ(engine().scenes().loadedScenes(), (std::vector<engine::Scene*>{linked, lifeCycle, persistent}));
  engine().scenes().UnloadSceneAsync("LifeCycle");
  engine().scenes().UnloadSceneAsync("NotLoaded");
  Step();
  EXPECT_EQ(engine().scenes().GetSceneByName("LifeCycle"), nullptr);
  EXPECT_NE(engine().scenes().GetSceneByName("Linked"), nullptr);
  EXPECT_EQ(engine().scenes().loadedScenes(), (std::vector<engine::Scene*>{linked, persistent}));
}

TEST_F(SceneTest, UnloadingEverythingTakesAHeldLoadsObjectsToo) {
  auto op = engine().scenes().LoadSceneAsync("LifeCycle");
  op->allowActivation = false;
  Step();
  ASSERT_FLOAT_EQ(op->progress(), 0.9f);
  ASSERT_GT(engine().objectCount(), 0u);  // built, waiting for activation
  // No Step follows, so the objects must be gone by the time UnloadAll returns.
  engine().scenes().UnloadAll();
  EXPECT_EQ(engine().objectCount(), 0u);
  EXPECT_TRUE(Journal().empty());  // never woken, so never told
}

TEST_F(SceneTest, UnknownSceneFailsWithoutTouchingTheLoadedOnes) {
  ASSERT_TRUE(engine().scenes().LoadScene("Linked"));
  auto op = engine().scenes().LoadSceneAsync("Nowhere");
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  EXPECT_TRUE(log().Contains("Scene \"Nowhere\" is not registered"));
  // The failure was reported without a Step; these two, as many as the successful loads above get,
  // would show a late removal of Linked.
  Step(2);
  EXPECT_NE(engine().scenes().GetSceneByName("Linked"), nullptr);
}

// The parse of a scene file is kept for the next load, but only while the file's text is the
// same: every load builds what the file says at that moment, an edit of the same length too.
TEST_F(SceneTest, EachLoadBuildsTheSceneFileAsItIsOnDiskThen) {
  const std::string file = testing::TempDir() + "/SceneTest_Edited.json";
  engine().scenes().RegisterScene("Edited", file);
  // Uses the looked-up scene without a null check, so it may be called only after a load that
  // succeeded. Each name is followed by a space, which gives "Bb Cc " for two roots.
  auto rootNames = [&] {
    std::string names;
    for (engine::GameObject* go : engine().scenes().GetSceneByName("Edited")->roots()) names += go->name() + " ";
    return names;
  };
  struct Case {
    const char* text;  // null: the file is removed
    const char* roots;    // null: the load fails,
    const char* message;  // logged after the file's name
  };
  // The order matters, as a case meets what the one before left behind: the third has the length
  // of the second but other text, and the sixth must load again after the malformed fifth.
  const Case cases[] = {
      {R"({"objects": [{"name": "Aa"}]})", "Aa ", nullptr},
      {R"({"objects": [{"name": "Aa"}]})", "Aa ", nullptr},
      {R"({"objects": [{"name": "Bb"}]})", "Bb ", nullptr},
      {R"({"objects": [{"name": "Bb"}, {"name": "Cc"}]})", "Bb Cc ", nullptr},
      {R"({"objects": [{"name": )", nullptr, "malformed JSON"},
      {R"({"objects": [{"name": "Aa"}]})", "Aa ", nullptr},
      {nullptr, nullptr, "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "(removed)");
    if (c.text) std::ofstream(file) << c.text;
    else std::remove(file.c_str());
    log().Clear();
    ASSERT_EQ(engine().scenes().LoadScene("Edited"), c.roots != nullptr);
    if (c.roots) EXPECT_EQ(rootNames(), c.roots);
    else EXPECT_TRUE(log().ContainsPart(file + ": " + c.message));
  }
}

}  // namespace
