/*
 * Feeds pointer, key and screen events into the engine's input, steps frames and checks the state
 * that game code reads through the static Input calls. The usual order is inject, Step, then read,
 * because down and up flags last for a single frame. Scripts are parsed from text, started with
 * Play and replayed as game time advances; a script that cannot be parsed or loaded yields an
 * error string instead. The last tests go one layer higher, where TouchInput and FingerMovement
 * turn finger positions into movement reports.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/FingerMovement.h"
#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class InputTest : public testing_support::EngineFixture {
 protected:
  Input& input() { return Input::Get(); }
};

TEST_F(InputTest, PrimaryPointerDownHeldUpAcrossFrames) {
  input().Inject(PointerPhase::Down, {100, 900});
  Step();
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerHeld());
  // Injected positions count y down from the top of the window. On the 960-pixel-high screen 900
  // becomes 960 - 900 = 60.
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(100, 60));  // y up from the bottom
  input().Inject(PointerPhase::Move, {120, 880});
  Step();
  EXPECT_FALSE(Input::PointerDown());
  // The window y fell from 900 to 880, which is a movement of +20 once y points up.
  EXPECT_EQ(input().finger(0)->delta, glm::vec2(20, 20));
  input().Inject(PointerPhase::Up, {120, 880});
  Step();
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_FALSE(Input::PointerHeld());
  // The up flag lasts one frame; the next one also removes the finger from the list.
  Step();
  EXPECT_FALSE(Input::PointerUp());
  EXPECT_TRUE(Input::Fingers().empty());
}

TEST_F(InputTest, TapWithinOneFrameIsSeenAsDownAndUp) {
  input().Inject(PointerPhase::Down, {10, 10});
  input().Inject(PointerPhase::Up, {10, 10});
  Step();
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerUp());
  // Code that only polls the held state would miss such a short tap, which is why both edge flags
  // must be set in the same frame.
  EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(InputTest, SecondFingerIsNotThePrimaryPointer) {
  input().Inject(PointerPhase::Down, {10, 10}, 1);
  Step();
  // The primary pointer is tied to finger 0, not to whichever finger lands first. Finger 1 on its
  // own is listed but leaves the pointer calls untouched.
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_EQ(Input::Fingers().size(), 1u);
  input().Inject(PointerPhase::Down, {20, 20}, 0);
  Step();
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::Fingers().size(), 2u);
}

TEST_F(InputTest, ScriptReplaysOnTheGameClock) {
  std::string error;
  auto script = InputScript::Parse("# a tap and a drag\n0.5 down 270 480\n\n0.5 move 280 480\n1.0 up 300 480\n",
                                   "tap.txt", error);
  ASSERT_TRUE(script) << error;
  // The comment line and the blank line produce no events.
  ASSERT_EQ(script->events.size(), 3u);
  input().Play(*script);
  StepSeconds(0.45);
  EXPECT_FALSE(Input::PointerHeld());
  Step(4);  // past 0.5 s
  EXPECT_TRUE(Input::PointerHeld());
  // Both events at 0.5 s are due in the same frame and apply in file order, so the position is
  // that of the move.
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(280, 480));
  StepSeconds(0.5);
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_TRUE(input().scriptFinished());
}

TEST_F(InputTest, KeysAreDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
  struct Frame {
    std::vector<std::pair<Key, bool>> inject;
    bool held, down, up;
  };
  // Each row lists the key changes injected before one Step and the state expected after it. Rows
  // build on each other, since the key's state carries over. The last row releases a key that is
  // already up, which must not raise the up flag.
  const Frame frames[] = {
      {{{Key::E, true}}, true, true, false},
      {{}, true, false, false},
      {{{Key::E, true}}, true, false, false},  // auto-repeat is no new press
      {{{Key::E, false}}, false, false, true},
      {{}, false, false, false},
      {{{Key::E, true}, {Key::E, false}}, false, true, true},  // a tap within one frame
      {{{Key::E, false}}, false, false, false},
  };
  for (size_t i = 0; i < std::size(frames); ++i) {
    for (auto [key, down] : frames[i].inject) input().InjectKey(key, down);
    Step();
    EXPECT_EQ(Input::GetKey(Key::E), frames[i].held) << "frame " << i;
    EXPECT_EQ(Input::GetKeyDown(Key::E), frames[i].down) << "frame " << i;
    EXPECT_EQ(Input::GetKeyUp(Key::E), frames[i].up) << "frame " << i;
    // A key that was never injected stays up whatever happens to E.
    EXPECT_FALSE(Input::GetKey(Key::T));
  }
}

TEST_F(InputTest, ScriptedKeysReplayOnTheGameClockNextToThePointer) {
  std::string error;
  auto script = InputScript::Parse("0.2 key Space down\n0.2 down 10 10\n0.5 key space up\n0.5 key T down\n", "keys.txt", error);
  ASSERT_TRUE(script) << error;
  // Key and pointer events go into separate lists although they share one file and one clock. Key
  // names ignore case: both "Space" and "space" are accepted.
  EXPECT_EQ(script->keys.size(), 3u);
  EXPECT_EQ(script->events.size(), 1u);
  input().Play(*script);
  StepSeconds(0.1);
  EXPECT_FALSE(Input::GetKey(Key::Space));
  StepSeconds(0.15);
  EXPECT_TRUE(Input::GetKey(Key::Space));
  EXPECT_TRUE(Input::PointerHeld());
  // At about 0.25 s the only pointer event has been played, but two key events are still due, so
  // the script counts as finished only when both lists are done.
  EXPECT_FALSE(input().scriptFinished());
  StepSeconds(0.3);
  EXPECT_FALSE(Input::GetKey(Key::Space));
  EXPECT_TRUE(Input::GetKey(Key::T));
  EXPECT_TRUE(input().scriptFinished());
  EXPECT_EQ(KeyName(Key::Alpha7), "7");
  EXPECT_EQ(KeyFromName("LEFT"), Key::LeftArrow);
}

TEST_F(InputTest, ScriptedFingersAndScreenSizesReplayOnTheGameClock) {
  std::string error;
  // The optional number after the coordinates is the finger; without it the event belongs to
  // finger 0.
  auto script = InputScript::Parse("0.1 down 10 900\n0.1 down 500 900 1\n0.2 move 400 800 1\n0.3 screen 1080 1920\n"
                                   "0.4 up 400 800 1\n",
                                   "fingers.txt", error);
  ASSERT_TRUE(script) << error;
  input().Play(*script);
  StepSeconds(0.25);
  ASSERT_EQ(Input::Fingers().size(), 2u);
  const engine::Finger* second = input().finger(1);
  ASSERT_TRUE(second);
  // 960 - 800 = 160. The screen is still 540 x 960 at this moment, because its change comes at 0.3
  // s.
  EXPECT_EQ(second->position, glm::vec2(400, 160));  // screen pixels, from the bottom
  EXPECT_EQ(Input::ScreenSize(), glm::ivec2(540, 960));
  StepSeconds(0.1);
  EXPECT_EQ(Input::ScreenSize(), glm::ivec2(1080, 1920));
  StepSeconds(0.1);
  // After its release the finger may be gone or merely no longer held. Both are accepted, and the
  // lookup is tested before it is used. Finger 0 was never lifted, so the pointer stays held.
  EXPECT_FALSE(input().finger(1) && input().finger(1)->held);
  EXPECT_TRUE(Input::PointerHeld());
  // A window owns its screen's size: a script's sizes are not applied there.
  input().Play(*InputScript::Parse("0 screen 100 200\n", "screen.txt", error));
  // Set before the next step, in which the script's size event at time 0 would be due.
  input().KeepScreenSize(true);
  StepSeconds(0.05);
  EXPECT_EQ(Input::ScreenSize(), glm::ivec2(1080, 1920));
}

TEST_F(InputTest, ARecorderHearsEveryFingerAndEveryChangeOfTheScreen) {
  std::vector<std::string> heard;
  Input::Recorder recorder;
  recorder.pointer = [&](const engine::ScriptedPointerEvent& e) {
    heard.push_back("finger " + std::to_string(e.finger) + " " + std::to_string(int(e.window.x)));
  };
  recorder.key = [&](const engine::ScriptedKeyEvent&) { heard.push_back("key"); };
  recorder.screen = [&](const engine::ScriptedScreenEvent& e) { heard.push_back("screen " + std::to_string(e.size.x)); };
  input().Record(std::move(recorder));
  input().Inject(engine::PointerPhase::Down, {10, 10});
  input().Inject(engine::PointerPhase::Down, {20, 10}, 2);
  StepSeconds(0.02);
  input().SetScreenSize({600, 960});
  StepSeconds(0.02);
  // Setting the size it already has is no change, so the recorder must not hear it a second time.
  input().SetScreenSize({600, 960});
  StepSeconds(0.02);
  // Events arrive in the order they happened, and finger 2 is reported although finger 1 was never
  // used.
  EXPECT_EQ(heard, (std::vector<std::string>{"finger 0 10", "finger 2 20", "screen 600"}));
}

TEST_F(InputTest, BadScriptLinesNameTheFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"0 down 1 2\n1 jump 1 2\n", "pad.txt:2: unknown event \"jump\""},
      {"0 down 1\n", "pad.txt:1: expected <seconds> down|move|up <x> <y>"},
      {"x down 1 2\n", "pad.txt:1: expected"},
      {"-1 down 1 2\n", "pad.txt:1: the time must be a non-negative number"},
      {"1 down 1 2\n0.5 up 1 2\n", "pad.txt:2: times must not decrease"},
      {"1 down 1 2 32\n", "pad.txt:1: the finger must be a number from 0 to 31"},
      {"1 down 1 2 1.5\n", "pad.txt:1: the finger must be a number from 0 to 31"},
      {"1 down 1 2 3 4\n", "pad.txt:1: unexpected text after <finger>"},
      {"1 screen 540\n", "pad.txt:1: expected <seconds> screen <width> <height> (pixels, 1 to 16384)"},
      {"1 screen 0 960\n", "pad.txt:1: expected <seconds> screen <width> <height>"},
      {"1 screen 540 960 2\n", "pad.txt:1: unexpected text after <height>"},
      {"0 key space\n", "pad.txt:1: expected <seconds> key <name> down|up"},
      {"0 key hyper down\n", "pad.txt:1: unknown key \"hyper\""},
      {"0 key e pressed\n", "pad.txt:1: a key goes down or up, not \"pressed\""},
      {"0 key e down now\n", "pad.txt:1: unexpected text after down|up"},
      {"1 key e down\n0.5 up 1 2\n", "pad.txt:2: times must not decrease"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(InputScript::Parse(c.text, "pad.txt", error));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Rows may therefore give just the beginning of a long message.
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
  }
  // A huge or binary line is quoted short and escaped.
  std::string huge = "0 down 1 2\n" + std::string(50000, 'x') + "\x1b[31m\x01\n";
  std::string quoted;
  EXPECT_FALSE(InputScript::Parse(huge, "pad.txt", quoted));
  EXPECT_LT(quoted.size(), 200u);
  EXPECT_EQ(quoted.find('\x1b'), std::string::npos);
  std::string binary;
  EXPECT_FALSE(InputScript::Parse("\x7f\xff\x01 down\n", "pad.txt", binary));
  // The bytes appear in the message as readable text, a backslash followed by x7f and so on, so
  // they cannot disturb a terminal.
  EXPECT_NE(binary.find("\\x7f\\xff\\x01 down"), std::string::npos) << binary;
  std::string event;  // the unknown event's own quote is short and escaped too
  EXPECT_FALSE(InputScript::Parse("0 " + std::string(300, '\xe0') + " 1 2\n", "pad.txt", event));
  // Escaped, each of the 300 bytes would take four characters, 1200 in total, so staying below 400
  // shows that the quote is cut.
  EXPECT_LT(event.size(), 400u);
  EXPECT_EQ(event.find('\xe0'), std::string::npos);
  std::string error;
  EXPECT_FALSE(InputScript::Load(testing::TempDir(), error));
  EXPECT_NE(error.find("is a directory"), std::string::npos) << error;
  EXPECT_FALSE(InputScript::Load("/nonexistent/input.txt", error));
  EXPECT_EQ(error, "/nonexistent/input.txt: cannot be read (No such file or directory)");
  // A device is no script: refused before anything is read.
  EXPECT_FALSE(InputScript::Load("/dev/zero", error));
  // Reading this device never reaches an end, so the file's type has to be checked first.
  EXPECT_EQ(error, "/dev/zero: is not a regular file (a pipe or a device); not opened");
}

TEST_F(InputTest, FingerMovementReportsInTheChosenUnit) {
  GameObject* go = GameObject::Create("touch");
  // The screen is 960 high, half the reference, so scaled movement is twice the pixel movement: 54
  // becomes 108. As a fraction of the screen the same move is 54 / 540 = 0.1 across and -96 / 960
  // = -0.1 down.
  go->AddComponent<TouchInput>()->referenceHeight = 1920;  // a scaled pixel is half a pixel here
  auto* move = go->AddComponent<FingerMovement>();
  std::vector<glm::vec2> seen;
  move->onFingerDelta.Add([&](glm::vec2 d) { seen.push_back(d); });
  struct Case {
    FingerDeltaUnit unit;
    glm::vec2 expected;
  } cases[] = {{FingerDeltaUnit::Pixels, {54, -96}},
               {FingerDeltaUnit::ScaledPixels, {108, -192}},
               {FingerDeltaUnit::ScreenFraction, {0.1f, -0.1f}}};
  for (const Case& c : cases) {
    move->unit = c.unit;
    seen.clear();
    input().Inject(PointerPhase::Down, {100, 100});
    Step();  // went down: not counted
    input().Inject(PointerPhase::Move, {154, 196});
    Step();
    Step();  // resting: reported as no movement
    input().Inject(PointerPhase::Up, {154, 196});
    Step();
    // Four frames ran but only two reported: the move and the rest. The frames in which the finger
    // lands and lifts stay silent.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0].x, c.expected.x, 1e-4);
    EXPECT_NEAR(seen[0].y, c.expected.y, 1e-4);
    EXPECT_EQ(seen[1], glm::vec2(0));
  }
  // FingerMovement itself stays enabled; it falls silent because the TouchInput on the same object
  // is off.
  go->GetComponent<TouchInput>()->SetEnabled(false);  // without the library's main component
  seen.clear();
  input().Inject(PointerPhase::Down, {100, 100});
  input().Inject(PointerPhase::Move, {150, 100});
  Step(2);
  EXPECT_TRUE(seen.empty());
}

TEST_F(InputTest, TwoFingersReportTheirAverageMovement) {
  GameObject* go = GameObject::Create("touch");
  go->AddComponent<TouchInput>();
  auto* move = go->AddComponent<FingerMovement>();
  move->unit = FingerDeltaUnit::Pixels;
  input().Inject(PointerPhase::Down, {100, 100}, 0);
  input().Inject(PointerPhase::Down, {200, 100}, 1);
  Step();
  input().Inject(PointerPhase::Move, {110, 100}, 0);
  input().Inject(PointerPhase::Move, {230, 100}, 1);
  Step();
  // The fingers moved 10 and 30 pixels. The report is their mean, 20, and not the sum of 40, so
  // adding a finger does not speed up a drag.
  EXPECT_EQ(move->lastDelta(), glm::vec2(20, 0));
}

}  // namespace
