/*
 * Turns single values into log text and runs an action after a delay in game time.
 */
#include "game/framework/Helper.h"

#include "engine/core/CharConv.h"

namespace game {
namespace {
template <class F>
std::string Shortest(F value) {
  char buffer[64];
  auto [end, ec] = engine::ToChars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}
}  // namespace

std::string LogText(const std::string& value) { return value; }
// Constructing a std::string from a null pointer is undefined, so null becomes empty text.
std::string LogText(const char* value) { return value ? value : ""; }
std::string LogText(bool value) { return value ? "True" : "False"; }
std::string LogText(double value) { return Shortest(value); }
std::string LogText(float value) { return Shortest(value); }

engine::Routine Helper::InvokeAction(std::function<void()> action, float delay) {
  co_await engine::WaitGameTime{delay};
  // Calling an empty std::function would throw std::bad_function_call.
  if (action) action();
  co_await engine::NextFrame{};
}

}  // namespace game
