#pragma once
// BetterButton: sits beside a button; click listeners, a grey-out that can be forced,
// and pulse and press animations for binding to the button's events in scenes.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class BetterButton : public engine::Behaviour {
  ENGINE_COMPONENT(BetterButton)

 public:
  void Reflect(engine::Reflector& r) override;

  engine::Ref<engine::Button> btn;  // found on the same object on first use
  std::vector<engine::Ref<engine::Image>> interactableOverlayImage;  // shown while it cannot be pressed
  float duration = 1;  // s, one pulse
  glm::vec3 maxScale{1.1f, 1.1f, 1.1f};
  bool immediatlyNonInterectable = false;  // forces the button off

  engine::Button* Btn();

  // On the button's clicks; AddListener returns the id RemoveListener takes.
  int AddListener(std::function<void()> action);
  void RemoveListener(int action);
  void RemoveAllListener();

  // The button's own state.
  bool interactable();
  // The button becomes v and not forced off; the overlays show exactly when it is off.
  void SetInteractable(bool v);
  // Stores the flag and shows the overlays with it; the button's state waits for the next
  // SetInteractable.
  void SetImmediatlyNonInterectable(bool active);

  void StartAnimation();  // endless pulse to maxScale and back
  void PressAnimation();  // grows once to maxScale and back
  void StopAnimation();

 private:
  void ShowOverlays(bool show);
  void ResetScale();
};

}  // namespace game
