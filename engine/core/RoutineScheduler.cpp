#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  for (auto& r : records_) {
    if (r->top) r->top.destroy();
  }
}

RoutineHandle RoutineScheduler::Start(Behaviour* host, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  auto record = std::make_unique<RoutineRecord>();
  record->id = nextId_++;
  record->scheduler = this;
  record->host = host;
  record->top = h;
  record->leaf = h;
  record->wait.frame = clocks.frame;
  h.promise().record = record.get();
  RoutineRecord* r = record.get();
  records_.push_back(std::move(record));
  byId_.emplace(r->id, r);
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
  byId_.erase(r.id);
  if (r.host) r.host->routineCount_--;
  dirty_ = true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  auto it = byId_.find(handle.id);
  if (it == byId_.end()) return;
  RoutineRecord& r = *it->second;
  if (r.running) {
    r.stopRequested = true;  // finished once it suspends
  } else {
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
      Finish(*r);
    }
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const { return byId_.count(handle.id) > 0; }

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

void RoutineScheduler::Compact() {
  if (!dirty_) return;
  records_.erase(std::remove_if(records_.begin(), records_.end(), [](const auto& r) { return !r->top; }),
                 records_.end());
  dirty_ = false;
}

}  // namespace engine
