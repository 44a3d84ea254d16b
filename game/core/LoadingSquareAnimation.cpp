/*
 * Runs an endless fold, turn and unfold of four squares. Start goes ahead only if FindParts
 * accepts the layout, then Loop awaits SingleLoopCor again and again. Square 0 stays under the
 * pivot and is carried by its turn, while squares 1 to 3 change parents: the corner to shrink
 * together, the group to grow apart. The positions array is shifted once a round, which tells
 * those three where to unfold.
 */
#include "game/core/LoadingSquareAnimation.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UITweens.h"
#include "game/framework/BetterWaitForSeconds.h"

namespace game {

void LoadingSquareAnimation::Reflect(engine::Reflector& r) {
  r("scaleDownDuration", scaleDownDuration);
  r("scaleUpDuration", scaleUpDuration);
  r("rotationDuration", rotationDuration);
  r("colors", colors);
  r("colorIndex", colorIndex);
}

bool LoadingSquareAnimation::FindParts() {
  engine::Transform& group = transform();
  pivot = group.Find("Pivot");
  corner = pivot ? pivot->Find("Corner") : nullptr;
  // The order matters: the pointers and child counts are tested before GetChild uses them.
  bool laidOut = pivot && corner && group.childCount() >= 4 && pivot->childCount() >= 2 && group.GetChild(3) == pivot &&
                 pivot->GetChild(0) == corner;
  if (laidOut) {
    images[0] = pivot->GetChild(1)->gameObject().GetComponent<engine::Image>();
    for (int i = 1; i < 4; ++i) images[size_t(i)] = group.GetChild(i - 1)->gameObject().GetComponent<engine::Image>();
    laidOut = std::all_of(images.begin(), images.end(), [](engine::Image* image) { return image != nullptr; });
  }
  if (!laidOut || colors.size() < 2) {
    engine::Log::Error("LoadingSquareAnimation on \"" + name() +
                           "\" needs three squares, then \"Pivot\" holding \"Corner\" and a fourth square, and two "
                           "colours or more",
                       this);
    return false;
  }
  // World positions, taken once before anything moves; later rounds only reorder them, so the
  // slots do not follow a group that is moved afterwards.
  for (size_t i = 0; i < 4; ++i) positions[i] = images[i]->transform().position();
  return true;
}

void LoadingSquareAnimation::Start() {
  if (!FindParts()) return;
  for (engine::Image* image : images) image->color = colors[size_t(colorIndex) % colors.size()];
  // The squares already show this colour, so the first turn must start with the next one.
  colorIndex = (colorIndex + 1) % static_cast<int>(colors.size());
  StartRoutine(Loop());
}

engine::Routine LoadingSquareAnimation::Loop() {
  while (true) co_await SingleLoopCor();
}

void LoadingSquareAnimation::ChangeParentObjects(engine::Transform& parent) {
  for (size_t i = 1; i < 4; ++i) {
    engine::Transform& square = images[i]->transform();
    square.SetParent(&parent, true);
    square.SetLocalRotation(glm::quat(1, 0, 0, 0));
  }
}

// {a, b, c, d} becomes {b, c, d, a}; four rounds bring back the first order.
void LoadingSquareAnimation::RotatePositions() { std::rotate(positions.begin(), positions.begin() + 1, positions.end()); }

engine::Routine LoadingSquareAnimation::SingleLoopCor() {
  // Fold.
  corner->SetLocalScale(glm::vec3(1));
  // The corner must be back at scale 1 before the squares join it. The previous round left it at
  // 0.4, and resetting it with them attached would enlarge them 2.5 times.
  ChangeParentObjects(*corner);
  auto fold = engine::TweenHandle(engine::DOScale(*corner, 0.4f, scaleDownDuration).SetEase(engine::Ease::InQuad))
                  .WaitForCompletion();
  co_await fold;

  // A quarter turn, clockwise as seen, while the colour changes.
  glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, -1)) * pivot->rotation();
  // The target is 90 degrees on from the pivot's rotation at this moment, so the previous turn
  // must have ended by now or the error would add up.
  engine::DORotateQuaternion(*pivot, turned, rotationDuration).SetEase(engine::Ease::OutQuart);
  const glm::vec4& color = colors[size_t(colorIndex) % colors.size()];
  engine::DOColor(*images[0], color, rotationDuration * 0.5f);
  for (size_t i = 1; i < 4; ++i) images[i]->color = color;
  colorIndex = (colorIndex + 1) % static_cast<int>(colors.size());
  // Unfolding starts before the turn ends: at 2 s the wait is 1.2 s, and the last 0.8 s run on
  // during the unfold, which with the fold after it must last at least that long.
  co_await *BetterWaitForSeconds::Wait(rotationDuration * 0.6f);

  // Unfold into the slots one place on.
  ChangeParentObjects(transform());
  RotatePositions();
  // Starts at 1 because the pivot has carried square 0. In the first round squares 1, 2 and 3 take
  // the original slots 2, 3 and 0.
  for (size_t i = 1; i < 4; ++i) {
    images[i]->transform().SetPosition(positions[i]);
    engine::DOScale(images[i]->transform(), 1.0f, scaleUpDuration).SetEase(engine::Ease::OutQuart);
  }
  co_await *BetterWaitForSeconds::Wait(scaleUpDuration);
}

}  // namespace game
