#pragma once
// CrosshairManager: the sight over the city. It appears shortly after the assault begins,
// blinks a hit mark when a shot lands, so the player feels each hit, and has grow and
// shrink tweens for scenes to call.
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
