#pragma once
// TweenManager: plays every tween once per frame, after the routines (the engine's tween
// step). Tweens made during a frame's Update play from that same frame; tweens made by a
// tween callback start with the next frame.
//
// Tweens: the library's entry points.
//   defaultEase   the easing of every new tween that sets none: OutQuad, one global
//                 setting (sequences are the exception: they ease linearly).
//   To            a tween of any value through a getter and a setter
//   Float         a plain value from a to b, handed to onUpdate every frame
//   Sequence      an empty sequence to fill
//   Kill/Complete by target (what a tween moves: a Transform, a Graphic...) or by id.
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class TweenManager : public Subsystem {
 public:
  static TweenManager& Get();
  TweenManager();

  // A type with Reuse(constructor arguments) is pooled: a dropped tween's object comes
  // back for the next one, so a steady stream of short tweens stops allocating.
  template <class T, class... Args>
  T& Make(Args&&... args) {
    std::shared_ptr<Tween> made;
    if constexpr (requires(T& t) { t.Reuse(std::forward<Args>(args)...); }) {
      const int index = PoolIndex<T>();
      made = TakeSpare(index);
      if (made) static_cast<T&>(*made).Reuse(std::forward<Args>(args)...);
      else made = std::make_shared<T>(std::forward<Args>(args)...);
      made->poolIndex_ = index;
    } else {
      made = std::make_shared<T>(std::forward<Args>(args)...);
    }
    T& ref = static_cast<T&>(*made);
    Add(std::move(made));
    return ref;
  }

  static constexpr std::array kPhases{FramePhase::Tweens};
  void Run(FramePhase) override;
  // One step of every playing tween with these times (the frame's game and real delta).
  void Update(float gameDelta, float realDelta);

  // Playing, top-level tweens (not counting those inside sequences).
  size_t activeCount() const;
  // Returns how many tweens matched.
  int Kill(const void* target, bool complete = false);
  int Kill(const TweenId& id, bool complete = false);
  int Complete(const void* target);
  int Complete(const TweenId& id);
  void KillAll(bool complete = false);
  bool IsTweening(const void* target) const;
  bool IsTweening(const TweenId& id) const;

 private:
  void Add(std::shared_ptr<Tween> tween);
  // Keeps a dropped tween for reuse when it is pooled and nothing else holds it.
  void Recycle(std::shared_ptr<Tween>& tween);
  // A pooled tween of that pool to reuse, or null.
  std::shared_ptr<Tween> TakeSpare(int index);
  static int NextPoolIndex();
  template <class T>
  static int PoolIndex() {
    static const int index = NextPoolIndex();
    return index;
  }
  template <class Match>
  int ForEachMatch(Match match, const std::function<void(Tween&)>& action);

  std::vector<std::shared_ptr<Tween>> tweens_;
  std::vector<std::vector<std::shared_ptr<Tween>>> pools_;  // by PoolIndex
  // The matches of Kill and Complete, one kept list per nesting depth (a completion may
  // kill); a deque, so that a deeper list leaves the outer ones where they are.
  std::deque<std::vector<std::shared_ptr<Tween>>> matchLists_;
  size_t matchDepth_ = 0;
  uint64_t pass_ = 1;
};

struct Tweens {
  static inline Ease defaultEase = Ease::OutQuad;

  template <class T>
  static ValueTween<T>& To(typename ValueTween<T>::Getter getter, typename ValueTween<T>::Setter setter,
                           T end, float duration) {
    return TweenManager::Get().Make<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
  }
  static ValueTween<float>& Float(float from, float to, float duration, std::function<void(float)> onUpdate);
  static Sequence& MakeSequence() { return TweenManager::Get().Make<Sequence>(); }

  static int Kill(const void* target, bool complete = false) { return TweenManager::Get().Kill(target, complete); }
  static int Kill(const TweenId& id, bool complete = false) { return TweenManager::Get().Kill(id, complete); }
  static int Complete(const void* target) { return TweenManager::Get().Complete(target); }
  static int Complete(const TweenId& id) { return TweenManager::Get().Complete(id); }
  static void KillAll(bool complete = false) { TweenManager::Get().KillAll(complete); }
  static bool IsTweening(const void* target) { return TweenManager::Get().IsTweening(target); }
  static bool IsTweening(const TweenId& id) { return TweenManager::Get().IsTweening(id); }
};

}  // namespace engine
