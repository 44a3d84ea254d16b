/*
 * Shows an enemy's state by playing animator states while tweens recolour the model's material and
 * push the enemy's root back. Awake collects the hashes, root and colours that the hit and death
 * looks use later. Both looks complete the renderer's running tweens before starting new colour
 * ones. The floating damage text works apart from this and deactivates itself when done.
 */
#include "game/runner/EnemyAnimationController.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Label.h"
#include "game/framework/Lookup.h"

namespace game {

namespace {
// In AnimationType order: the index is the key Play looks up.
constexpr const char* kStateNames[] = {"Run", "Hit", "Die1", "Die2", "Die3", "Die4"};
constexpr float kKnockDuration = 0.1f;
constexpr float kFlashDuration = 0.05f;
constexpr float kDeadTintDuration = 0.2f;
}  // namespace

void EnemyAnimationController::Reflect(engine::Reflector& r) {
  r("modelRenderer", modelRenderer);
  r("deadMaterial", deadMaterial);
  r("normalMaterial", normalMaterial);
  r("hitColor", hitColor);
}

void EnemyAnimationController::Awake() {
  engine::Transform* parent = transform().parent();
  // The root is two levels up; with no such ancestor the knock back is skipped and the colours
  // still work.
  _parentTransform.Reset(parent ? parent->parent() : nullptr);
  if (deadMaterial) deadColor = deadMaterial->color();
  if (normalMaterial) normalColor = normalMaterial->color();
  for (uint8_t type = 0; type < std::size(kStateNames); ++type)
    animationHashDictionary[type] = engine::Animator::StringToHash(kStateNames[type]);
}

engine::Animator* EnemyAnimationController::StateMachine() { return CachedOnObject(_stateMachine, *this); }

void EnemyAnimationController::Play(AnimationType type) {
  engine::Animator* animator = StateMachine();
  auto it = animationHashDictionary.find(static_cast<uint8_t>(type));
  if (animator && it != animationHashDictionary.end()) animator->Play(it->second);
}

void EnemyAnimationController::TintTo(const glm::vec4& color, float duration) {
  engine::Renderer* renderer = modelRenderer.get();
  if (!renderer) return;
  engine::Material* material = renderer->material();
  auto& tween = engine::Tweens::To<glm::vec4>([material] { return material->color(); },
                                              [material](glm::vec4 c) { material->SetColor(c); }, color, duration);
  engine::Bind(tween, *renderer);
}

void EnemyAnimationController::EnemyRunningAnimation() { Play(AnimationType::Run); }

void EnemyAnimationController::TakeDamageAnimation() {
  Play(AnimationType::Hit);
  // Comes before position() is read, because the knock's goal is counted from there: a root at z
  // 10 heads for 10.75.
  if (_parentTransform) engine::Tweens::Complete(_parentTransform.get());
  if (modelRenderer) engine::Tweens::Complete(modelRenderer.get());
  engine::Sequence& sequence = engine::Tweens::MakeSequence();
  if (_parentTransform) {
    engine::Transform& root = *_parentTransform;
    sequence.Append(engine::DOMove(root, root.position() + glm::vec3(0, 0, kKnockBack), kKnockDuration));
  }
  engine::Renderer* renderer = modelRenderer.get();
  if (!renderer) return;
  engine::Material* material = renderer->material();
  auto color = [material](glm::vec4 end, float duration) -> engine::Tween& {
    return engine::Tweens::To<glm::vec4>([material] { return material->color(); },
                                         [material](glm::vec4 c) { material->SetColor(c); }, end, duration);
  };
  sequence.Join(engine::Bind(color(hitColor, kFlashDuration), *renderer));
  // Appended after the longest part so far: with a knock, the hit colour is reached at 0.05 s,
  // holds until 0.1 s and is gone at 0.15 s.
  sequence.Append(engine::Bind(color(normalColor, kFlashDuration), *renderer));
  sequence.SetLink(*renderer);
}

void EnemyAnimationController::DieAnimation() {
  if (_parentTransform) {
    engine::Transform& root = *_parentTransform;
    engine::DOMove(root, root.position() + glm::vec3(0, 0, kKnockBack), kKnockDuration);
  }
  // A flash still running would pull the colour back to normal over the dead tint.
  if (modelRenderer) engine::Tweens::Complete(modelRenderer.get());
  // Offsets 0 to 3 on Die1 (2) give 2 to 5, the four deaths; an offset of 4 would have no hash and
  // play nothing.
  Play(static_cast<AnimationType>(static_cast<int>(AnimationType::Die1) + engine::Random::Range(0, 4)));
  TintTo(deadColor, kDeadTintDuration);
}

void FloatingDamageText::Reflect(engine::Reflector& r) {
  r("damageText", damageText);
  r("_animationCurve", _animationCurve);
}

void FloatingDamageText::PlayDamageText(int32_t damageAmount) {
  if (damageText) damageText->text = std::to_string(damageAmount);
  engine::Transform& t = transform();
  t.SetLocalScale(glm::vec3(0));
  // The rise counts from the present local height and is not undone at the end, so a reused text
  // has to be placed before each call.
  engine::DOLocalMoveY(t, t.localPosition().y + kRise, kDuration).SetEase(engine::Ease::OutSine);
  // The text may be destroyed within the 1.5 s, so the callback checks a Ref before touching it.
  engine::Ref<FloatingDamageText> self(this);
  engine::DOScale(t, glm::vec3(kEndScale), kDuration).SetEase(_animationCurve).OnComplete([self] {
    if (!self) return;
    self->gameObject().SetActive(false);
    self->transform().SetLocalScale(glm::vec3(1));
  });
}

}  // namespace game
