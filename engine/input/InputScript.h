#pragma once
// A scripted pointer session, one event a line:
//   <seconds> down|move|up <x> <y>
// seconds of game time from the start of the replay, x and y in window pixels. Blank lines
// and lines starting with '#' are skipped. Times must not decrease.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct ScriptedPointerEvent {
  double time = 0;  // s of game time
  PointerPhase phase = PointerPhase::Down;
  glm::vec2 window{0};
};

struct InputScript {
  std::vector<ScriptedPointerEvent> events;

  // On failure returns nullopt and sets error to "<file>:<line>: <problem>".
  static std::optional<InputScript> Parse(const std::string& text, const std::string& file,
                                          std::string& error);
  static std::optional<InputScript> Load(const std::string& file, std::string& error);
};

}  // namespace engine
