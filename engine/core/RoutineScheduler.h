#pragma once
// Owns every running routine and resumes the ready ones once per frame.
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Behaviour;
class RoutineScheduler;

struct RoutineRecord {
  uint64_t id = 0;
  RoutineScheduler* scheduler = nullptr;
  Behaviour* host = nullptr;
  Routine::Handle top;   // owned
  Routine::Handle leaf;  // innermost nested routine, the one to resume
  RoutineWait wait;
  bool running = false;
  bool finished = false;
  bool stopRequested = false;
};

class RoutineScheduler {
 public:
  struct Clocks {
    uint64_t frame;
    double gameTime;
    double realTime;
  };

  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine up to its first wait; it may finish right there.
  RoutineHandle Start(Behaviour* host, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Behaviour* host);
  bool IsRunning(RoutineHandle handle) const;
  size_t count() const { return live_; }

  // Resumes every routine whose wait is over; allocates nothing.
  void Tick();

  // The current clocks; the engine sets them once per frame.
  Clocks clocks{0, 0, 0};

 private:
  bool Ready(const RoutineRecord& r) const;
  void Resume(RoutineRecord& r);
  void Finish(RoutineRecord& r);
  // Tells a custom wait that its routine stopped before the wait ended.
  void Abandon(RoutineRecord& r);
  void Compact();
  // The live record of a routine, or null.
  RoutineRecord* Find(uint64_t id) const;

  std::vector<std::unique_ptr<RoutineRecord>> records_;  // in start order, so by id
  std::vector<std::unique_ptr<RoutineRecord>> spare_;    // finished ones, for the next starts
  size_t live_ = 0;
  uint64_t nextId_ = 1;
  bool dirty_ = false;
};

}  // namespace engine
