/*
 * Keeps the tweens in one list, steps them once per pass and turns finished ones into spares for
 * later requests. A new tween enters through Add, stamped with the current pass; Update advances
 * those old enough, marks the finished as killed, and only then sweeps the list, handing each
 * dropped one to Recycle. Kill and Complete work through ForEachMatch and remove nothing
 * themselves, so dropped entries stay until the next sweep.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

TweenManager& TweenManager::Get() { return Engine::Current().GetSubsystem<TweenManager>(); }

TweenManager::TweenManager() { tweens_.reserve(1024); }

void TweenManager::Add(std::shared_ptr<Tween> tween) {
  tween->createdPass_ = pass_;
  tweens_.push_back(std::move(tween));
}

int TweenManager::NextPoolIndex() {
  static int next = 0;
  return next++;
}

void TweenManager::Recycle(std::shared_ptr<Tween>& tween) {
  // Held elsewhere (a sequence, a caller's copy): not ours to reuse.
  if (tween->sequenced_ || tween.use_count() > 1) return;
  // A sequence that goes away gives its tweens back too; else every sequence would drain
  // the pools for good.
  if (auto* sequence = dynamic_cast<Sequence*>(tween.get()))
    for (Sequence::Item& item : sequence->items_)
      if (item.tween) {
        // The flag is cleared first, since Recycle turns away a sequenced tween. A nested sequence
        // gives back its own items the same way.
        item.tween->sequenced_ = false;
        Recycle(item.tween);
      }
  if (tween->poolIndex_ < 0) return;
  const auto index = static_cast<size_t>(tween->poolIndex_);
  if (pools_.size() <= index) pools_.resize(index + 1);
  // Before storing: a spare ValueTween then holds no getter or setter, nor anything they captured.
  tween->Release();
  pools_[index].push_back(std::move(tween));
}

std::shared_ptr<Tween> TweenManager::TakeSpare(int index) {
  const auto i = static_cast<size_t>(index);
  if (i >= pools_.size() || pools_[i].empty()) return nullptr;
  std::shared_ptr<Tween> spare = std::move(pools_[i].back());
  pools_[i].pop_back();
  return spare;
}

void TweenManager::Run(FramePhase) {
  const TimeState& t = Engine::Current().time();
  Update(static_cast<float>(t.deltaTime), static_cast<float>(t.unscaledDeltaTime));
}

void TweenManager::Update(float gameDelta, float realDelta) {
  const uint64_t pass = pass_++;  // tweens made from now on wait for the next pass
  // By index: callbacks may add tweens (they land at the end and wait).
  for (size_t i = 0; i < tweens_.size(); ++i) {
    // A reference to the tween, not to its slot: Advance may grow tweens_ and move the slots.
    Tween& tw = *tweens_[i];
    // In the first pass, pass is 1 and pass_ becomes 2: a tween made earlier carries 1 and plays,
    // one made by a callback carries 2 and waits for the second pass.
    if (tw.createdPass_ > pass || tw.sequenced_ || tw.killed_) continue;
    if (tw.linkDead()) {
      tw.killed_ = true;
      continue;
    }
    tw.Advance(tw.updateType_ == UpdateType::Real ? realDelta : gameDelta);
    if (tw.complete_) tw.killed_ = true;
  }
  for (auto& t : tweens_)
    if (t->killed_ || t->sequenced_) Recycle(t);  // moves the pooled ones out
  // Null is tested first, because Recycle leaves null where it moved a tween to a pool. The
  // others, held elsewhere or not pooled, just lose this list's reference.
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t || t->killed_ || t->sequenced_; });
}

size_t TweenManager::activeCount() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                           [](auto& t) { return !t->killed_ && !t->sequenced_; }));
}

template <class Match>
int TweenManager::ForEachMatch(Match match, const std::function<void(Tween&)>& action) {
  // A copy: completions may make or kill tweens.
  if (matchDepth_ == matchLists_.size()) matchLists_.emplace_back();
  std::vector<std::shared_ptr<Tween>>& hits = matchLists_[matchDepth_];
  // Runs on every way out, a throwing action included. A Kill from a completion callback finds
  // matchDepth_ at 1 and fills list 1 while the outer loop still walks list 0.
  struct Depth {
    size_t& depth;
    std::vector<std::shared_ptr<Tween>>& list;
    ~Depth() { list.clear(), --depth; }  // holds nothing past the call
  } depth{++matchDepth_, hits};
  for (auto& t : tweens_)
    if (!t->killed_ && !t->sequenced_ && match(*t)) hits.push_back(t);
  for (auto& t : hits) action(*t);
  return static_cast<int>(hits.size());
}

int TweenManager::Kill(const void* target, bool complete) {
  return ForEachMatch([target](Tween& t) { return target && t.target() == target; },
                      [complete](Tween& t) { t.Kill(complete); });
}
// An id of kind None matches nothing, not even tweens whose own id is None.
int TweenManager::Kill(const TweenId& id, bool complete) {
  return ForEachMatch([&id](Tween& t) { return id.kind != TweenId::Kind::None && t.id() == id; },
                      [complete](Tween& t) { t.Kill(complete); });
}
int TweenManager::Complete(const void* target) {
  return ForEachMatch([target](Tween& t) { return target && t.target() == target; },
                      [](Tween& t) { t.Complete(); });
}
int TweenManager::Complete(const TweenId& id) {
  return ForEachMatch([&id](Tween& t) { return id.kind != TweenId::Kind::None && t.id() == id; },
                      [](Tween& t) { t.Complete(); });
}
void TweenManager::KillAll(bool complete) {
  ForEachMatch([](Tween&) { return true; }, [complete](Tween& t) { t.Kill(complete); });
}
bool TweenManager::IsTweening(const void* target) const {
  return target && std::any_of(tweens_.begin(), tweens_.end(), [target](auto& t) {
           return !t->killed_ && !t->sequenced_ && !t->complete_ && t->target() == target;
         });
}
bool TweenManager::IsTweening(const TweenId& id) const {
  return id.kind != TweenId::Kind::None && std::any_of(tweens_.begin(), tweens_.end(), [&id](auto& t) {
           return !t->killed_ && !t->sequenced_ && !t->complete_ && t->id() == id;
         });
}

// Getter and setter share one heap float, so the value lives as long as those callbacks do. From
// 10 to 20, an eased progress of 0.25 hands over 12.5.
ValueTween<float>& Tweens::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
  auto value = std::make_shared<float>(from);
  auto& t = To<float>([value] { return *value; },
                      [value, f = std::move(onUpdate)](const float& v) {
                        *value = v;
                        if (f) f(v);
                      },
                      to, duration);
  t.From(from);
  return t;
}

}  // namespace engine
