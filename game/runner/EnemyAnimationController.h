#pragma once
// EnemyAnimationController: the run, hit and death looks of an enemy's model (runner and
// level-end enemies alike): states of its state machine, a hit flash and a dead tint of the
// model's material, and a knock back of the enemy's root.
#include <cstdint>
#include <map>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/render/Material.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class Animator;
class Label;
class Renderer;
class Transform;
}  // namespace engine

namespace game {

class EnemyAnimationController : public engine::Behaviour {
  ENGINE_COMPONENT(EnemyAnimationController)

 public:
  enum class AnimationType : uint8_t { Run = 0, Hit = 1, Die1 = 2, Die2 = 3, Die3 = 4, Die4 = 5 };
  static constexpr float kKnockBack = 0.75f;  // m along world z

  void Reflect(engine::Reflector& r) override;
  void Awake() override;

  void EnemyRunningAnimation();
  void TakeDamageAnimation();
  void DieAnimation();
  engine::Animator* StateMachine();

  engine::Ref<engine::Renderer> modelRenderer;
  std::shared_ptr<engine::Material> deadMaterial;
  std::shared_ptr<engine::Material> normalMaterial;
  glm::vec4 hitColor{200 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1};

 private:
  void Play(AnimationType type);
  // Tweens the model's own material colour.
  void TintTo(const glm::vec4& color, float duration);

  engine::Ref<engine::Animator> _stateMachine;
  engine::Ref<engine::Transform> _parentTransform;
  std::map<uint8_t, int32_t> animationHashDictionary;
  glm::vec4 deadColor{0.2f, 0.2f, 0.2f, 1};
  glm::vec4 normalColor{1};
};

// FloatingDamageText: a pooled number that rises and grows over a hit, then goes back to
// its pool.
class FloatingDamageText : public engine::Behaviour {
  ENGINE_COMPONENT(FloatingDamageText)

 public:
  static constexpr float kRise = 5;  // local units up
  static constexpr float kDuration = 1.5f;
  static constexpr float kEndScale = 1.5f;

  void Reflect(engine::Reflector& r) override;
  void PlayDamageText(int32_t damageAmount);

  engine::Ref<engine::Label> damageText;
  engine::AnimationCurve _animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
};

}  // namespace game
