/*
 * Reads a part's number from its object name and spells out an object's place in the hierarchy.
 */
#include "game/ui/StoreLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace game {

// Only one character is read: "Item (7)" gives 7, "Item (12)" gives 1, and "Item (0)" or "Item"
// gives -1.
int StoreLayout::DigitOf(const std::string& name) {
  const size_t open = name.find('(');
  if (open == std::string::npos || open + 1 >= name.size()) return -1;
  const char c = name[open + 1];
  return c >= '1' && c <= '9' ? c - '0' : -1;
}

std::string StoreLayout::AuthoredPath(const engine::GameObject& go) {
  std::string path = go.name();
  for (const engine::Transform* p = go.transform().parent(); p; p = p->parent()) path = p->gameObject().name() + "/" + path;
  if (go.scene() && !go.scene()->path().empty()) return go.scene()->path() + ": " + path;
  return path;
}

}  // namespace game
