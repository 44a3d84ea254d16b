#pragma once
// The anim subsystem: advances animators, then applies constraints, once per frame after
// Update and the routines.
#include "engine/core/Registry.h"
#include "engine/core/Subsystem.h"

namespace engine {

class Animator;
class Constraint;

class AnimSystem : public Subsystem {
 public:
  static AnimSystem& Get();

  void Add(Animator& animator);
  void Remove(Animator& animator);
  void Add(Constraint& constraint);
  void Remove(Constraint& constraint);

  static constexpr std::array kPhases{FramePhase::Animation};
  void Run(FramePhase) override;

 private:
  Registry<Animator> animators_;
  Registry<Constraint> constraints_;
};

}  // namespace engine
