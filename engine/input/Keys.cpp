/*
 * Translates between keys and their script names through one table indexed by the key's value.
 */
#include "engine/input/Keys.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {

namespace {

// Must keep the order of the Key enum, since a name's position is its key's value.
constexpr std::array<std::string_view, kKeyCount> kNames{
    "space", "return", "escape", "tab", "backspace", "left", "right", "up", "down",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v",
    "w", "x", "y", "z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

}  // namespace

std::string_view KeyName(Key key) {
  auto i = static_cast<size_t>(key);
  // Key::Count and anything beyond it give an empty name.
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<Key> KeyFromName(std::string_view name) {
  std::string lower(name);
  // tolower is undefined for negative values, hence the cast to unsigned char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == lower) return static_cast<Key>(i);
  return std::nullopt;
}

}  // namespace engine
