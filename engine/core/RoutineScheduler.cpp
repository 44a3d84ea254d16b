/*
 * Keeps one record per started coroutine, runs it at once up to its first wait, then on each Tick
 * resumes the routines whose wait is over. Waits are judged against clocks, so these must be set
 * before Tick. Ending a routine only empties its record; the record stays in records_ until
 * Compact, so a pass by index is not disturbed by routines that stop themselves or one another.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  for (auto& r : records_) {
    if (!r->top) continue;
    Abandon(*r);
    r->top.destroy();
  }
}

// Clears the callback before calling it, so a wait is told at most once even if the callback leads
// to another stop of the same routine.
void RoutineScheduler::Abandon(RoutineRecord& r) {
  if (r.wait.kind != RoutineWait::Kind::Custom || !r.wait.abandon) return;
  auto abandon = r.wait.abandon;
  r.wait.abandon = nullptr;
  abandon(r.wait.object);
}

RoutineHandle RoutineScheduler::Start(Behaviour* host, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  std::unique_ptr<RoutineRecord> record;
  if (spare_.empty()) {
    record = std::make_unique<RoutineRecord>();
  } else {
    record = std::move(spare_.back());
    spare_.pop_back();
    *record = RoutineRecord{};
  }
  record->id = nextId_++;
  record->scheduler = this;
  record->host = host;
  record->top = h;
  record->leaf = h;
  record->wait.frame = clocks.frame;
  h.promise().record = record.get();
  // The record is on the heap, so this pointer stays good when further starts made inside Resume
  // make records_ grow.
  RoutineRecord* r = record.get();
  records_.push_back(std::move(record));
  ++live_;
  if (host) host->routineCount_++;
  RoutineHandle handle{r->id};
  Resume(*r);
  return handle;
}

void RoutineScheduler::Resume(RoutineRecord& r) {
  r.running = true;
  r.leaf.resume();
  r.running = false;
  if (r.finished || r.stopRequested) Finish(r);
}

void RoutineScheduler::Finish(RoutineRecord& r) {
  if (!r.top) return;
  r.top.destroy();  // takes the nested frames with it
  r.top = {};
  r.leaf = {};
  r.finished = true;
  --live_;
  if (r.host) r.host->routineCount_--;
  dirty_ = true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  RoutineRecord* found = Find(handle.id);
  if (!found) return;
  RoutineRecord& r = *found;
  // A coroutine frame must not be destroyed while it executes, so a routine that stops itself is
  // only marked and Resume finishes it once control returns.
  if (r.running) {
    r.stopRequested = true;  // finished once it suspends
  } else {
    Abandon(r);
    Finish(r);
  }
}

void RoutineScheduler::StopAll(const Behaviour* host) {
  if (!host || host->routineCount_ == 0) return;
  for (auto& r : records_) {
    if (r->host != host || !r->top) continue;
    if (r->running) {
      r->stopRequested = true;
    } else {
      Abandon(*r);
      Finish(*r);
    }
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const { return Find(handle.id) != nullptr; }

// Ids are handed out rising and Compact keeps that order, which lower_bound depends on. A finished
// record not yet compacted has no top and counts as not found.
RoutineRecord* RoutineScheduler::Find(uint64_t id) const {
  auto it = std::lower_bound(records_.begin(), records_.end(), id,
                             [](const std::unique_ptr<RoutineRecord>& r, uint64_t key) { return r->id < key; });
  return it != records_.end() && (*it)->id == id && (*it)->top ? it->get() : nullptr;
}

bool RoutineScheduler::Ready(const RoutineRecord& r) const {
  const RoutineWait& w = r.wait;
  if (clocks.frame <= w.frame) return false;  // every wait lasts at least one frame
  switch (w.kind) {
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::GameTime: return clocks.gameTime >= w.until;
    case RoutineWait::Kind::RealTime: return clocks.realTime >= w.until;
    case RoutineWait::Kind::Custom: return !w.keepWaiting(w.object);
    case RoutineWait::Kind::Routine: return !IsRunning(RoutineHandle{w.routineId});
  }
  return true;
}

void RoutineScheduler::Tick() {
  // Routines started during this pass run up to their first wait at once and are
  // looked at again next frame.
  const size_t n = records_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineRecord& r = *records_[i];
    if (!r.top || r.finished) continue;
    if (Ready(r)) Resume(r);
  }
  Compact();
}

// With records 1, 2 and 3 where 2 has finished, 2 goes to spare_, 3 moves into slot 1 and the
// resize cuts off the emptied last slot.
void RoutineScheduler::Compact() {
  if (!dirty_) return;
  // In place, keeping the start order; finished records wait in spare_ for reuse.
  size_t kept = 0;
  for (size_t i = 0; i < records_.size(); ++i) {
    if (!records_[i]->top) spare_.push_back(std::move(records_[i]));
    else if (kept++ != i) records_[kept - 1] = std::move(records_[i]);
  }
  records_.resize(kept);
  dirty_ = false;
}

}  // namespace engine
