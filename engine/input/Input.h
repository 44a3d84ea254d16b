#pragma once
// Input: pointer and touch state, refreshed once per frame before Update.
//
// Coordinates. Events come in as window pixels (origin top-left, y down: what the window
// and the --input script speak). Positions read back are screen pixels (origin bottom-left,
// y up), so that "up the screen" is +y for steering and for the UI. The window is 540x960
// unless resized; headless runs use that size too.
//
// Keys: held, went down this frame, went up this frame; fed by the window (SDL key events),
// by --input scripts and by Inject; nothing presses them headless otherwise.
//
// Fingers are numbered by whoever feeds them (the window gives a new touch the lowest free
// number); finger 0 is the primary pointer (the first finger, or the left mouse button).
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Subsystem.h"
#include "engine/input/InputScript.h"

namespace engine {

struct Finger {
  int index = 0;
  bool held = false;        // down at the end of this frame
  bool wentDown = false;    // pressed during this frame
  bool wentUp = false;      // released during this frame
  glm::vec2 position{0};    // screen pixels
  glm::vec2 delta{0};       // screen pixels moved during this frame
  glm::vec2 startPosition{0};
};

class Input : public Subsystem {
 public:
  static Input& Get();

  // Primary pointer.
  static bool PointerHeld();
  static bool PointerDown();  // went down this frame
  static bool PointerUp();    // went up this frame
  static glm::vec2 PointerPosition();
  // Every finger that is held or was released this frame, by index.
  static const std::vector<Finger>& Fingers();
  static glm::ivec2 ScreenSize();
  // Keyboard.
  static bool GetKey(Key key);      // held at the end of this frame
  static bool GetKeyDown(Key key);  // pressed during this frame
  static bool GetKeyUp(Key key);    // released during this frame
  void InjectKey(Key key, bool down);

  // Queued for the next frame's input step, in the order given.
  void Inject(PointerPhase phase, glm::vec2 windowPixels, int finger = 0);
  void SetScreenSize(glm::ivec2 pixels);
  // A window owns its screen's size: a script's screen sizes are then not applied.
  void KeepScreenSize(bool keep) { keepScreen_ = keep; }
  // Replays a script on the game clock from now on (times are seconds of game time since
  // the script was started).
  void Play(InputScript script);
  bool scriptFinished() const {
    return !script_ || (nextScripted_ >= script_->events.size() && nextScriptedKey_ >= script_->keys.size() &&
                        nextScriptedScreen_ >= script_->screens.size());
  }

  glm::vec2 ScreenFromWindow(glm::vec2 window) const;

  // From now on, every event of every finger and every key as it is applied, and every new
  // size of the screen as the frame starts with it, with the seconds of game time since this
  // call: a session in the --input script's terms. The pointer and key handlers are needed
  // (screen may be left out); Record({}) stops.
  struct Recorder {
    std::function<void(const ScriptedPointerEvent&)> pointer;
    std::function<void(const ScriptedKeyEvent&)> key;
    std::function<void(const ScriptedScreenEvent&)> screen;
  };
  void Record(Recorder recorder);

  // Applies the queued and scripted events.
  static constexpr std::array kPhases{FramePhase::Input};
  void Run(FramePhase) override;

  const Finger* finger(int index) const;

 private:
  struct Queued {
    PointerPhase phase;
    glm::vec2 window;
    int finger;
  };
  void Apply(const Queued& e);
  void ApplyKey(Key key, bool down);

  struct KeyState {
    bool held = false, wentDown = false, wentUp = false;
  };
  const KeyState& key(Key k) const;
  std::array<KeyState, kKeyCount> keys_{};
  std::vector<std::pair<Key, bool>> keyQueue_;
  std::vector<std::pair<Key, bool>> applyingKeys_;
  size_t nextScriptedKey_ = 0;

  std::vector<Finger> fingers_;
  std::vector<Queued> queue_;
  std::vector<Queued> applying_;
  glm::ivec2 screen_{540, 960};
  std::optional<InputScript> script_;
  size_t nextScripted_ = 0;
  size_t nextScriptedScreen_ = 0;
  bool keepScreen_ = false;
  double scriptStart_ = 0;
  Recorder recorder_;
  double recordStart_ = 0;
  glm::ivec2 recordedScreen_{0};  // the size the recording last heard of
};

}  // namespace engine
