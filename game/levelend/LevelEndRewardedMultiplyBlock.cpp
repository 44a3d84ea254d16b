/*
 * Switches a block between plain and highlighted by toggling an image and a text object together.
 * Either reference may be unset and is then skipped; repeated calls set the same state again.
 */
#include "game/levelend/LevelEndRewardedMultiplyBlock.h"

namespace game {

void LevelEndRewardedMultiplyBlock::Reflect(engine::Reflector& r) {
  r("scaleUpVersion", scaleUpVersion);
  r("scaleUpText", scaleUpText);
  r("multiplyAmount", multiplyAmount);
}

void LevelEndRewardedMultiplyBlock::ScaleUpAnimation() {
  if (engine::Image* image = scaleUpVersion.get()) image->SetEnabled(true);
  if (engine::GameObject* text = scaleUpText.get()) text->SetActive(true);
}

void LevelEndRewardedMultiplyBlock::ScaleDownAnimation() {
  if (engine::Image* image = scaleUpVersion.get()) image->SetEnabled(false);
  if (engine::GameObject* text = scaleUpText.get()) text->SetActive(false);
}

}  // namespace game
