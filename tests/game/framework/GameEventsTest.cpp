/*
 * Tests event assets that pass a raise on to registered listeners, which in turn call methods
 * looked up by name on other components. Responder is the target at the end of that chain and
 * writes each call to a shared list, whose order the tests compare. Listeners come from code in
 * most tests and from JSON scenes in the last two, where a wrong method name must already fail the
 * load.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/PersistentEvent.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/GameEvents.h"
#include "tests/support/EngineFixture.h"

namespace {

// The list is static and so outlives a test; the fixture's constructor empties it.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// A response target: notes who was called and may switch its own object off.
class Responder : public engine::Behaviour {
  ENGINE_COMPONENT(Responder)

 public:
  bool disableSelf = false;
  void OnRaised() {
    Calls().push_back(name());
    if (disableSelf) gameObject().SetActive(false);
  }
  void OnNumber(int value) { Calls().push_back(name() + "=" + std::to_string(value)); }
};
const std::string kVoidEvent = CITYSIEGE_FIXTURES_DIR "/resources/events/TestVoid";
const std::string kIntEvent = CITYSIEGE_FIXTURES_DIR "/resources/events/TestInt";

class GameEventsTest : public testing_support::EngineFixture {
 protected:
  GameEventsTest() {
    // A scene file names component types and methods as text, so both must be registered before a
    // scene that uses them is loaded.
    engine::TypeRegistry::RegisterComponent<Responder>();
    engine::MethodRegistry::Register<Responder>("OnRaised", &Responder::OnRaised);
    engine::MethodRegistry::Register<Responder>("OnNumber", &Responder::OnNumber);
    Calls().clear();
  }

  // The tests register through one call and raise through another, so they rely on repeated loads
  // giving the same event object.
  game::VoidEvent& event() { return *engine::Resources::Load<game::VoidEvent>(kVoidEvent); }

  // An object with a VoidListener on the test event that calls its own Responder.
  Responder* Listener(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    // Kept inactive during setup so that the listener does not register before its event and
    // response are set. SetActive(true) then registers it, which makes the order of Listener calls
    // the order of registration.
    go->SetActive(false);
    auto* responder = go->AddComponent<Responder>();
    auto* listener = go->AddComponent<game::VoidListener>();
    listener->SetGameEvent(engine::AssetRef<game::VoidEvent>{kVoidEvent});
    listener->OnEventResponse().calls.push_back({engine::Ref<engine::Component>(responder), "OnRaised"});
    go->SetActive(true);
    return responder;
  }
};

TEST_F(GameEventsTest, ListenersHearARaiseLastRegisteredFirst) {
  Listener("A");
  Listener("B");
  Listener("C");
  event().Raise();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(GameEventsTest, AListenerThatSwitchesItselfOffSkipsNoOne) {
  Listener("A");
  Listener("B")->disableSelf = true;
  Listener("C");
  // B leaves the list while the raise is still going through it. As the walk runs from the end,
  // taking out B at index 1 leaves A at index 0, still to be called.
  event().Raise();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"C", "B", "A"}));
  EXPECT_EQ(event().ListenerCount(), 2u);
  Calls().clear();
  event().Raise();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"C", "A"}));
}

TEST_F(GameEventsTest, ReenablingMovesAListenerToTheEnd) {
  Responder* a = Listener("A");
  Listener("B");
  a->gameObject().SetActive(false);
  a->gameObject().SetActive(true);
  // Switching A off and on changes the order from A, B to B, A, and the last one registered is
  // called first.
  event().Raise();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(GameEventsTest, RegistrationIsOncePerListenerAndRaisingWithoutListenersDoesNothing) {
  event().Raise();
  EXPECT_TRUE(Calls().empty());
  Responder* a = Listener("A");
  auto* listener = a->GetComponent<game::VoidListener>();
  // The listener registered itself when its object became active. A second entry would make
  // Calls() hold two items.
  event().RegisterListener(listener);
  event().Raise();
  EXPECT_EQ(Calls().size(), 1u);
  a->gameObject().SetActive(false);
  // Deactivation has already removed the listener, so removing it again must change nothing.
  event().UnregisterListener(listener);
  EXPECT_EQ(event().ListenerCount(), 0u);
}

TEST_F(GameEventsTest, AListenerRegisteredDuringARaiseWaitsForTheNext) {
  Listener("A");
  engine::GameObject* late = nullptr;
  // Implements the listener interface directly, without a component, so the test can run its own
  // code in the middle of a raise.
  struct Spawner : game::IGameEventListener<game::Void> {
    std::function<void()> spawn;
    void OnEventRaised(const game::Void&) override { spawn(); }
  } spawner;
  spawner.spawn = [&] {
    if (!late) late = &Listener("Late")->gameObject();
  };
  event().RegisterListener(&spawner);
  // The spawner was registered after A, so it is called first and adds Late while the raise is
  // under way. Late must not appear in this round, which leaves only A.
  event().Raise();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A"}));
  // The event keeps a pointer to this local object, so it has to be removed before the test's
  // scope ends.
  event().UnregisterListener(&spawner);
}

TEST_F(GameEventsTest, AuthoredListenersPassThePayload) {
  engine::SceneManager& scenes = engine().scenes();
  const std::string file = testing::TempDir() + "/Listeners.json";
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the scene is loaded.
  std::ofstream(file) << R"({ "objects": [ { "id": "n", "name": "N", "components": [
      { "type": "Responder" },
      { "type": "IntListener", "gameEvent": ")" << kIntEvent << R"(",
        "eventResponse": [ { "target": { "ref": "n", "component": "Responder" }, "method": "OnNumber" },
                           { "target": { "ref": "n", "component": "Responder" }, "method": "OnRaised" } ] } ] } ] })";
  scenes.RegisterScene("Listeners", file);
  ASSERT_TRUE(scenes.LoadScene("Listeners"));
  engine::Resources::Load<game::IntEvent>(kIntEvent)->Raise(7);
  // Responses run in the order they are written. OnNumber receives the 7, while OnRaised takes no
  // argument and is called without it.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"N=7", "N"}));
}

TEST_F(GameEventsTest, AnUnknownResponseMethodFailsTheLoadWithItsPlace) {
  engine::SceneManager& scenes = engine().scenes();
  const std::string file = testing::TempDir() + "/BadListener.json";
  std::ofstream(file) << R"({ "objects": [ { "id": "n", "name": "N", "components": [
      { "type": "Responder" },
      { "type": "VoidListener", "eventResponse": [
          { "target": { "ref": "n", "component": "Responder" }, "method": "Nope" } ] } ] } ] })";
  scenes.RegisterScene("BadListener", file);
  EXPECT_FALSE(scenes.LoadScene("BadListener"));
  // The message must lead to the mistake: object name, component type, field and index, then the
  // method that could not be found.
  EXPECT_TRUE(log().ContainsPart("N: VoidListener.eventResponse[0]: Responder has no callable method \"Nope\""));
}

}  // namespace
