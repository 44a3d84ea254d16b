#pragma once
// Opponent: one row of the leaderboard (flag, name, placement number); slides down a row
// as the player passes it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Easing.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class Opponent : public engine::Behaviour {
  ENGINE_COMPONENT(Opponent)

 public:
  void Reflect(engine::Reflector& r) override;

  void Assign(const std::string& flagSprite, const std::string& name, int placementNumber);
  void SetPlacement(int value);
  // Moves the row by slideAmount (canvas units, relative) and counts its number up by
  // playerToSlide over the same time.
  void Slide(float slideAmount, float duration, int playerToSlide, engine::Ease slideEase);

  engine::Ref<engine::Image> flag;
  engine::Ref<engine::Label> opponentName;
  engine::Ref<engine::Label> placement;
  int placementInt = 0;

 private:
  void UpdateOpponentPlacement(float duration, int playerToSlide, engine::Ease placementChangeEase);
};

}  // namespace game
