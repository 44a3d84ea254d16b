#pragma once
// Tween: a value moving from a start to an end over a duration, after a delay, eased,
// looped, with callbacks. Tweens are made by the shortcut functions (TransformTweens.h,
// UITweens.h, MaterialTweens.h) or Tweens::To, and play at once; the options below are set
// right after making one:
//
//   DOMove(t, {0, 0, 30}, 2).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo).OnComplete(f);
//
// The start value is read when the tween starts (after its delay). A finished tween runs
// its completion and is dropped; keep a TweenHandle, not a reference, to reach it later:
// the manager reuses a dropped tween's object for a later tween of the same kind.
//
// Time: game time by default (pauses with timeScale 0); SetUpdate(UpdateType::Real) for
// real time. Loops: a count, or -1 for endless; Restart jumps back, Yoyo goes back and
// forth (each leg counts as a loop), Incremental carries on from where the last ended.
// A linked object's destruction kills the tween silently.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Easing.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };
enum class UpdateType { Game, Real };

// A tween's identifier: a string or a number (an instance id).
struct TweenId {
  enum class Kind { None, Text, Number };
  TweenId() = default;
  TweenId(const char* name) : kind(Kind::Text), text(name) {}
  TweenId(std::string name) : kind(Kind::Text), text(std::move(name)) {}
  TweenId(int64_t id) : kind(Kind::Number), number(id) {}
  TweenId(int id) : TweenId(static_cast<int64_t>(id)) {}
  TweenId(uint64_t id) : TweenId(static_cast<int64_t>(id)) {}
  bool operator==(const TweenId& o) const {
    return kind == o.kind && (kind != Kind::Text || text == o.text) && (kind != Kind::Number || number == o.number);
  }
  Kind kind = Kind::None;
  std::string text;
  int64_t number = 0;
};

class Sequence;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetEase(Ease ease);
  Tween& SetEase(AnimationCurve curve);  // the curve maps 0..1 time to 0..1 progress
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: endless
  Tween& SetId(TweenId id);
  // What Tweens::Kill / Complete by target match; shortcuts set it to what they move.
  Tween& SetTarget(const void* target);
  // Killed silently once object is destroyed; shortcuts link what they write to.
  Tween& SetLink(const Object& object);
  // The duration given is a speed (units, or degrees, per second) instead.
  Tween& SetSpeedBased(bool speedBased = true);
  Tween& SetUpdate(UpdateType type);
  Tween& SetTimeScale(float scale);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  Tween& OnStart(Callback f);
  Tween& OnUpdate(Callback f);
  Tween& OnStepComplete(Callback f);  // after every loop
  Tween& OnComplete(Callback f);

  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }
  // Stops the tween where it is; with complete, jumps to the end (and completes) first.
  void Kill(bool complete = false);
  // Jumps to the end and runs the completion. Endless tweens cannot complete: no effect.
  void Complete();

  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return !killed_ && !paused_; }
  bool isComplete() const { return complete_; }
  const TweenId& id() const { return id_; }
  const void* target() const { return target_; }
  UpdateType updateType() const { return updateType_; }
  float duration() const { return duration_; }
  float delay() const { return delay_; }
  int loops() const { return loops_; }
  // Delay plus every loop (endless counts once): the span a sequence gives it.
  float FullLength() const;
  float elapsed() const { return position_; }
  int completedLoops() const;
  bool linkDead() const { return link_ && !link_->alive; }
  // Counts the lives of this object: a handle holds the one it was made in.
  uint32_t generation() const { return generation_; }

  // The manager's step: dt in the tween's own time.
  void Advance(float dt);
  // Puts the tween at position seconds after its delay (sequences drive children so).
  void Goto(float position, bool callbacks = true);

 protected:
  explicit Tween(float duration);
  // Reads the start value; speed-based tweens return the distance to cover, others 0.
  virtual float Startup() = 0;
  // Writes the value at eased progress e (0..1 of one loop); loop is the loop index.
  virtual void Apply(float e, int loop, bool callbacks) = 0;

  // Back to a new tween's state for another life (a pooled type's Reuse calls it).
  void ResetForReuse(float duration);
  // Drops what the finished tween holds (callbacks, link) while it waits in the pool.
  virtual void Release();

  float EaseOf(float t) const;
  bool incremental() const { return loopType_ == LoopType::Incremental; }
  bool relative_ = false;
  Ease ease_;
  bool sequenced_ = false;  // owned by a sequence

 private:
  friend class Sequence;
  friend class TweenManager;

  float duration_ = 0;
  float delay_ = 0;
  float delayElapsed_ = 0;
  float position_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  float timeScale_ = 1;
  UpdateType updateType_ = UpdateType::Game;
  bool speedBased_ = false;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool paused_ = false;
  int lastLoop_ = 0;
  uint64_t createdPass_ = 0;
  uint32_t generation_ = 0;
  int poolIndex_ = -1;  // the manager's pool for this type; -1: not pooled
  TweenId id_;
  const void* target_ = nullptr;
  std::shared_ptr<ObjectLife> link_;
  std::unique_ptr<AnimationCurve> curve_;
  Callback onStart_, onUpdate_, onStepComplete_, onComplete_;
};

struct TweenWait;

// A weak hold on a tween that may finish or be killed meanwhile.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(Tween& t) : tween_(t.weak_from_this()), generation_(t.generation()) {}
  Tween* get() const {
    auto t = tween_.lock();
    return t && t->generation() == generation_ && t->IsActive() ? t.get() : nullptr;
  }
  bool IsActive() const { return get() != nullptr; }
  void Kill(bool complete = false) {
    if (Tween* t = get()) t->Kill(complete);
  }
  void Complete() {
    if (Tween* t = get()) t->Complete();
  }
  void Reset() { tween_.reset(); }
  // For routines: auto wait = handle.WaitForCompletion(); co_await wait;
  TweenWait WaitForCompletion() const;

 private:
  std::weak_ptr<Tween> tween_;
  uint32_t generation_ = 0;  // a reused object is another tween
};

// Waits while the tween plays: until it completes or is killed.
struct TweenWait {
  TweenHandle tween;
  bool KeepWaiting() const { return tween.IsActive(); }
};

inline TweenWait TweenHandle::WaitForCompletion() const { return TweenWait{*this}; }

}  // namespace engine
