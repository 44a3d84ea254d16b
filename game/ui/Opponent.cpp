/*
 * Fills one row and later moves it while its number counts along. Assign and the count both go
 * through SetPlacement, which keeps placementInt and the label equal.
 */
#include "game/ui/Opponent.h"

#include <cmath>

#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

void Opponent::Reflect(engine::Reflector& r) {
  r("flag", flag);
  r("opponentName", opponentName);
  r("placement", placement);
  r("placementInt", placementInt);
}

void Opponent::Assign(const std::string& flagSprite, const std::string& name, int placementNumber) {
  if (flag) {
    flag->sprite = flagSprite;
    // Without a sprite the image is hidden rather than drawn blank.
    flag->SetEnabled(!flagSprite.empty());
  }
  if (opponentName) opponentName->text = name;
  SetPlacement(placementNumber);
}

void Opponent::SetPlacement(int value) {
  placementInt = value;
  if (placement) placement->text = "#" + std::to_string(value);
}

// The move and the count get the same duration and easing, so they end together. A negative
// slideAmount lowers the row while its number grows.
void Opponent::Slide(float slideAmount, float duration, int playerToSlide, engine::Ease slideEase) {
  if (auto* rt = engine::RectTransform::Of(gameObject()))
    engine::DOAnchorPosY(*rt, slideAmount, duration).SetRelative().SetEase(slideEase);
  UpdateOpponentPlacement(duration, playerToSlide, slideEase);
}

void Opponent::UpdateOpponentPlacement(float duration, int playerToSlide, engine::Ease placementChangeEase) {
  // The start is fixed here because the steps overwrite placementInt. From 2 to 3 with linear
  // easing, the label flips halfway, when 2.5 rounds to 3.
  const float from = static_cast<float>(placementInt);
  engine::Ref<Opponent> self(this);
  engine::Tweens::Float(from, from + static_cast<float>(playerToSlide), duration, [self](float v) {
    if (self) self->SetPlacement(static_cast<int>(std::lround(v)));
  }).SetEase(placementChangeEase).SetLink(gameObject());
}

}  // namespace game
