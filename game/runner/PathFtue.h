#pragma once
// PathFtue: a pointing hand that travels a scripted path across the screen, pressing down
// at the points that say so and lifting at those that do not, over and over while its hint
// is shown. It moves in real time whatever the game's time scale.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

class TapFeedbackController;

struct PathPoint {
  bool shouldFingerPress = false;  // pressed while at and after this point
  engine::Ref<engine::GameObject> target;
  float handSpeed = 1000;  // canvas units per second towards this point
  glm::vec2 targetPos{0};  // canvas position, found when the hint is created

  void Reflect(engine::Reflector& r) {
    r("shouldFingerPress", shouldFingerPress);
    r("target", target);
    r("handSpeed", handSpeed);
  }
};

class PathFtue : public engine::Behaviour {
  ENGINE_COMPONENT(PathFtue)

 public:
  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  static constexpr const char* kTweenId = "FingerMove";
  static constexpr float kPressSeconds = 0.4f;
  static constexpr float kReleaseSeconds = 0.2f;

  std::vector<PathPoint> points;
  engine::Ref<engine::RectTransform> handT;
  bool isLooped = false;  // travel from the last point back to the first (else jump there)
  TapFeedbackController* _tapFeedbackController = nullptr;
  engine::Canvas* canvas = nullptr;
  float xRotation = 30, yRotation = 0, zRotation = 15;  // the pressed pose, Euler degrees

  bool pressed() const { return pressed_; }

 private:
  engine::Routine HandRoutine();
  engine::Routine Press(float duration, bool useParticle);
  engine::Routine Release(float duration);
  void PlaceAtFirstPoint();
  // 1 / the game's time scale, so tweens move at real-time speed.
  static float RealTimeScale();

  bool pressed_ = false;
  // The move under way: a jump or the next move ends it, so a move that finishes a frame
  // late cannot pull the hand back.
  engine::TweenHandle move_;
};

}  // namespace game
