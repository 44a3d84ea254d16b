/*
 * Holds the timing shared by all tweens: delay, loops, easing, callbacks and the end of life.
 * Advance adds frame time and uses up the delay, then Goto turns the position into a loop index
 * and a progress, and passes the eased result to the subclass through Apply. Complete and
 * sequences enter at Goto directly, skipping the delay count. Kill and completion only set flags
 * here.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenManager.h"

namespace engine {

// The default ease is read now, so changing it later affects only tweens made afterwards.
Tween::Tween(float duration) : ease_(Tweens::defaultEase), duration_(std::max(0.0f, duration)) {}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  // EaseOf prefers a curve when there is one, so it must go for the named ease to count.
  curve_.reset();
  return *this;
}
Tween& Tween::SetEase(AnimationCurve curve) {
  curve_ = std::make_unique<AnimationCurve>(std::move(curve));
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  // Zero loops become 1 and every negative count becomes -1, the one endless value.
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return *this;
}
Tween& Tween::SetId(TweenId id) {
  id_ = std::move(id);
  return *this;
}
Tween& Tween::SetTarget(const void* target) {
  target_ = target;
  return *this;
}
Tween& Tween::SetLink(const Object& object) {
  // Holds the object's life record, not the object, so its alive flag can still be read after
  // destruction.
  link_ = object.life();
  return *this;
}
Tween& Tween::SetSpeedBased(bool speedBased) {
  speedBased_ = speedBased;
  return *this;
}
Tween& Tween::SetUpdate(UpdateType type) {
  updateType_ = type;
  return *this;
}
Tween& Tween::SetTimeScale(float scale) {
  // Never negative, so a tween cannot run backward by scale; 0 freezes the delay as well.
  timeScale_ = std::max(0.0f, scale);
  return *this;
}
Tween& Tween::SetRelative(bool relative) {
  relative_ = relative;
  return *this;
}
Tween& Tween::OnStart(Callback f) {
  onStart_ = std::move(f);
  return *this;
}
Tween& Tween::OnUpdate(Callback f) {
  onUpdate_ = std::move(f);
  return *this;
}
Tween& Tween::OnStepComplete(Callback f) {
  onStepComplete_ = std::move(f);
  return *this;
}
Tween& Tween::OnComplete(Callback f) {
  onComplete_ = std::move(f);
  return *this;
}

void Tween::ResetForReuse(float duration) {
  Release();
  relative_ = false;
  ease_ = Tweens::defaultEase;
  sequenced_ = false;
  duration_ = std::max(0.0f, duration);
  delay_ = delayElapsed_ = position_ = 0;
  loops_ = 1;
  loopType_ = LoopType::Restart;
  timeScale_ = 1;
  updateType_ = UpdateType::Game;
  speedBased_ = started_ = complete_ = killed_ = paused_ = false;
  lastLoop_ = 0;
  id_ = TweenId();
  target_ = nullptr;
  // Handles from the previous life compare this number and then return null instead of the new
  // tween.
  ++generation_;
}

void Tween::Release() {
  link_.reset();
  curve_.reset();
  onStart_ = onUpdate_ = onStepComplete_ = onComplete_ = nullptr;
}

float Tween::FullLength() const { return delay_ + duration_ * static_cast<float>(std::max(1, loops_)); }

int Tween::completedLoops() const {
  // A zero duration would divide by zero, so completion alone decides the count.
  if (duration_ <= 0) return complete_ ? std::max(1, loops_) : 0;
  int n = static_cast<int>(std::floor(position_ / duration_));
  return loops_ > 0 ? std::min(n, loops_) : n;
}

float Tween::EaseOf(float t) const { return curve_ ? curve_->Evaluate(t) : Evaluate(ease_, t); }

void Tween::Kill(bool complete) {
  if (killed_) return;
  // Comes before the flag is set, because Complete and Goto do nothing on a killed tween.
  if (complete) Complete();
  killed_ = true;
}

void Tween::Complete() {
  if (killed_ || complete_ || loops_ < 0) return;
  Goto(std::max(position_, duration_ * static_cast<float>(loops_)));
}

void Tween::Advance(float dt) {
  if (killed_ || paused_ || complete_) return;
  dt *= timeScale_;
  if (delayElapsed_ < delay_) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay_) return;
    // Time left over from the delay goes into the motion: delay 0.5, elapsed 0.48 and dt 0.05
    // start it at 0.03.
    dt = delayElapsed_ - delay_;
    delayElapsed_ = delay_;
  }
  Goto(position_ + dt);
}

void Tween::Goto(float position, bool callbacks) {
  // Checked before Startup and Apply, which may reach into the linked object.
  if (killed_ || linkDead()) return;
  if (!started_) {
    started_ = true;
    float distance = Startup();
    // A speed-based duration is the distance at the start over the speed.
    if (speedBased_) duration_ = duration_ > 0 ? distance / duration_ : 0;
    if (callbacks && onStart_) onStart_();
  }
  const float from = position_;
  position_ = std::max(0.0f, position);
  const bool finite = loops_ > 0;
  const float end = finite ? duration_ * static_cast<float>(loops_) : 0;
  int loop;
  float t;
  if (finite && position_ >= end) {
    // The end belongs to the last loop at t = 1. With duration 2 and 3 loops, position 6 would
    // otherwise floor to loop 3 at t = 0, while 5 gives loop 2 at t = 0.5.
    loop = loops_ - 1;
    t = 1;
  } else if (duration_ <= 0) {
    loop = 0;
    t = 1;
  } else {
    loop = static_cast<int>(std::floor(position_ / duration_));
    t = (position_ - static_cast<float>(loop) * duration_) / duration_;
  }
  // Odd loops play the same curve in reverse, so two Yoyo loops end back at the start.
  const bool backward = loopType_ == LoopType::Yoyo && (loop % 2) == 1;
  Apply(EaseOf(backward ? 1 - t : t), loop, callbacks);
  // Rewound (inside a sequence): the end can be reached again.
  if (position_ < from && !(finite && position_ >= end)) complete_ = false, lastLoop_ = std::min(lastLoop_, loop);
  if (!callbacks) {
    lastLoop_ = loop;
    // Without callbacks the end is still recorded; a sequenced tween stays alive so its sequence
    // can rewind it.
    if (finite && position_ >= end) complete_ = true, killed_ = killed_ || !sequenced_;
    return;
  }
  if (onUpdate_) onUpdate_();
  const int passed = finite && position_ >= end ? loops_ : loop;
  // One large step can pass several loops, and each gets its callback unless one of them kills the
  // tween.
  for (; lastLoop_ < passed && !killed_; ++lastLoop_)
    if (onStepComplete_) onStepComplete_();
  if (finite && position_ >= end && !complete_) {
    complete_ = true;
    if (onComplete_) onComplete_();
    if (!sequenced_) killed_ = true;  // a finished tween is dropped
  }
}

}  // namespace engine
