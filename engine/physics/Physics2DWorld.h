#pragma once
// Physics2DWorld: the engine subsystem that checks the 2D trigger areas after every physics
// step and delivers their enter and exit events.
#include <memory>
#include <vector>

#include "engine/core/Subsystem.h"

namespace engine {

class Collider2D;

class Physics2DWorld : public Subsystem {
 public:
  Physics2DWorld();
  ~Physics2DWorld() override;

  static Physics2DWorld& Get();
  static Physics2DWorld* Find();

  static constexpr std::array kPhases{FramePhase::Physics2D};
  void Run(FramePhase) override { Step(); }
  // Finds the overlapping pairs now and delivers their events.
  void Step();

  void Add(Collider2D& c);
  void Remove(Collider2D& c);
  void Destroyed(Collider2D& c);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
