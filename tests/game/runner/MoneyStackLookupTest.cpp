#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/runner/MoneyStackManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using game::MoneyStackManager;

// Money bundles find their stack through the engine's index of live components: it must be
// the one a walk over every object meets first, inactive ones included, whatever order the
// stacks were made in.
class MoneyStackLookup : public testing_support::EngineFixture {
 protected:
  void ExpectAsTheWalk(const char* when) {
    EXPECT_EQ(engine::FindObjectOfType<MoneyStackManager>(true), Walk()) << when;
  }
  // The first stack of a walk over every object, the index left out.
  static MoneyStackManager* Walk() {
    for (engine::Scene* s : engine::Engine::Current().scenes().loadedScenes())
      for (GameObject* root : s->roots())
        if (auto* stack = root->GetComponentInChildren<MoneyStackManager>(true)) return stack;
    return nullptr;
  }
};

TEST_F(MoneyStackLookup, FindsTheStackTheWalkThroughEveryObjectFinds) {
  ExpectAsTheWalk("no stack");
  GameObject* first = GameObject::Create("first");
  GameObject* holder = GameObject::Create("holder");
  GameObject* deep = GameObject::Create("deep", &holder->transform());
  holder->SetActive(false);  // hidden stacks count too
  MoneyStackManager* inHolder = deep->AddComponent<MoneyStackManager>();
  ExpectAsTheWalk("one hidden stack");
  EXPECT_EQ(engine::FindObjectOfType<MoneyStackManager>(true), inHolder);
  MoneyStackManager* onFirst = first->AddComponent<MoneyStackManager>();
  ExpectAsTheWalk("a later stack on an earlier root");
  EXPECT_EQ(engine::FindObjectOfType<MoneyStackManager>(true), onFirst);
  first->transform().SetParent(&deep->transform());
  ExpectAsTheWalk("a child's stack after its parent's");
  EXPECT_EQ(engine::FindObjectOfType<MoneyStackManager>(true), inHolder);
  engine::DontDestroyOnLoad(*holder);
  GameObject* inScene = GameObject::Create("inScene");
  inScene->AddComponent<MoneyStackManager>();
  ExpectAsTheWalk("the kept objects come last");
  engine::Engine::Current().DestroyImmediate(inScene);
  ExpectAsTheWalk("a destroyed stack");
  EXPECT_EQ(engine::FindObjectOfType<MoneyStackManager>(true), inHolder);
}

}  // namespace
