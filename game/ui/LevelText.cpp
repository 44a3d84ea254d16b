/*
 * Caches the label found on its own object; a failed lookup is tried again on the next call.
 */
#include "game/ui/LevelText.h"

#include "engine/core/GameObject.h"

namespace game {

engine::Label* LevelText::Text() {
  if (!text_) text_.Reset(GetComponent<engine::Label>());
  return text_.get();
}

}  // namespace game
