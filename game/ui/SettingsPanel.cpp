/*
 * Shows and hides the settings card by switching the panel's object on and off, and draws the
 * switches from PlayerSettings. SettingsButton looks the panel up on each click and opens it. A
 * SettingsToggle keeps no state of its own: Flip writes the setting, then Show reads it back and
 * redraws.
 */
#include "game/ui/SettingsPanel.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {
constexpr glm::vec4 kOnColor{0.22f, 0.78f, 0.36f, 1};
constexpr glm::vec4 kOffColor{0.36f, 0.38f, 0.48f, 1};
constexpr glm::vec2 kOnTextAt{-34, 0}, kOffTextAt{34, 0};

void Tap() { engine::Audio::PlayEffect("ui_tap", {.volume = 0.7f}); }
}  // namespace

void SettingsPanel::Awake() {
  engine::Ref<SettingsPanel> self(this);
  auto close = [self] {
    if (self) self->Close();
  };
  if (doneButton) doneButton->onClick.Add(close);
  if (dimButton) dimButton->onClick.Add(close);
}

void SettingsPanel::Open() {
  // A repeated call would play the tap again and restart the pop from 0.8.
  if (IsOpen()) return;
  Tap();
  gameObject().SetActive(true);
  if (engine::Transform* c = card.get()) {
    c->SetLocalScale(glm::vec3(0.8f));
    // OutBack carries the card slightly past full size before it settles at 1.
    engine::DOScale(*c, 1.0f, 0.2f).SetEase(engine::Ease::OutBack).SetLink(gameObject());
  }
}

void SettingsPanel::Close() {
  if (!IsOpen()) return;
  Tap();
  gameObject().SetActive(false);
}

// Reads the object's own switch, so an open panel under an inactive parent still counts as open.
bool SettingsPanel::IsOpen() const { return gameObject().activeSelf(); }

// A closed panel is an inactive object, so the search has to include inactive ones.
SettingsPanel* SettingsPanel::Find() { return engine::FindObjectOfType<SettingsPanel>(true); }

void SettingsButton::Awake() {
  auto* button = GetComponent<engine::Button>();
  if (!button) {
    engine::Log::Error("SettingsButton: no Button on " + name() + "; the settings cannot be opened", this);
    return;
  }
  button->onClick.Add([] {
    if (SettingsPanel* panel = SettingsPanel::Find()) panel->Open();
    else engine::Log::Error("SettingsButton: no settings panel in the scene");
  });
}

void SettingsToggle::Awake() {
  engine::Ref<SettingsToggle> self(this);
  if (auto* button = GetComponent<engine::Button>()) button->onClick.Add([self] {
      if (self) self->Flip();
    });
}

void SettingsToggle::Flip() {
  PlayerSettings::Set(setting, !PlayerSettings::IsOn(setting));
  Tap();  // after: switching sound on answers with its first tap
  Show();
}

void SettingsToggle::Show() {
  const bool on = PlayerSettings::IsOn(setting);
  if (engine::Image* t = track.get()) t->color = on ? kOnColor : kOffColor;
  // Knob and text sit on opposite sides: on puts the knob at 58 and the text at -34, off puts them
  // at -58 and 34.
  if (engine::RectTransform* k = knob ? engine::RectTransform::Of(knob->gameObject()) : nullptr)
    k->SetAnchoredPosition({on ? kKnobTravel : -kKnobTravel, 0});
  if (engine::Label* text = stateText.get()) {
    text->text = on ? "ON" : "OFF";
    if (auto* rt = engine::RectTransform::Of(text->gameObject())) rt->SetAnchoredPosition(on ? kOnTextAt : kOffTextAt);
  }
}

}  // namespace game
