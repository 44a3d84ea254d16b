/*
 * Keeps tweens and callbacks in one list sorted by start time and plays them by position. Both
 * kinds enter through Add, which stretches duration_ to cover them. When the base class moves the
 * sequence, Apply turns eased progress into seconds and Render places each child with Goto.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

namespace engine {

Sequence::Sequence() : Tween(0) { ease_ = Ease::Linear; }

void Sequence::Add(float at, std::shared_ptr<Tween> tween, Callback callback) {
  at = std::max(0.0f, at);
  if (tween) {
    tween->sequenced_ = true;
    // Render multiplies duration by loops_, so an endless child has to become a single loop here.
    if (tween->loops_ < 0) tween->loops_ = 1;
    tween->speedBased_ = false;
    // A child added at 1 with delay 0.5, duration 2 and 3 loops stretches the sequence to 7.5.
    duration_ = std::max(duration_, at + tween->FullLength());
  } else {
    duration_ = std::max(duration_, at);
  }
  // upper_bound inserts after items with an equal time, so ties run in the order they were added.
  auto pos = std::upper_bound(items_.begin(), items_.end(), at, [](float t, const Item& i) { return t < i.at; });
  items_.insert(pos, Item{at, std::move(tween), std::move(callback)});
}

Sequence& Sequence::Append(Tween& tween) {
  // Saved before Add grows duration_, so a following Join starts together with this tween.
  lastStart_ = duration_;
  Add(duration_, tween.shared_from_this(), {});
  return *this;
}

Sequence& Sequence::Join(Tween& tween) {
  Add(lastStart_, tween.shared_from_this(), {});
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween& tween) {
  lastStart_ = std::max(0.0f, atSeconds);
  Add(atSeconds, tween.shared_from_this(), {});
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  duration_ += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(Callback f) {
  Add(duration_, nullptr, std::move(f));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, Callback f) {
  Add(atSeconds, nullptr, std::move(f));
  return *this;
}

void Sequence::Apply(float e, int loop, bool callbacks) {
  const float local = e * duration_;
  if (loop != loop_) {
    // A restart: finish the loop that ended, then begin the next from its start.
    if (loopType_ == LoopType::Restart || loopType_ == LoopType::Incremental) {
      if (loop > loop_) Render(local_, duration_, callbacks);
      // -1 lies before time 0, so callbacks placed at 0 pass the from < at test again.
      local_ = -1;
    }
    loop_ = loop;
  }
  Render(local_, local, callbacks);
  local_ = local;
}

void Sequence::Render(float from, float to, bool callbacks) {
  const bool forward = to >= from;
  for (size_t i = 0; i < items_.size() && IsActive(); ++i) {
    Item& item = items_[i];
    if (!item.tween) {
      // The range leaves out from and includes to: steps 0.9 to 1 and 1 to 1.2 run a callback at 1
      // once.
      if (callbacks && item.callback && forward && from < item.at && item.at <= to) item.callback();
      continue;
    }
    Tween& t = *item.tween;
    const float pos = to - item.at - t.delay_;
    if (pos < 0) {
      // Moving backward past its start returns a begun child to its start value. Going forward, a
      // child not yet reached stays untouched, so it reads its start value later.
      if (t.started_ && !forward) t.Goto(0, callbacks);
      continue;
    }
    const float end = t.duration_ * static_cast<float>(t.loops_);
    // A finished child is not written again, which leaves the property free for later tweens.
    if (t.complete_ && pos >= end && t.position_ >= end) continue;
    t.Goto(pos, callbacks);
  }
}

}  // namespace engine
