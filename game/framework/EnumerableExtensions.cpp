/*
 * Splits text and parses numbers; both parsers rest on ParseWhole and fall back to the caller's
 * default when it refuses the text.
 */
#include "game/framework/EnumerableExtensions.h"

#include <cmath>

#include "engine/core/CharConv.h"

namespace game {
namespace {

std::string_view Trim(std::string_view s) {
  const char* blanks = " \t\r\n\f\v";
  size_t first = s.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

template <class T>
bool ParseWhole(const std::string& txt, T& out) {
  std::string_view s = Trim(txt);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto [end, ec] = engine::FromChars(s.data(), s.data() + s.size(), out);
  // The end check rejects trailing text: 12a stops at the a and fails, while +12 with blanks
  // around it gives 12.
  return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

std::vector<std::string> EnumerableExtensions::SplitString(const std::string& save, const std::string& separator) {
  // An empty separator would be found at start again and again without moving on, so the loop
  // would never end.
  if (separator.empty()) return {save};
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    size_t at = save.find(separator, start);
    if (at == std::string::npos) break;
    pieces.push_back(save.substr(start, at - start));
    start = at + separator.size();
  }
  // The rest after the last separator, possibly empty: "a,b," split at commas gives a, b and an
  // empty piece.
  pieces.push_back(save.substr(start));
  return pieces;
}

float EnumerableExtensions::Parse_Float(const std::string& txt, float _default) {
  float value = 0;
  return ParseWhole(txt, value) ? value : _default;
}

int EnumerableExtensions::Parse_Int(const std::string& txt, int _default) {
  int value = 0;
  return ParseWhole(txt, value) ? value : _default;
}

}  // namespace game
