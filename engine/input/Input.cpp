/*
 * Turns queued window events and a replayed script into finger and key state that stays fixed
 * between input steps. Inject, InjectKey and the script only fill queues; Run empties them once
 * per frame, pointer events before keys, and the static getters read the result. Run first clears
 * the previous frame's edge flags, so a press or release shows for a single frame. The recorder
 * gets the same batch just before it is applied, so live and scripted events are recorded alike.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"

namespace engine {

Input& Input::Get() { return Engine::Current().GetSubsystem<Input>(); }

bool Input::PointerHeld() {
  const Finger* f = Get().finger(0);
  return f && f->held;
}
bool Input::PointerDown() {
  const Finger* f = Get().finger(0);
  return f && f->wentDown;
}
bool Input::PointerUp() {
  const Finger* f = Get().finger(0);
  return f && f->wentUp;
}
glm::vec2 Input::PointerPosition() {
  const Finger* f = Get().finger(0);
  return f ? f->position : glm::vec2(0);
}
const std::vector<Finger>& Input::Fingers() { return Get().fingers_; }
glm::ivec2 Input::ScreenSize() { return Get().screen_; }

// A value outside the table, Key::Count included, reads as a key that is up instead of indexing
// past the array.
const Input::KeyState& Input::key(Key k) const {
  static const KeyState none;
  auto i = static_cast<size_t>(k);
  return i < keys_.size() ? keys_[i] : none;
}
bool Input::GetKey(Key k) { return Get().key(k).held; }
bool Input::GetKeyDown(Key k) { return Get().key(k).wentDown; }
bool Input::GetKeyUp(Key k) { return Get().key(k).wentUp; }

void Input::InjectKey(Key k, bool down) { keyQueue_.emplace_back(k, down); }

void Input::ApplyKey(Key k, bool down) {
  auto i = static_cast<size_t>(k);
  if (i >= keys_.size()) return;
  KeyState& s = keys_[i];
  if (down == s.held) return;  // auto-repeat, or an up of a key that is not down
  // A key that goes down and up within one frame ends with held false and both edge flags set, so
  // a quick tap is still seen.
  s.held = down;
  (down ? s.wentDown : s.wentUp) = true;
}

// The result points into fingers_, which Run erases from and appends to, so do not keep it past
// the current frame.
const Finger* Input::finger(int index) const {
  for (const Finger& f : fingers_)
    if (f.index == index) return &f;
  return nullptr;
}

void Input::Inject(PointerPhase phase, glm::vec2 windowPixels, int finger) {
  queue_.push_back({phase, windowPixels, finger});
}

// At least 1 by 1, because TouchInput::ScalePerPixel divides by the height.
void Input::SetScreenSize(glm::ivec2 pixels) { screen_ = glm::max(pixels, glm::ivec2(1)); }

void Input::Play(InputScript script) {
  script_ = std::move(script);
  nextScripted_ = 0;
  nextScriptedKey_ = 0;
  nextScriptedScreen_ = 0;
  Engine* e = Engine::TryCurrent();
  scriptStart_ = e ? e->time().time : 0;
}

void Input::Record(Recorder recorder) {
  recorder_ = std::move(recorder);
  Engine* e = Engine::TryCurrent();
  recordStart_ = e ? e->time().time : 0;
  recordedScreen_ = screen_;  // a recording starts from the size it is made at
}

// Flips y about the current height: on a 960 pixel high screen, window y 100 becomes 860.
glm::vec2 Input::ScreenFromWindow(glm::vec2 window) const {
  return {window.x, static_cast<float>(screen_.y) - window.y};
}

void Input::Run(FramePhase) {
  Engine* engine = Engine::TryCurrent();

  // Last frame's releases are gone; this frame starts with no movement.
  std::erase_if(fingers_, [](const Finger& f) { return !f.held; });
  for (Finger& f : fingers_) f.wentDown = f.wentUp = false, f.delta = glm::vec2(0);
  for (KeyState& k : keys_) k.wentDown = k.wentUp = false;

  if (script_ && engine) {
    const double now = engine->time().time - scriptStart_;
    // The small tolerance lets an event due right now through despite rounding in the subtraction.
    // A long frame queues everything that fell due in it, in script order.
    while (nextScripted_ < script_->events.size() && script_->events[nextScripted_].time <= now + 1e-9) {
      const ScriptedPointerEvent& e = script_->events[nextScripted_++];
      queue_.push_back({e.phase, e.window, e.finger});
    }
    // Sizes take effect here, before Apply runs, so this frame's pointer events are flipped with
    // the new height.
    while (nextScriptedScreen_ < script_->screens.size() && script_->screens[nextScriptedScreen_].time <= now + 1e-9) {
      const ScriptedScreenEvent& screen = script_->screens[nextScriptedScreen_++];
      if (!keepScreen_) SetScreenSize(screen.size);
    }
    while (nextScriptedKey_ < script_->keys.size() && script_->keys[nextScriptedKey_].time <= now + 1e-9) {
      const ScriptedKeyEvent& k = script_->keys[nextScriptedKey_++];
      keyQueue_.emplace_back(k.key, k.down);
    }
  }
  // Swapping first means that a recorder handler that injects an event adds to the next frame's
  // queue, not to the list being looped over.
  applying_.swap(queue_);
  applyingKeys_.swap(keyQueue_);
  if (recorder_.pointer && recorder_.key && engine) {
    const double now = engine->time().time - recordStart_;
    if (screen_ != recordedScreen_) {
      recordedScreen_ = screen_;
      if (recorder_.screen) recorder_.screen({now, screen_});
    }
    // Records raw window pixels, so that a replay passes through the same conversion as the live
    // event did.
    for (const Queued& e : applying_) recorder_.pointer({now, e.phase, e.window, e.finger});
    for (auto [k, down] : applyingKeys_) recorder_.key({now, k, down});
  }
  for (const Queued& e : applying_) Apply(e);
  applying_.clear();
  for (auto [k, down] : applyingKeys_) ApplyKey(k, down);
  applyingKeys_.clear();
}

void Input::Apply(const Queued& e) {
  const glm::vec2 p = ScreenFromWindow(e.window);
  Finger* f = nullptr;
  for (Finger& g : fingers_)
    if (g.index == e.finger) f = &g;
  switch (e.phase) {
    case PointerPhase::Down:
      if (f && f->held) {  // a second down without an up: treat as a move
        f->delta += p - f->position;
        f->position = p;
        return;
      }
      // A finger released earlier in this frame still has its entry, which is reused: it then
      // shows both wentUp and wentDown and keeps the delta gathered so far.
      if (!f) {
        fingers_.push_back({});
        f = &fingers_.back();
        f->index = e.finger;
      }
      f->held = f->wentDown = true;
      f->position = f->startPosition = p;
      return;
    case PointerPhase::Move:
      if (!f || !f->held) return;  // hovering is not tracked
      // Adds up over the frame: moves from x 100 to 110 and then to 125 give a delta of 25.
      f->delta += p - f->position;
      f->position = p;
      return;
    case PointerPhase::Up:
      if (!f || !f->held) return;
      f->delta += p - f->position;
      f->position = p;
      // The entry stays in the list until the next Run, so that PointerUp and Fingers can report
      // the release.
      f->held = false;
      f->wentUp = true;
      return;
  }
}

}  // namespace engine
