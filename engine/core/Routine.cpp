/*
 * Turns awaited values into waits, links nested routines and recycles coroutine frames. An awaited
 * wait becomes a RoutineWait, which on suspension is stamped with the scheduler's clocks and
 * copied into the RoutineRecord that a routine and its nested ones share. Awaiting a Routine moves
 * the record's leaf to the child and runs it at once; when the child ends, leaf moves back and the
 * parent goes on. The outermost promise needs its record set before the first wait, or that wait
 * is not recorded.
 */
#include "engine/core/Routine.h"

#include <array>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

void Routine::WaitAwaiter::await_suspend(Handle h) noexcept {
  RoutineRecord* record = h.promise().record;
  if (!record) return;
  const RoutineScheduler::Clocks& now = record->scheduler->clocks;
  wait.frame = now.frame;
  // Turns the delay into a deadline: 0.5 seconds awaited at game time 12 is stored as 12.5.
  if (wait.kind == RoutineWait::Kind::GameTime) wait.until += now.gameTime;
  if (wait.kind == RoutineWait::Kind::RealTime) wait.until += now.realTime;
  record->wait = wait;
}

namespace {

constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kFrameClasses = 32;  // frames up to 2 KiB are kept

// Ended frames by size class. Never freed: a routine may end while the program exits.
std::array<std::vector<void*>, kFrameClasses>& SpareFrames() {
  static thread_local auto* spare = new std::array<std::vector<void*>, kFrameClasses>();
  return *spare;
}

// Rounds up to 64-byte steps, counted from zero: 64 bytes give class 0, 65 give class 1, 2048 give
// class 31.
std::size_t FrameClass(std::size_t size) { return (size + kFrameStep - 1) / kFrameStep - 1; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  const std::size_t c = FrameClass(size);
  if (c >= kFrameClasses) return ::operator new(size);
  std::vector<void*>& spare = SpareFrames()[c];
  // Allocates the whole class size so the block can later serve any frame of that class: a request
  // for 100 bytes gets 128.
  if (spare.empty()) return ::operator new((c + 1) * kFrameStep);
  void* frame = spare.back();
  spare.pop_back();
  return frame;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  const std::size_t c = FrameClass(size);
  if (c >= kFrameClasses) return ::operator delete(frame);
  try {
    SpareFrames()[c].push_back(frame);
  } catch (const std::bad_alloc&) {
    ::operator delete(frame);
  }
}

void Routine::promise_type::unhandled_exception() {
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  // Named by its host: the object and the component whose routine it was.
  const Behaviour* host = record ? record->host : nullptr;
  Log::Error("Routine stopped by an exception: " + what +
                 (host ? " (a routine of " + std::string(host->TypeName()) + " on \"" + host->name() + "\")" : ""));
  // Makes the final awaiter skip the parent, so an exception in a nested routine ends the whole
  // chain.
  if (record) record->stopRequested = true;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.parent && p.record && !p.record->stopRequested) {
    p.record->leaf = p.parent;
    return p.parent;
  }
  // Reached by the outermost routine or a stopped one; the no-op handle gives control back to
  // whoever resumed the chain.
  if (p.record) p.record->finished = true;
  return std::noop_coroutine();
}

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
  return WaitAwaiter{RoutineWait{RoutineWait::Kind::NextFrame}};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitGameTime w) {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::GameTime;
  wait.until = w.seconds;  // made absolute when the wait begins
  return WaitAwaiter{wait};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitRealTime w) {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::RealTime;
  wait.until = w.seconds;
  return WaitAwaiter{wait};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(RoutineHandle h) {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::Routine;
  wait.routineId = h.id;
  return WaitAwaiter{wait};
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  promise_type& child = handle_.promise();
  child.record = parent.promise().record;
  child.parent = parent;
  if (child.record) child.record->leaf = handle_;
  return handle_;
}

}  // namespace engine
