#pragma once
// A scripted input session, one event a line:
//   <seconds> down|move|up <x> <y> [<finger>]  a finger, x and y in window pixels; finger 0
//                                              (the primary pointer) when not given, at most 31
//   <seconds> key <name> down|up               a keyboard key (names in Keys.h)
//   <seconds> screen <width> <height>          the game's screen took this size (pixels)
// seconds of game time from the start of the replay. Blank lines and lines starting with
// '#' are skipped. Times must not decrease.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Keys.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct ScriptedPointerEvent {
  double time = 0;  // s of game time
  PointerPhase phase = PointerPhase::Down;
  glm::vec2 window{0};
  int finger = 0;
};

struct ScriptedScreenEvent {
  double time = 0;  // s of game time
  glm::ivec2 size{540, 960};
};

struct ScriptedKeyEvent {
  double time = 0;  // s of game time
  Key key = Key::Space;
  bool down = true;
};

struct InputScript {
  std::vector<ScriptedPointerEvent> events;
  std::vector<ScriptedKeyEvent> keys;
  std::vector<ScriptedScreenEvent> screens;
  static constexpr int kMaxFinger = 31;
  static constexpr int kMaxScreen = 16384;  // pixels either way

  // On failure returns nullopt and sets error to "<file>:<line>: <problem>".
  static std::optional<InputScript> Parse(const std::string& text, const std::string& file,
                                          std::string& error);
  static std::optional<InputScript> Load(const std::string& file, std::string& error);
};

}  // namespace engine
