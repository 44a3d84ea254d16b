#pragma once
// A scripted input session, one event a line:
//   <seconds> down|move|up <x> <y>      the pointer, x and y in window pixels
//   <seconds> key <name> down|up        a keyboard key (names in Keys.h)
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
};

struct ScriptedKeyEvent {
  double time = 0;  // s of game time
  Key key = Key::Space;
  bool down = true;
};

struct InputScript {
  std::vector<ScriptedPointerEvent> events;
  std::vector<ScriptedKeyEvent> keys;

  // On failure returns nullopt and sets error to "<file>:<line>: <problem>".
  static std::optional<InputScript> Parse(const std::string& text, const std::string& file,
                                          std::string& error);
  static std::optional<InputScript> Load(const std::string& file, std::string& error);
};

}  // namespace engine
