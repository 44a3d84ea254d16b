#pragma once
// Routines: C++20 coroutines hosted by a Behaviour and resumed once per frame, after Update.
//
//   Routine Blink() {
//     co_await WaitGameTime{0.5f};       // game time (pauses with timeScale 0)
//     co_await WaitRealTime{1};          // real time
//     co_await NextFrame{};
//     co_await *pooledWait;               // anything with bool KeepWaiting(), asked once a frame;
//                                         // its void Abandon(), if any, runs when the routine
//                                         // is stopped while waiting on it
//     co_await Other();                   // a nested routine, resumes this one when it ends
//     co_await StartRoutine(Other());     // another started routine, by handle
//   }
//
// A routine stops when its host's object is deactivated or destroyed; disabling the
// component alone does not stop it.
#include "engine/core/Coroutine.h"
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

struct RoutineRecord;

struct NextFrame {};
struct WaitGameTime {
  float seconds;  // game time
};
struct WaitRealTime {
  float seconds;  // unscaled real time
};

// Identifies a started routine; empty when the start was refused.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

template <class W>
concept CustomWait = requires(W& w) {
  { w.KeepWaiting() } -> std::convertible_to<bool>;
};

struct RoutineWait {
  enum class Kind { NextFrame, GameTime, RealTime, Custom, Routine };
  Kind kind = Kind::NextFrame;
  double until = 0;                       // GameTime / RealTime
  void* object = nullptr;                 // Custom
  bool (*keepWaiting)(void*) = nullptr;   // Custom
  void (*abandon)(void*) = nullptr;       // Custom: the routine stopped while waiting
  uint64_t routineId = 0;                 // Routine
  uint64_t frame = 0;                     // the frame the wait began in
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineRecord* record = nullptr;
    Handle parent;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept;
      void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    // Frames are kept by size for the next routines, so starting one allocates nothing
    // once a frame of its size has ended before.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(WaitGameTime w);
    WaitAwaiter await_transform(WaitRealTime w);
    WaitAwaiter await_transform(RoutineHandle h);
    template <CustomWait W>
    WaitAwaiter await_transform(W& w) {
      return WaitAwaiter{MakeCustom(&w)};
    }
    template <CustomWait W>
    WaitAwaiter await_transform(W* w) {
      return WaitAwaiter{MakeCustom(w)};
    }
    Routine&& await_transform(Routine&& nested) { return static_cast<Routine&&>(nested); }

   private:
    template <class W>
    static RoutineWait MakeCustom(W* w) {
      RoutineWait wait;
      wait.kind = RoutineWait::Kind::Custom;
      wait.object = w;
      wait.keepWaiting = [](void* o) { return static_cast<bool>(static_cast<W*>(o)->KeepWaiting()); };
      if constexpr (requires(W& x) { x.Abandon(); }) wait.abandon = [](void* o) { static_cast<W*>(o)->Abandon(); };
      return wait;
    }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  // Awaiting a Routine runs it nested inside the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

}  // namespace engine
