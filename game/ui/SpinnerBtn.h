#pragma once
// SpinnerBtn: a spinner over an ad button while no rewarded video is ready. While it turns,
// the button cannot be pressed and its ad icon is hidden; once RWManager has a video the
// icon shows, the button comes back and the spinner hides. Activating it again restarts
// the wait.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"

namespace game {

class BetterButton;

class SpinnerBtn : public engine::Behaviour {
  ENGINE_COMPONENT(SpinnerBtn)

 public:
  static constexpr float kTurnSeconds = 3;     // one full turn
  static constexpr float kCheckSeconds = 0.2f;  // real time between availability checks

  void Reflect(engine::Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;

  // Starts spinning and waiting again; for binding to a control.
  void ManualTrigger();

  engine::Ref<BetterButton> targetBtn;
  engine::Ref<engine::GameObject> adsIcon;

 private:
  void Begin();
  engine::Routine CheckRewardVideo();
  void SetIcon(bool shown);
  void SetButton(bool interactable);

  engine::RoutineHandle check_;
};

}  // namespace game
