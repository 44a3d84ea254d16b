/*
 * Holds the motions of a money bundle and the state changes that go with them. The stack's wave
 * scales only the visual model, whereas being knocked loose moves the whole object and keeps its
 * collider off until the flight sequence ends.
 */
#include "game/runner/CollectableMoney.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace game {

void CollectableMoney::Reflect(engine::Reflector& r) {
  r("modelHolder", modelHolder);
  r("moneyCollider", moneyCollider);
  r("_worth", _worth);
}

void CollectableMoney::Pop() {
  _beingCarried = false;
  gameObject().SetActive(false);
}

// Grows the model to 1.5 and back to 1 in two steps of 0.15 s, so a delay of 0.2 ends the swell at
// 0.5 s.
void CollectableMoney::CollectAnimation(float delay) {
  engine::Transform* model = modelHolder.get();
  if (!model) return;
  engine::Sequence& wave = engine::Tweens::MakeSequence();
  wave.AppendInterval(delay);
  wave.Append(engine::DOScale(*model, 1.5f, 0.15f).SetEase(engine::Ease::InQuart));
  wave.Append(engine::DOScale(*model, 1.0f, 0.15f).SetEase(engine::Ease::OutQuart));
  engine::Bind(wave, *model);
}

void CollectableMoney::Sprink() {
  if (moneyCollider) moneyCollider->SetEnabled(false);
  engine::Transform& t = transform();
  // The x is absolute but z is relative: a bundle at z 20 lands between z 25 and 32, with x from
  // -4 to 4.
  glm::vec3 landing(engine::Random::Range(-4.0f, 4.0f), 1.0f, t.position().z + engine::Random::Range(5.0f, 12.0f));
  engine::Ref<engine::Collider> collider = moneyCollider;
  engine::Sequence& flight = engine::Tweens::MakeSequence();
  flight.Append(engine::DOJump(t, landing, 2, 1, 0.35f));
  flight.Append(engine::DOPunchPosition(t, {0, 1, 0}, 0.24f, 1, 0).SetEase(engine::Ease::OutExpo));
  // Comes after the jump and the punch, so the collider is back on after 0.35 + 0.24 = 0.59 s.
  flight.AppendCallback([collider] {
    if (collider) collider->SetEnabled(true);
  });
  engine::Bind(flight, t);
}

}  // namespace game
