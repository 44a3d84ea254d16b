#pragma once
// Keyboard keys, by the names --input scripts and scenes use: "space", "return", "escape",
// "tab", "backspace", "left", "right", "up", "down", "a" to "z" and "0" to "9".
#include <optional>
#include <string_view>

namespace engine {

enum class Key {
  Space, Return, Escape, Tab, Backspace, LeftArrow, RightArrow, UpArrow, DownArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Count
};

constexpr int kKeyCount = static_cast<int>(Key::Count);

std::string_view KeyName(Key key);
// Case-insensitive; nullopt for a name that is no key.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
