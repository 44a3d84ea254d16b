#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/Recorder.h"

namespace {

class DestroyQueueTest : public testing_support::EngineFixture {};

// A destroy queued for an object that a scene unload deletes first must be dropped, not
// followed into freed memory (the unload happens at the end of the same frame).
TEST_F(DestroyQueueTest, AnObjectUnloadedBeforeItsQueuedDestroyIsSkipped) {
  engine::GameObject* a = engine::GameObject::Create("A");
  engine::GameObject::Create("B", &a->transform());
  const std::string scene = engine().scenes().activeScene()->name();
  engine::Object::Destroy(a->transform().GetChild(0));
  engine().scenes().UnloadSceneAsync(scene);
  engine::GameObject::Create("C");  // made in a fresh scene
  engine().scenes().UnloadAll();
  Step();
  EXPECT_EQ(engine().objectCount(), 0u);
}

TEST_F(DestroyQueueTest, AQueuedDestroyLeftAtShutdownIsSafe) {
  testing_support::Journal().clear();
  {
    testing_support::HeadlessEngine ending;  // current until the end of this block
    engine::GameObject* a = engine::GameObject::Create("A");
    a->AddComponent<testing_support::Recorder>();
    engine::Object::Destroy(a);
    // The engine goes now: its unload deletes A before the queue is read.
  }
  EXPECT_EQ(testing_support::Journal(),
            (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}));
  EXPECT_EQ(&engine::Engine::Current(), &engine());
}

}  // namespace
