/*
 * Parses an input script line by line into two lists, one of pointer events and one of key events,
 * each in time order. The first bad line ends the parse, so a caller gets the whole script or none
 * of it. Load only reads the file and hands its text to Parse.
 */
#include "engine/input/InputScript.h"

#include <cmath>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {

std::optional<InputScript> InputScript::Parse(const std::string& text, const std::string& file,
                                              std::string& error) {
  InputScript script;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  double lastTime = 0;
  while (std::getline(in, line)) {
    ++number;
    // getline leaves the carriage return of a CRLF line ending in place; without this a blank line
    // would not count as blank.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    // Fills error and yields nullopt in one call, so each check can return its result directly.
    auto fail = [&](const std::string& problem) {
      error = file + ":" + std::to_string(number) + ": " + problem + ": \"" + Excerpt(line) + "\"";
      return std::nullopt;
    };
    std::istringstream fields(line);
    double time = 0;
    std::string phase, extra;
    if (!(fields >> time >> phase)) return fail("expected <seconds> down|move|up <x> <y> or <seconds> key <name> down|up");
    if (!std::isfinite(time) || time < 0) return fail("the time must be a non-negative number");
    // Input::Run stops at the first event that is not yet due, so an earlier time further down
    // would be played late. Equal times pass, and pointer and key lines share this one check.
    if (time < lastTime) return fail("times must not decrease");
    lastTime = time;
    if (phase == "key") {
      ScriptedKeyEvent k;
      k.time = time;
      std::string name, state;
      if (!(fields >> name >> state)) return fail("expected <seconds> key <name> down|up");
      // This extraction succeeds only if another word is left on the line.
      if (fields >> extra) return fail("unexpected text after down|up");
      std::optional<Key> key = KeyFromName(name);
      if (!key) return fail("unknown key \"" + Excerpt(name, 20) + "\"");
      if (state != "down" && state != "up") return fail("a key goes down or up, not \"" + Excerpt(state, 20) + "\"");
      k.key = *key;
      k.down = state == "down";
      script.keys.push_back(k);
      continue;
    }
    ScriptedPointerEvent e;
    e.time = time;
    if (!(fields >> e.window.x >> e.window.y)) return fail("expected <seconds> down|move|up <x> <y>");
    if (fields >> extra) return fail("unexpected text after <y>");
    if (!std::isfinite(e.window.x) || !std::isfinite(e.window.y)) return fail("the position must be finite");
    if (phase == "down") e.phase = PointerPhase::Down;
    else if (phase == "move") e.phase = PointerPhase::Move;
    else if (phase == "up") e.phase = PointerPhase::Up;
    else return fail("unknown event \"" + Excerpt(phase, 20) + "\" (down, move, up or key)");
    script.events.push_back(e);
  }
  return script;
}

std::optional<InputScript> InputScript::Load(const std::string& file, std::string& error) {
  std::string text;
  if (!ReadTextFile(file, text, error)) return std::nullopt;
  return Parse(text, file, error);
}

}  // namespace engine
