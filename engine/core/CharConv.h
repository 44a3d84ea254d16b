#pragma once
// std::from_chars and std::to_chars for integers and floating point alike. The web build's
// standard library converts only integers; there floating point goes through the C
// library with from_chars' rules (no leading blanks or '+', no hexadecimal, the value
// untouched when out of range) and to_chars' results (the shortest text that reads back
// as the same value, or the asked precision).
#include <charconv>
#include <type_traits>
#ifdef __EMSCRIPTEN__
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#endif

namespace engine {

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& out) {
#ifdef __EMSCRIPTEN__
  if constexpr (std::is_floating_point_v<T>) {
    std::string text(first, last);  // strtod wants a terminated string
    const char* digits = text.c_str() + (text.starts_with('-') ? 1 : 0);
    bool refused = *digits == '\0' || *digits == '+' || *digits == '-' ||
                   std::isspace(static_cast<unsigned char>(*digits)) ||
                   (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'));
    if (refused) return {first, std::errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    T value;
    if constexpr (std::is_same_v<T, float>) value = std::strtof(text.c_str(), &end);
    else if constexpr (std::is_same_v<T, double>) value = std::strtod(text.c_str(), &end);
    else value = std::strtold(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    out = value;
    return {stop, std::errc()};
  } else
#endif
  {
    return std::from_chars(first, last, out);
  }
}

#ifdef __EMSCRIPTEN__
namespace detail {
inline std::to_chars_result PrintInto(char* first, char* last, const char* format, int precision, double value) {
  int n = std::snprintf(first, size_t(last - first), format, precision, value);
  if (n < 0 || n >= last - first) return {last, std::errc::value_too_large};
  return {first + n, std::errc()};
}
}  // namespace detail
#endif

// The shortest text that reads back as value: the fewest significant digits that do, in
// fixed or scientific notation, whichever is shorter (fixed on a tie).
template <class T>
std::to_chars_result ToChars(char* first, char* last, T value) {
#ifdef __EMSCRIPTEN__
  if constexpr (std::is_floating_point_v<T>) {
    char scientific[64];
    int digits = 1;
    for (; digits < std::numeric_limits<T>::max_digits10; ++digits) {
      std::to_chars_result r = detail::PrintInto(scientific, scientific + sizeof scientific, "%.*e", digits - 1, double(value));
      T back{};
      if (r.ec == std::errc() && FromChars(scientific, r.ptr, back).ec == std::errc() && back == value) break;
    }
    std::to_chars_result sci = detail::PrintInto(scientific, scientific + sizeof scientific, "%.*e", digits - 1, double(value));
    if (sci.ec != std::errc()) return {last, std::errc::value_too_large};
    std::string text(scientific, sci.ptr);
    if (std::isfinite(double(value))) {
      // The same digits written out: as many decimals as the exponent leaves.
      int exponent = std::atoi(text.c_str() + text.find('e') + 1);
      int decimals = std::max(0, digits - 1 - exponent);
      char fixed[400];
      std::to_chars_result fix = detail::PrintInto(fixed, fixed + sizeof fixed, "%.*f", decimals, double(value));
      if (fix.ec == std::errc() && fix.ptr - fixed <= std::ptrdiff_t(text.size())) text.assign(fixed, fix.ptr);
    }
    if (std::ptrdiff_t(text.size()) > last - first) return {last, std::errc::value_too_large};
    return {std::copy(text.begin(), text.end(), first), std::errc()};
  } else
#endif
  {
    return std::to_chars(first, last, value);
  }
}

// A fixed, scientific or general format at a precision.
inline std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format, int precision) {
#ifdef __EMSCRIPTEN__
  const char* pattern = format == std::chars_format::fixed        ? "%.*f"
                       : format == std::chars_format::scientific ? "%.*e"
                                                                 : "%.*g";
  return detail::PrintInto(first, last, pattern, precision, value);
#else
  return std::to_chars(first, last, value, format, precision);
#endif
}

}  // namespace engine
