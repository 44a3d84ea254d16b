/*
 * Feeds colliders straight into a trigger handler's OnTriggerEnter and checks what becomes of the
 * touched object. A collectable and an obstacle end up inactive, while a finish line stays active.
 * The handler's three event fields refer to one event asset, so a single counter adds up the
 * raises whatever the marker was.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/GameEvents.h"
#include "game/runner/Collectable.h"
#include "game/runner/Obstacle.h"
#include "game/runner/TrackMarkers.h"
#include "game/runner/TriggerHandler.h"
#include "tests/support/EngineFixture.h"

namespace {

const std::string kEvent = CITYSIEGE_FIXTURES_DIR "/resources/events/TestVoid";

struct Counter : game::IGameEventListener<game::Void> {
  int raised = 0;
  void OnEventRaised(const game::Void&) override { ++raised; }
};

class TriggerHandlerTest : public testing_support::EngineFixture {
 protected:
  TriggerHandlerTest() {
    // The event is handed the address of a member of this fixture, so the destructor has to
    // unregister it before the counter is gone.
    event().RegisterListener(&counter);
    auto* go = engine::GameObject::Create("Handler");
    handler = go->AddComponent<game::TriggerHandler>();
    handler->onCollectableTriggered = handler->onObstacleTriggered = handler->onFinishlineTriggered =
        engine::AssetRef<game::VoidEvent>{kEvent};
  }
  ~TriggerHandlerTest() override { event().UnregisterListener(&counter); }
  static game::VoidEvent& event() { return *engine::Resources::Load<game::VoidEvent>(kEvent); }

  // A body whose collider enters the handler.
  template <class Marker>
  engine::Collider& Touching(const std::string& name, int children = 0) {
    auto* go = engine::GameObject::Create(name);
    // Stays inactive while its parts are added, so activation finds the body, collider, children
    // and marker together.
    go->SetActive(false);
    go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* collider = go->AddComponent<engine::BoxCollider>();
    for (int i = 0; i < children; ++i) engine::GameObject::Create("Child" + std::to_string(i), &go->transform());
    go->AddComponent<Marker>();
    go->SetActive(true);
    return *collider;
  }

  Counter counter;
  game::TriggerHandler* handler = nullptr;
};

TEST_F(TriggerHandlerTest, ACollectablePunchesHidesItsTriggerAndVanishes) {
  engine::Collider& c = Touching<game::CollectableAnimation>("Coin", 2);
  c.gameObject().AddComponent<game::Collectable>();
  handler->OnTriggerEnter(c);
  EXPECT_EQ(counter.raised, 1);
  // The second child is hidden within the call itself; the coin's own object is checked after 0.3
  // s of stepping.
  EXPECT_FALSE(c.transform().GetChild(1)->gameObject().activeSelf());
  StepSeconds(0.3);
  EXPECT_FALSE(c.gameObject().activeSelf());
}

TEST_F(TriggerHandlerTest, AnObstacleVanishesAndTheFinishLineOnlyRaises) {
  engine::Collider& obstacle = Touching<game::Obstacle>("Wall");
  handler->OnTriggerEnter(obstacle);
  EXPECT_FALSE(obstacle.gameObject().activeSelf());
  engine::Collider& finish = Touching<game::Finishline>("Finish");
  handler->OnTriggerEnter(finish);
  EXPECT_TRUE(finish.gameObject().activeSelf());
  // One raise from the wall plus one from the finish line.
  EXPECT_EQ(counter.raised, 2);
}

}  // namespace
