#pragma once
// FTUEText: the label that tells the player what to do at a gate. Its trigger volume
// travels with the runner: the first gate range it meets shows the label, the first gate
// hides it, so it is shown once a scene. FtueUI: the in-game panel's named hints, for
// scenes and controls to switch.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Label.h"

namespace game {

class FTUEText : public engine::Behaviour {
  ENGINE_COMPONENT(FTUEText)

 public:
  void Reflect(engine::Reflector& r) override;
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Ref<engine::Label> ftueText;
  bool _isDisplaying = false;  // only turns on: the label shows at the first gate range alone
};

class FtueUI : public engine::Singleton<FtueUI> {
  ENGINE_COMPONENT(FtueUI)

 public:
  void Awake() override;

  void JoystickFtue(bool active);
  void DragFtue(bool active);
  void DragDropFtue(bool active);

  engine::GameObject* joystickFtue = nullptr;      // child "JoystickFtue"
  engine::GameObject* pathDragDropFtue = nullptr;  // child "PathDragDropFtue"
  engine::GameObject* dragFtue = nullptr;          // child "DragFtue"
};

}  // namespace game
