/*
 * Each time the object is enabled, the panel returns to its starting place, waits, then slides up
 * and fades in two tweens that run side by side. The end of the fade switches the object off, and
 * OnDisable then kills both tweens.
 */
#include "game/ui/TownUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

void TownUI::Awake() {
  if (engine::RectTransform* rect = engine::RectTransform::Of(gameObject())) shownAt_ = rect->anchoredPosition();
  if (!GetComponent<engine::CanvasGroup>()) gameObject().AddComponent<engine::CanvasGroup>();
}

void TownUI::OnEnable() {
  engine::RectTransform* rect = engine::RectTransform::Of(gameObject());
  engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
  if (!rect || !group) return;
  // The last run may have left the panel 140 units up with alpha 0, so both are reset before the
  // tweens start.
  rect->SetAnchoredPosition(shownAt_);
  group->alpha = 1;
  engine::DOAnchorPosY(*rect, shownAt_.y + kSlideUp, kHideSeconds).SetDelay(kShowSeconds).SetEase(engine::Ease::InQuad);
  engine::Ref<TownUI> self(this);
  engine::Bind(engine::Tweens::To<float>([group] { return group->alpha; }, [group](const float& a) { group->alpha = a; },
                                         0.0f, kHideSeconds),
               *group)
      .SetDelay(kShowSeconds)
      .OnComplete([self] {
        if (self) self->gameObject().SetActive(false);
      });
}

void TownUI::OnDisable() {
  // Switching off early, say after 1 s, must leave no pending tween to act on the next showing.
  if (engine::RectTransform* rect = engine::RectTransform::Of(gameObject())) engine::Tweens::Kill(rect);
  if (engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>()) engine::Tweens::Kill(group);
}

}  // namespace game
