/*
 * Parses a text script of timed pointer, key and screen events into three lists, one for each
 * kind. Load reads the text and passes it to Parse, which goes line by line and gives up at the
 * first bad one. Times are checked across all kinds together, so each list comes out sorted, which
 * Input needs because it replays each with a single forward index.
 */
#include "engine/input/InputScript.h"

#include <cmath>
#include <cstdlib>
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
    // Without this, an empty line in a file with CR LF line ends would not count as blank and
    // would be refused.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    auto fail = [&](const std::string& problem) {
      error = file + ":" + std::to_string(number) + ": " + problem + ": \"" + Excerpt(line) + "\"";
      return std::nullopt;
    };
    std::istringstream fields(line);
    double time = 0;
    std::string phase, extra;
    if (!(fields >> time >> phase)) return fail("expected <seconds> down|move|up <x> <y> or <seconds> key <name> down|up");
    if (!std::isfinite(time) || time < 0) return fail("the time must be a non-negative number");
    // Equal times pass, so several events can share one moment and keep their order within their
    // list.
    if (time < lastTime) return fail("times must not decrease");
    lastTime = time;
    if (phase == "key") {
      ScriptedKeyEvent k;
      k.time = time;
      std::string name, state;
      if (!(fields >> name >> state)) return fail("expected <seconds> key <name> down|up");
      if (fields >> extra) return fail("unexpected text after down|up");
      std::optional<Key> key = KeyFromName(name);
      if (!key) return fail("unknown key \"" + Excerpt(name, 20) + "\"");
      if (state != "down" && state != "up") return fail("a key goes down or up, not \"" + Excerpt(state, 20) + "\"");
      k.key = *key;
      k.down = state == "down";
      script.keys.push_back(k);
      continue;
    }
    if (phase == "screen") {
      ScriptedScreenEvent screen;
      screen.time = time;
      if (!(fields >> screen.size.x >> screen.size.y) || screen.size.x < 1 || screen.size.y < 1 ||
          screen.size.x > kMaxScreen || screen.size.y > kMaxScreen)
        return fail("expected <seconds> screen <width> <height> (pixels, 1 to 16384)");
      if (fields >> extra) return fail("unexpected text after <height>");
      script.screens.push_back(screen);
      continue;
    }
    ScriptedPointerEvent e;
    e.time = time;
    if (!(fields >> e.window.x >> e.window.y)) return fail("expected <seconds> down|move|up <x> <y> [<finger>]");
    if (fields >> extra) {
      const char* end = extra.c_str();
      // The whole field must be digits of a number: "3" gives finger 3, while "3x" leaves end at
      // the x and is refused. A number too large for long comes back as the largest long, which
      // the upper limit catches.
      long finger = std::strtol(extra.c_str(), const_cast<char**>(&end), 10);
      if (*end != '\0' || finger < 0 || finger > kMaxFinger) return fail("the finger must be a number from 0 to 31");
      e.finger = static_cast<int>(finger);
      if (fields >> extra) return fail("unexpected text after <finger>");
    }
    if (!std::isfinite(e.window.x) || !std::isfinite(e.window.y)) return fail("the position must be finite");
    // The word is checked after the coordinates, so "1 jump" is reported as a missing position and
    // only "1 jump 5 5" as an unknown event.
    if (phase == "down") e.phase = PointerPhase::Down;
    else if (phase == "move") e.phase = PointerPhase::Move;
    else if (phase == "up") e.phase = PointerPhase::Up;
    else return fail("unknown event \"" + Excerpt(phase, 20) + "\" (down, move, up, key or screen)");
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
