/*
 * Collects the flight components of its direct children once, hands them a shared target and a
 * random flight time each, and launches them together in Init. The first OnEnable must come before
 * Init, because it fills the list Init walks. A finished flight calls Arrived, which enlarges the
 * target and hides the icon, and a delayed routine brings the target back to scale 1.
 */
#include "game/ui/MoneyIconGroup.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/framework/HapticManager.h"
#include "game/framework/Helper.h"
#include "game/framework/ObjectPooler.h"
#include "game/framework/SoundVariation.h"
#include "game/ui/MoneyIconAnimations.h"

namespace game {

void MoneyIconGroup::Reflect(engine::Reflector& r) { r("target", target); }

void MoneyIconGroup::OnEnable() {
  // Later enables would append the same children again, and each icon would then be launched twice
  // per burst.
  if (collected_) return;
  collected_ = true;
  for (engine::Transform* child : transform().children()) {
    auto* anim = child->gameObject().GetComponent<MoneyIconAnimations>();
    if (!anim) continue;
    anim->target = target;
    anim->duration = engine::Random::Range(1.5f, 1.8f);
    anims.emplace_back(anim);
  }
}

void MoneyIconGroup::Init() {
  ObjectPooler* pooler = ObjectPooler::Instance();
  for (auto& ref : anims) {
    MoneyIconAnimations* anim = ref.get();
    if (!anim) continue;
    if (pooler) pooler->Spawn("MoneyIcon", anim->transform());
    // Cleared first, so that a repeated burst does not run Arrived twice for one landing.
    anim->onComplete.Clear();
    engine::Ref<MoneyIconGroup> self(this);
    engine::Ref<MoneyIconAnimations> icon(anim);
    anim->onComplete.Add([self, icon] {
      if (self && icon) self->Arrived(*icon);
    });
    anim->gameObject().SetActive(true);
  }
  ResetTargetScaleAfter(2.5f);
}

void MoneyIconGroup::Arrived(MoneyIconAnimations& icon) {
  if (target) target->SetLocalScale(glm::vec3(kArrivalScale));
  ResetTargetScaleAfter(0.2f);
  icon.gameObject().SetActive(false);
  HapticManager::Haptic(HapticType::RigidImpact);
  engine::Audio::PlayEffect("levelend_count", {.volume = 0.6f, .pitch = VariedPitch(0.05f)});
}

void MoneyIconGroup::ResetTargetScaleAfter(float seconds) {
  engine::Ref<engine::Transform> scaled = target;
  StartRoutine(Helper::InvokeAction(
      [scaled] {
        if (scaled) scaled->SetLocalScale(glm::vec3(1));
      },
      seconds));
}

}  // namespace game
