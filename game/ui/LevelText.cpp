#include "game/ui/LevelText.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelText);

engine::Label* LevelText::Text() {
  if (!text_) text_.Reset(GetComponent<engine::Label>());
  return text_.get();
}

}  // namespace game
