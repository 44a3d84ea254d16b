#pragma once
// How the store finds its parts: digits in object names ("Tab (2)", "Item (7)") and the
// authored path of an object for messages about bad store data.
#include <string>

namespace engine {
class GameObject;
}

namespace game {

class StoreLayout {
 public:
  static constexpr int kMaxItemsPerTab = 9;
  static constexpr int kMaxTabs = 9;
  // The digit right after the first "(" of the name, 1..9; -1 when there is none.
  static int DigitOf(const std::string& name);
  // "<scene file>: A/B/C", naming where the object was authored.
  static std::string AuthoredPath(const engine::GameObject& go);
};

}  // namespace game
