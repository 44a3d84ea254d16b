/*
 * Animates the player's own row: it swells, its number counts down with ticks, it slides to its
 * final place, shrinks back and throws out stars. InitPlayerPlacements loads the stored placement
 * into playerPlacement, and the count, the label and the closing sound work from that field.
 * JumpToFirstPosition runs slide and count side by side, and the end of the slide starts
 * ScrollFinishSequence, which reports back last. The count changes the field only; the stored
 * placement is written here just once, when there is none yet.
 */
#include "game/ui/MainPlayerLeaderboard.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/platform/Store.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "game/core/UIManager.h"
#include "game/framework/HapticManager.h"
#include "game/framework/RandomExtensions.h"
#include "game/framework/TweenExtension.h"
#include "game/ui/LeaderboardAssets.h"
#include "game/ui/LeaderboardUI.h"

namespace game {

void SpawnStar::SpawnStars(engine::Transform& targetTR) {
  // Over the whole board, so the stars fly free of the row.
  LeaderboardUI* board = GetComponentInParent<LeaderboardUI>(true);
  if (!board) {
    UIManager* ui = UIManager::Instance();
    board = ui ? ui->GetLeaderboard() : nullptr;
  }
  if (board) transform().SetParent(&board->transform());
  // Set after the change of parent, so the burst ends up on the target whatever the new parent did
  // to its position.
  transform().SetPosition(targetTR.position());
  for (engine::Transform* star : transform().children()) {
    auto* rt = engine::RectTransform::Of(star->gameObject());
    if (!rt) continue;
    rt->SetAnchoredPosition({0, 0});
    // Three incremental loops of a full turn add up to 1080 degrees, and the linear ease keeps the
    // speed even where the loops join.
    engine::DOLocalRotate(*star, {0, 0, 360}, kSpinSeconds, engine::RotateMode::FastBeyond360)
        .SetLoops(3, engine::LoopType::Incremental)
        .SetEase(engine::Ease::Linear);
    const glm::vec3 dir = RandomExtensions::GetRandomDir();
    engine::DOAnchorPos(*rt, glm::vec2(dir) * kFlyDistance, kFlySeconds);
    if (auto* image = star->gameObject().GetComponent<engine::Graphic>()) TweenExtension::DOAlpha(*image, 0, kFadeSeconds);
  }
}

void MainPlayerLeaderboard::Reflect(engine::Reflector& r) {
  r("risingImg", risingImg);
  r("scaleDownCurve", scaleDownCurve);
  r("starGO", starGO);
  r("rankingText", rankingText);
  r("mainPlayerRT", mainPlayerRT);
  r("spawnStar", spawnStar);
  r("playerOutline", playerOutline);
  r("playerPlacement", playerPlacement);
  r("playerPlacementString", playerPlacementString);
  r("scaleDownDuration", scaleDownDuration);
  r("scaleUpDuration", scaleUpDuration);
  r("starNumber", starNumber);
}

void MainPlayerLeaderboard::InitPlayerPlacements(LeaderboardSO& so, int extraPlayers) {
  using engine::Prefs;
  // Only a first run gets a starting place: with 100 players and 5 extra, floor(2.5) is 2 and the
  // player starts at 98.
  if (!Prefs::HasKey(playerPlacementString))
    Prefs::SetInt(playerPlacementString, so.numberOfPlayers - static_cast<int>(std::floor(extraPlayers * 0.5)));
  playerPlacement = Prefs::GetInt(playerPlacementString);
  so.MainPlayer().placement = playerPlacement;
}

void MainPlayerLeaderboard::AssignMainPlayer(LeaderboardSO& so) {
  so.MainPlayer().placement = playerPlacement;
  ShowPlacement(playerPlacement);
}

void MainPlayerLeaderboard::ShowPlacement(int value) {
  if (rankingText) rankingText->text = "#" + std::to_string(value);
}

void MainPlayerLeaderboard::UpdateMainPlayerPlacement(int deflectedJumpValue, float duration, bool shouldJumpToOne,
                                                      engine::Ease ease) {
  const int from = playerPlacement;
  // With shouldJumpToOne the count stops at 3, and a slide of 2 from there reaches 1. Otherwise
  // the jump is taken off: 57 with a jump of 10 ends at 47.
  const int to = shouldJumpToOne ? 3 : playerPlacement - deflectedJumpValue;
  lowestSeen_ = from;
  engine::Ref<MainPlayerLeaderboard> self(this);
  engine::Tweens::Float(static_cast<float>(from), static_cast<float>(to), duration, [self](float v) {
    if (!self) return;
    const int value = static_cast<int>(std::lround(v));
    self->playerPlacement = value;
    self->ShowPlacement(value);
    // Only a new lowest value counts, so an easing that swings back stays silent until it passes
    // its old mark. An update that goes from 57 to 54 adds 3 to ticks_ but gives one haptic and
    // one sound.
    if (value < self->lowestSeen_) {
      // One tick per place gained, however the easing bunches them.
      self->ticks_ += self->lowestSeen_ - value;
      self->lowestSeen_ = value;
      HapticManager::Haptic(HapticType::RigidImpact);
      engine::Audio::PlayEffect("leaderboard_tick", {.volume = 0.5f});
    }
  }).SetEase(ease).SetLink(gameObject());
}

void MainPlayerLeaderboard::JumpToFirstPosition(float playerRectDif, int playersToSlide, float firstPlaceDuration,
                                                std::function<void()> OnComplete) {
  engine::RectTransform* rt = mainPlayerRT ? mainPlayerRT.get() : engine::RectTransform::Of(gameObject());
  engine::Ref<MainPlayerLeaderboard> self(this);
  if (rt) {
    // The distance is relative: a row step of 80 and 2 places move the row by 160. The count below
    // has the same duration and linear ease, so the number keeps pace with the row.
    engine::DOAnchorPosY(*rt, playerRectDif * static_cast<float>(playersToSlide), firstPlaceDuration)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, OnComplete] {
          if (self) self->StartRoutine(self->ScrollFinishSequence(OnComplete));
        });
  }
  UpdateMainPlayerPlacement(playersToSlide, firstPlaceDuration, false, engine::Ease::Linear);
}

void MainPlayerLeaderboard::SpawnStars(int) {
  if (!spawnStar) return;
  engine::GameObject* burst = engine::Instantiate(spawnStar->gameObject(), &transform());
  if (!burst) return;
  // Switched on explicitly, so the template can stay inactive in the scene.
  burst->SetActive(true);
  engine::Transform& target = mainPlayerRT ? mainPlayerRT->transform() : transform();
  if (auto* s = burst->GetComponent<SpawnStar>()) s->SpawnStars(target);
}

engine::Routine MainPlayerLeaderboard::ScrollFinishSequence(std::function<void()> OnComplete) {
  DisableRisingImg();
  // The shrink is awaited so that the stars burst from a row back at its normal size.
  co_await StartRoutine(ScaleDownPlayer());
  SpawnStars(starNumber);
  if (playerPlacement <= 3) engine::Audio::PlayEffect("leaderboard_top");
  DisableOutline();
  if (OnComplete) OnComplete();
}

void MainPlayerLeaderboard::AnimateRisingIcon() {
  if (!risingImg) return;
  // Ten yoyo loops are five trips up and back over 6 s; the even number leaves the icon where it
  // started.
  if (auto* rt = engine::RectTransform::Of(*risingImg))
    engine::DOAnchorPosY(*rt, 30, 0.6f).SetRelative().SetLoops(10, engine::LoopType::Yoyo);
}

void MainPlayerLeaderboard::ScaleUpPlayer() {
  engine::Ref<MainPlayerLeaderboard> self(this);
  // The rising icon waits for the end of the swell, so it doesn't bob while the row is still
  // growing.
  engine::DOScale(transform(), kSwellScale, scaleUpDuration).OnComplete([self] {
    if (!self) return;
    self->EnableRisingImg();
    self->AnimateRisingIcon();
  });
}

engine::Routine MainPlayerLeaderboard::ScaleDownPlayer() {
  engine::Tween& shrink = engine::DOScale(transform(), 1.0f, scaleDownDuration);
  // Without an authored curve the tween keeps its default ease.
  if (!scaleDownCurve.empty()) shrink.SetEase(scaleDownCurve);
  auto wait = engine::TweenHandle(shrink).WaitForCompletion();
  co_await wait;
}

void MainPlayerLeaderboard::EnableRisingImg() {
  if (risingImg) risingImg->SetActive(true);
}
void MainPlayerLeaderboard::DisableRisingImg() {
  if (risingImg) risingImg->SetActive(false);
}
void MainPlayerLeaderboard::EnableOutline() {
  if (playerOutline) playerOutline->SetEnabled(true);
}
void MainPlayerLeaderboard::DisableOutline() {
  if (playerOutline) playerOutline->SetEnabled(false);
}

}  // namespace game
