#pragma once
// Animator: runs an AnimatorController on this object and its children. States and
// parameters are addressed by the hash of their names (StringToHash) or by the names.
//
// The anim subsystem advances every enabled animator after Update and the routines, before
// LateUpdate, so LateUpdate sees this frame's pose. Re-enabling an animator starts its
// controller afresh (default state, default parameter values).
#include <limits>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Resources.h"

namespace engine {

struct AnimatorStateInfo {
  int nameHash = 0;
  float normalizedTime = 0;  // 1 per clip length; keeps growing while a looping state plays
  float length = 0;          // s
  bool loop = false;
};

class Animator : public Behaviour {
  ENGINE_COMPONENT(Animator)

 public:
  static int StringToHash(std::string_view name);

  AssetRef<AnimatorController> controller;
  float speed = 1;  // multiplies every state's speed

  void Reflect(Reflector& r) override;
  // Replaces the controller (runtime or tests) and starts it afresh.
  void SetController(const AnimatorController* controller);
  const AnimatorController* runtimeController() const { return controller_; }

  int parameterCount() const;
  void SetBool(int hash, bool value);
  void SetInt(int hash, int value);
  void SetFloat(int hash, float value);
  void SetTrigger(int hash);
  void ResetTrigger(int hash);
  bool GetBool(int hash) const;
  int GetInt(int hash) const;
  float GetFloat(int hash) const;
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetInt(std::string_view name, int value) { SetInt(StringToHash(name), value); }
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  int GetInt(std::string_view name) const { return GetInt(StringToHash(name)); }
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }

  // Switches to a state at once, ending any cross-fade. Without a time, a state that is
  // already playing carries on and another one starts from its beginning.
  void Play(int stateHash, float normalizedTime = std::numeric_limits<float>::quiet_NaN());
  void Play(std::string_view state, float normalizedTime = std::numeric_limits<float>::quiet_NaN()) {
    Play(StringToHash(state), normalizedTime);
  }
  // Fades from the current pose into a state over duration seconds.
  void CrossFade(int stateHash, float duration);
  void CrossFade(std::string_view state, float duration) { CrossFade(StringToHash(state), duration); }

  bool HasState(int stateHash) const;
  AnimatorStateInfo GetCurrentStateInfo() const;
  AnimatorStateInfo GetNextStateInfo() const;  // the fade's target; empty when none
  bool IsInTransition() const { return next_ >= 0; }

  // One step of dt seconds: time, transitions, pose (the anim subsystem calls it).
  void Advance(float dt);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct ParamValue {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct Binding {
    Ref<Transform> target;
    AnimatedProperty property = AnimatedProperty::Position;
    glm::vec3 restVector{0};
    glm::quat restRotation{1, 0, 0, 0};
  };
  struct Pose {
    glm::vec3 v{0};
    glm::quat q{1, 0, 0, 0};
  };

  void Rebind();
  void ResetState();
  ParamValue* Param(int hash, AnimatorParameterType type, const char* action);
  const ParamValue* Param(int hash, AnimatorParameterType type) const;
  float StateSpeed(int state) const;
  AnimatorStateInfo InfoOf(int state, float time) const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  // before: the current state's time at the start of this step.
  bool ExitTimeReached(const AnimatorTransition& t, float before, float now) const;
  void TryTransitions(float before);
  void StartTransition(int to, float duration, float toTime);
  void SamplePose(int state, float time, std::vector<Pose>& out) const;
  void ApplyPose();
  void WarnOnce(int hash, const std::string& text);

  const AnimatorController* controller_ = nullptr;
  std::vector<ParamValue> params_;
  std::vector<Binding> bindings_;
  std::vector<std::vector<int>> curveBindings_;  // per state, per curve: binding index
  std::vector<Pose> poseA_, poseB_;
  int current_ = -1;
  float currentTime_ = 0;  // s played in the current state
  int next_ = -1;          // fade target, -1 when none
  float nextTime_ = 0;
  float fadeElapsed_ = 0;
  float fadeDuration_ = 0;
  bool enabledOnce_ = false;
  std::vector<int> warned_;
};

}  // namespace engine
