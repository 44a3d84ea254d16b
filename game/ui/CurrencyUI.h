#pragma once
// CurrencyUI: the money counter at the top of the screen. Every change of money the player
// should see goes through it: the stored amount changes at once, then the shown number
// counts toward it while money icons fly in (gains) or fall out (spends).
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "engine/ui/Label.h"

namespace engine {
class CameraProjection;
}

namespace game {

class MoneyIconGroup;

class CurrencyUI : public engine::Behaviour {
  ENGINE_COMPONENT(CurrencyUI)

 public:
  static constexpr int kIconPoolSize = 30;
  static constexpr float kBurstSeconds = 1.25f;  // the burst's flight before counting starts

  // The scene's counter (inactive ones included), cached; logs when missing.
  static CurrencyUI* Find();

  void Reflect(engine::Reflector& r) override;
  void Awake() override;

  // A simple gain: a burst of icons, then the number counts up.
  void AddMoney(int amount);
  // A gain from a point of the world: icons fly from its screen position.
  void AddMoney(int amount, const glm::vec3& from, bool multiple = true);
  void SpendMoney(int amount, bool isAnimated = true);
  // Test entries for scene buttons.
  void Add() { AddMoney(100); }
  void Spend() { SpendMoney(50, true); }

  bool IsMoneyCounting() const { return isMoneyCounting; }
  // The number shown now (0 while no label is found).
  int ShownMoney() const;

  engine::Ref<engine::Transform> target;  // the counter's icon, where icons fly to
  engine::PrefabRef moneyIconTemplate;
  float moneyAnimationDuration = 1;  // s of counting and flying

 private:
  engine::Routine SimpleGain(int shown);
  engine::Routine GainFrom(int amount, int next, glm::vec3 from, bool multiple);
  engine::Routine FallingIcons(int amount);
  void Show(int value);
  void ShowCeil(float value);

  engine::Ref<MoneyIconGroup> moneyIconGroup;
  engine::Ref<engine::Label> moneyText;
  bool isMoneyCounting = false;
  // Bumped by every spend: a gain's count that a spend took over leaves the number to it.
  int spends_ = 0;
  engine::Ref<engine::Component> cam;
};

}  // namespace game
