#pragma once
// Engine modules (physics, input, tweens, camera brain, renderer) hook into the frame here.
// They are made on first use through Engine::GetSubsystem<T>() and live until the engine ends.
namespace engine {

class Subsystem {
 public:
  virtual ~Subsystem() = default;
  virtual void OnFixedStep(float /*dt*/) {}  // after every FixedUpdate: step, then contacts
  virtual void OnInput() {}                  // before Update
  virtual void OnAfterRoutines() {}          // tweens
  virtual void OnAfterLateUpdate() {}        // camera brain
  virtual void OnRender() {}
  virtual void OnEndOfFrame() {}             // after destroys and scene activation
};

}  // namespace engine
