#pragma once
// Small shared helpers: a delayed action for routines, the editor pause, and fixed log lines.
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

// Text of one logged value: numbers in their shortest exact form, text as it is.
std::string LogText(const std::string& value);
std::string LogText(const char* value);
std::string LogText(bool value);
std::string LogText(double value);
std::string LogText(float value);
template <std::integral T>
  requires(!std::same_as<T, bool>)
std::string LogText(T value) {
  return std::to_string(value);
}

template <class T>
concept LogValue = !std::is_base_of_v<engine::Object, std::remove_cvref_t<T>>;

class Helper {
 public:
  // Waits delay seconds of game time, runs the action, then one more frame. The caller
  // starts it on a component of its own.
  static engine::Routine InvokeAction(std::function<void()> action, float delay);
  // Pauses the editor's play mode; a built game has no editor, so nothing happens.
  static void Pause() {}

  // "-" lines, as markers.
  static void Log() { engine::Log::Info("-"); }
  static void LogWarning() { engine::Log::Warning("-"); }
  static void LogError() { engine::Log::Error("-"); }
  static void Log(const engine::Object& context) { engine::Log::Info("-", &context); }
  static void LogWarning(const engine::Object& context) { engine::Log::Warning("-", &context); }
  static void LogError(const engine::Object& context) { engine::Log::Error("-", &context); }

  // One to four values written one after another as one line, optionally tied to a
  // context object (given first).
  template <LogValue... V>
    requires(sizeof...(V) >= 1 && sizeof...(V) <= 4)
  static void Log(const V&... values) {
    engine::Log::Info(Join(values...));
  }
  template <LogValue... V>
    requires(sizeof...(V) >= 1 && sizeof...(V) <= 4)
  static void LogWarning(const V&... values) {
    engine::Log::Warning(Join(values...));
  }
  template <LogValue... V>
    requires(sizeof...(V) >= 1 && sizeof...(V) <= 4)
  static void LogError(const V&... values) {
    engine::Log::Error(Join(values...));
  }
  template <LogValue... V>
    requires(sizeof...(V) >= 1 && sizeof...(V) <= 4)
  static void Log(const engine::Object& context, const V&... values) {
    engine::Log::Info(Join(values...), &context);
  }
  template <LogValue... V>
    requires(sizeof...(V) >= 1 && sizeof...(V) <= 4)
  static void LogWarning(const engine::Object& context, const V&... values) {
    engine::Log::Warning(Join(values...), &context);
  }
  template <LogValue... V>
    requires(sizeof...(V) >= 1 && sizeof...(V) <= 4)
  static void LogError(const engine::Object& context, const V&... values) {
    engine::Log::Error(Join(values...), &context);
  }

 private:
  template <class... V>
  static std::string Join(const V&... values) {
    std::string line;
    ((line += LogText(values)), ...);
    return line;
  }
};

}  // namespace game
