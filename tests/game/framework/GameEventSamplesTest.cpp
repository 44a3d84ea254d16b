/*
 * Plays scripted key presses into the sample scene and reads the labels that its event listeners
 * update, covering the path from input through event to text. A second test calls the listener
 * methods directly on an object that has no label.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "game/framework/GameEventSamples.h"
#include "tests/support/EngineFixture.h"

namespace {

class GameEventSamplesTest : public testing_support::EngineFixture {
 protected:
  // ADD_FAILURE records the problem but does not stop the test, so an empty string still has to be
  // returned.
  std::string LabelOf(const std::string& objectName) {
    for (auto* text : engine::FindObjectsOfType<game::TestText>())
      if (text->gameObject().name() == objectName) return text->GetComponent<engine::Label>()->text;
    ADD_FAILURE() << "no TestText on " << objectName;
    return {};
  }
};

// The sample scene: space, E and T raise their events and the text samples show them.
TEST_F(GameEventSamplesTest, ScriptedKeysRaiseTheThreeEventsAndTheTextsShowThem) {
  ASSERT_TRUE(engine().scenes().LoadScene("GameEventsSample"));
  for (const auto& e : log().entries()) EXPECT_EQ(e.level, engine::LogLevel::Info) << e.text;
  std::string error;
  auto script = engine::InputScript::Parse(
      "0.1 key space down\n0.2 key space up\n0.3 key space down\n0.4 key space up\n"
      "0.5 key e down\n0.6 key e up\n0.7 key t down\n0.8 key t up\n",
      "keys.txt", error);
  ASSERT_TRUE(script) << error;
  engine::Input::Get().Play(*script);
  Step();
  EXPECT_EQ(LabelOf("SpaceCount"), "0");
  EXPECT_EQ(LabelOf("IntValue"), "-");
  // Long enough for both space presses, at 0.1 s and 0.3 s, but short of the E press at 0.5 s, so
  // IntValue must still show its dash.
  StepSeconds(0.45);
  EXPECT_EQ(LabelOf("SpaceCount"), "2");  // one count per press, not per frame held
  EXPECT_EQ(LabelOf("IntValue"), "-");
  StepSeconds(0.5);
  EXPECT_EQ(LabelOf("IntValue"), "42");
  EXPECT_EQ(LabelOf("TransformName"), "Crate");
  EXPECT_EQ(LabelOf("SpaceCount"), "2");
}

TEST_F(GameEventSamplesTest, TextWithoutALabelCountsQuietly) {
  engine::GameObject* go = engine::GameObject::Create("Text");
  auto* text = go->AddComponent<game::TestText>();
  text->OnVoidEvent();
  text->OnVoidEvent();
  text->OnIntEvent(7);
  // A null transform must be accepted. Only the two void events count, so the total stays at 2.
  text->OnTransformEvent(nullptr);
  EXPECT_EQ(text->currentCount(), 2);
}

}  // namespace
