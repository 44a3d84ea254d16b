#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentIndex.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

struct Rare : engine::Component {};
struct RareKind : Rare {};  // found as a Rare too
struct Common : engine::Behaviour {};

// What a walk of every loaded scene finds: the answer the index must give.
template <class T>
std::vector<T*> WalkAll(engine::Engine& e, bool includeInactive) {
  std::vector<T*> out;
  for (engine::Scene* s : e.scenes().loadedScenes())
    for (engine::GameObject* root : s->roots()) root->AppendComponentsInChildren(out, includeInactive);
  return out;
}

bool Under(const engine::GameObject& go, const engine::GameObject& ancestor) {
  for (const engine::Transform* t = &go.transform(); t; t = t->parent())
    if (t == &ancestor.transform()) return true;
  return false;
}

template <class T>
void ExpectSameAsWalk(engine::Engine& e, const std::string& when) {
  for (bool includeInactive : {false, true}) {
    SCOPED_TRACE(when + (includeInactive ? ", inactive too" : ", active only"));
    std::vector<T*> walked = WalkAll<T>(e, includeInactive);
    EXPECT_EQ(e.FindObjectsOfType<T>(includeInactive), walked);
    EXPECT_EQ(e.FindObjectOfType<T>(includeInactive), walked.empty() ? nullptr : walked.front());
  }
}

class ComponentIndexTest : public testing_support::EngineFixture {
 protected:
  uint32_t Next(uint32_t below) {
    seed_ = seed_ * 1664525u + 1013904223u;
    return (seed_ >> 8) % below;
  }
  void ExpectAllSameAsWalk(const std::string& when) {
    ExpectSameAsWalk<Rare>(engine(), when);
    ExpectSameAsWalk<RareKind>(engine(), when);
    ExpectSameAsWalk<Common>(engine(), when);
  }

  uint32_t seed_ = 7;
};

// Trees of objects built, re-parented, reordered, switched off and destroyed at random over
// two scenes and the persistent one: after every step each look-up finds what a walk finds,
// in the same order, for a type with few components (answered from the index) and one with
// many (walked).
TEST_F(ComponentIndexTest, LookUpsFindWhatAWalkOfTheScenesFinds) {
  engine::Scene& first = engine().scenes().CreateScene("First");
  engine().scenes().CreateScene("Second");
  std::vector<engine::Ref<engine::GameObject>> objects;
  auto pick = [&]() -> engine::GameObject* {
    for (int tries = 0; tries < 8; ++tries)
      if (engine::GameObject* go = objects[Next(uint32_t(objects.size()))].get()) return go;
    return nullptr;
  };
  for (int i = 0; i < 60; ++i) {
    engine::GameObject* parent = objects.empty() || Next(4) == 0 ? nullptr : pick();
    auto* go = engine::GameObject::Create("o" + std::to_string(i), parent ? &parent->transform() : nullptr);
    if (Next(2)) go->AddComponent<Common>();
    if (Next(20) == 0) go->AddComponent<Rare>();
    if (Next(30) == 0) go->AddComponent<RareKind>();
    objects.emplace_back(go);
  }
  engine::DontDestroyOnLoad(*pick());
  ExpectAllSameAsWalk("built");

  for (int step = 0; step < 200; ++step) {
    engine::GameObject* go = pick();
    engine::GameObject* other = pick();
    if (!go || !other) continue;
    const uint32_t what = Next(7);
    std::string when = "step " + std::to_string(step) + ": ";
    if (what == 0) {
      when += "switched";
      go->SetActive(!go->activeSelf());
    } else if (what == 1 && !Under(*other, *go)) {
      when += "re-parented";
      go->transform().SetParent(&other->transform());
    } else if (what == 2) {
      when += "made a root";
      go->transform().SetParent(nullptr);
    } else if (what == 3) {
      when += "reordered";
      go->transform().SetAsFirstSibling();
    } else if (what == 4) {
      when += "given a rare one";
      if (Next(2)) go->AddComponent<Rare>();
      else go->AddComponent<RareKind>();
    } else if (what == 5) {
      when += "a component destroyed";
      if (go->components().size() > 1) engine::Object::Destroy(go->components().back().get());
      engine().ProcessDestroys();
    } else {
      when += "destroyed";
      engine::Object::Destroy(go);
      ExpectAllSameAsWalk(when + " (pending)");
      engine().ProcessDestroys();
    }
    ExpectAllSameAsWalk(when);
  }
  // A scene's going takes its objects out of every look-up.
  engine().scenes().UnloadSceneAsync(first.name());
  Step();
  ExpectAllSameAsWalk("first scene unloaded");
}

// Objects being built by a load that has not been activated are in no loaded scene yet.
TEST_F(ComponentIndexTest, ObjectsOfAHeldLoadAreNotFound) {
  engine().scenes().RegisterScene("Held", CITYSIEGE_FIXTURES_DIR "/scenes/LifeCycle.json");
  auto* loose = engine::GameObject::Create("Loose");
  Rare* rare = loose->AddComponent<Rare>();
  auto op = engine().scenes().LoadSceneAsync("Held");
  op->allowActivation = false;
  Step(2);
  ASSERT_FALSE(op->isDone());
  EXPECT_EQ(engine().FindObjectOfType<Rare>(), rare);
  ExpectSameAsWalk<engine::Behaviour>(engine(), "held");
}

}  // namespace
