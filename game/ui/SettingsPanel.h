#pragma once
// The settings panel: a card over the whole screen with a switch for sound, music and
// vibration (each a SettingsToggle) and a DONE button; tapping the dimmed screen around it
// closes it too. SettingsButton (the start screen's gear) opens it.
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/PlayerSettings.h"

namespace game {

class SettingsPanel : public engine::Behaviour {
  ENGINE_COMPONENT(SettingsPanel)

 public:
  void Reflect(engine::Reflector& r) override {
    r("card", card);
    r("doneButton", doneButton);
    r("dimButton", dimButton);
  }
  void Awake() override;

  void Open();
  void Close();
  bool IsOpen() const;
  // The panel of the loaded scenes, open or not.
  static SettingsPanel* Find();

  engine::Ref<engine::Transform> card;  // pops in as the panel opens
  engine::Ref<engine::Button> doneButton;
  engine::Ref<engine::Button> dimButton;
};

class SettingsButton : public engine::Behaviour {
  ENGINE_COMPONENT(SettingsButton)

 public:
  void Reflect(engine::Reflector&) override {}
  void Awake() override;
};

// One switch: its track turns green and its knob slides right when on.
class SettingsToggle : public engine::Behaviour {
  ENGINE_COMPONENT(SettingsToggle)

 public:
  void Reflect(engine::Reflector& r) override {
    r("setting", setting);
    r("track", track);
    r("knob", knob);
    r("stateText", stateText);
  }
  void Awake() override;
  void OnEnable() override { Show(); }

  void Flip();
  void Show();

  PlayerSetting setting = PlayerSetting::Sound;
  engine::Ref<engine::Image> track;
  engine::Ref<engine::Transform> knob;
  engine::Ref<engine::Label> stateText;

  static constexpr float kKnobTravel = 58;  // canvas units either side of the middle
};

}  // namespace game
