#pragma once
// CrosshairManager: the crosshair of the level-end weapon. It opens a moment after the
// shooter phase starts, flashes a hit mark whenever a bullet strikes something, and can be
// made bigger or smaller with a short tween (for scene bindings).
#include "engine/core/Event.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace game {

class CrosshairManager : public engine::Singleton<CrosshairManager> {
  ENGINE_COMPONENT(CrosshairManager)

 public:
  static constexpr float kOpenDelay = 1.1f;   // s of game time after the phase starts
  static constexpr float kHitMarkTime = 0.1f;  // s of game time
  static constexpr float kResizeDuration = 0.3f;

  void Reflect(engine::Reflector& r) override;
  void OnEnable() override;

  void OpenCrosshair();
  void PlayHitCrosshair();
  void MakeCrosshairBigger();
  void MakeCrosshairSmaller();
  bool IsHitMarkShown() const;

  engine::Event<> OnCrossHairReady;
  engine::Ref<engine::Image> crossHair;
  engine::Ref<engine::Image> hitCrosshair;
  engine::Ref<engine::Transform> crosshairModelsTransform;
  engine::Ref<engine::Image> crosshair;
  engine::Ref<engine::Image> circle;

 private:
  engine::Routine HitCrosshairAnimation();
  void ShowHitMark(bool shown);
  void ScaleTo(float scale);

  engine::RoutineHandle _hitCrosshairAnimationRoutine;
};

}  // namespace game
