/*
 * Plays the states of a controller by sampling their clips and writing the result to transforms.
 * Rebind resolves the curves of the states to a shared list of bindings, one per object and
 * property, and sizes the pose buffers to match; playing relies on both. Advance then moves the
 * clocks, looks for a transition and applies the pose. A fade is a second state, next_, with its
 * own clock, which becomes current_ when the fade ends. Parameter values sit in the same order as
 * the controller's parameters, so one index serves both.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
const char* TypeLabel(AnimatorParameterType type) { return EnumNames<AnimatorParameterType>::names[static_cast<size_t>(type)]; }
}  // namespace

int Animator::StringToHash(std::string_view name) {
  // FNV-1a: stable across runs and platforms, so hashes can be kept in tables.
  uint32_t h = 2166136261u;
  // Unsigned, so that bytes above 127 are not sign-extended before the XOR.
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

void Animator::Reflect(Reflector& r) {
  r("controller", controller);
  r("speed", speed);
}

void Animator::Awake() {
  // A controller already given through SetController wins over the asset reference.
  if (!controller_ && !controller.path.empty()) controller_ = controller.get();
  Rebind();
}

void Animator::OnEnable() {
  AnimSystem::Get().Add(*this);
  // The first enable leaves alone what Rebind and an earlier Play have set up; later ones start
  // afresh.
  if (enabledOnce_) ResetState();
  enabledOnce_ = true;
}

void Animator::OnDisable() {
  // Looked up with FindSubsystem and checked, so disabling does nothing when there is no anim
  // subsystem to leave.
  if (AnimSystem* anim = Engine::Current().FindSubsystem<AnimSystem>()) anim->Remove(*this);
}

void Animator::SetController(const AnimatorController* c) {
  controller_ = c;
  Rebind();
}

void Animator::Rebind() {
  bindings_.clear();
  curveBindings_.clear();
  if (!controller_) {
    params_.clear();
    // With no current state, Advance returns at once.
    current_ = -1;
    return;
  }
  for (const AnimatorState& state : controller_->states) {
    // This reference holds until the next state's emplace_back, which may move the outer vector.
    std::vector<int>& slots = curveBindings_.emplace_back();
    for (const TransformCurve& curve : state.clip.curves) {
      auto same = [&](const Binding& b) {
        return b.property == curve.property && b.target &&
               b.target.get() == (curve.path.empty() ? &transform() : transform().Find(curve.path));
      };
      // Curves for the same property of the same object share a slot, also across states. That
      // lets a fade blend two states index by index.
      auto it = std::find_if(bindings_.begin(), bindings_.end(), same);
      if (it != bindings_.end()) {
        slots.push_back(static_cast<int>(it - bindings_.begin()));
        continue;
      }
      Transform* target = curve.path.empty() ? &transform() : transform().Find(curve.path);
      if (!target) {
        WarnOnce(StringToHash(curve.path), name() + ": Animator state \"" + state.name +
                                               "\" animates \"" + curve.path + "\", which is not below it");
        // Keeps the slots parallel to the clip's curves; SamplePose skips negative ones.
        slots.push_back(-1);
        continue;
      }
      Binding b;
      b.target.Reset(target);
      b.property = curve.property;
      // The rest values are what the transform holds at the moment of binding. States without a
      // curve for this property fall back to them.
      b.restVector = curve.property == AnimatedProperty::Scale ? target->localScale() : target->localPosition();
      b.restRotation = target->localRotation();
      slots.push_back(static_cast<int>(bindings_.size()));
      bindings_.push_back(b);
    }
  }
  // Sized here once, so that sampling a pose does not need to allocate.
  poseA_.assign(bindings_.size(), Pose{});
  poseB_.assign(bindings_.size(), Pose{});
  ResetState();
}

void Animator::ResetState() {
  next_ = -1;
  currentTime_ = 0;
  if (!controller_) return;
  params_.assign(controller_->parameters.size(), ParamValue{});
  for (size_t i = 0; i < params_.size(); ++i) {
    const AnimatorParameter& p = controller_->parameters[i];
    // A trigger starts unset, whatever its default says.
    params_[i] = ParamValue{p.defaultFloat, p.defaultInt, p.type != AnimatorParameterType::Trigger && p.defaultBool};
  }
  current_ = controller_->states.empty() ? -1 : controller_->defaultStateIndex();
}

void Animator::WarnOnce(int hash, const std::string& text) {
  // The list is shared by paths, parameters and states, so a hash is reported once per animator,
  // whichever call meets it first.
  if (std::find(warned_.begin(), warned_.end(), hash) != warned_.end()) return;
  warned_.push_back(hash);
  Log::Warning(text, this);
}

int Animator::parameterCount() const { return controller_ ? static_cast<int>(controller_->parameters.size()) : 0; }

// Finds the value for a setter, or warns and returns null when the name is unknown or has another
// type. The pointer goes stale once ResetState refills params_.
Animator::ParamValue* Animator::Param(int hash, AnimatorParameterType type, const char* action) {
  int i = controller_ ? controller_->FindParameter(hash) : -1;
  if (i < 0 || controller_->parameters[static_cast<size_t>(i)].type != type) {
    WarnOnce(hash, name() + ": Animator." + action + ": no " + TypeLabel(type) + " parameter with hash " +
                       std::to_string(hash));
    return nullptr;
  }
  return &params_[static_cast<size_t>(i)];
}

// The getters' lookup is silent: a missing parameter reads as false or 0.
const Animator::ParamValue* Animator::Param(int hash, AnimatorParameterType type) const {
  int i = controller_ ? controller_->FindParameter(hash) : -1;
  if (i < 0 || controller_->parameters[static_cast<size_t>(i)].type != type) return nullptr;
  return &params_[static_cast<size_t>(i)];
}

void Animator::SetBool(int hash, bool value) {
  if (ParamValue* p = Param(hash, AnimatorParameterType::Bool, "SetBool")) p->b = value;
}
void Animator::SetInt(int hash, int value) {
  if (ParamValue* p = Param(hash, AnimatorParameterType::Int, "SetInt")) p->i = value;
}
void Animator::SetFloat(int hash, float value) {
  if (ParamValue* p = Param(hash, AnimatorParameterType::Float, "SetFloat")) p->f = value;
}
void Animator::SetTrigger(int hash) {
  // Triggers share the bool field and stay set until a transition uses them or ResetTrigger clears
  // them.
  if (ParamValue* p = Param(hash, AnimatorParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(int hash) {
  if (ParamValue* p = Param(hash, AnimatorParameterType::Trigger, "ResetTrigger")) p->b = false;
}
bool Animator::GetBool(int hash) const {
  const ParamValue* p = Param(hash, AnimatorParameterType::Bool);
  return p && p->b;
}
int Animator::GetInt(int hash) const {
  const ParamValue* p = Param(hash, AnimatorParameterType::Int);
  return p ? p->i : 0;
}
float Animator::GetFloat(int hash) const {
  const ParamValue* p = Param(hash, AnimatorParameterType::Float);
  return p ? p->f : 0;
}

bool Animator::HasState(int stateHash) const { return controller_ && controller_->FindState(stateHash) >= 0; }

void Animator::Play(int stateHash, float normalizedTime) {
  int s = controller_ ? controller_->FindState(stateHash) : -1;
  if (s < 0) {
    WarnOnce(stateHash, name() + ": Animator.Play: no state with hash " + std::to_string(stateHash));
    return;
  }
  // NaN stands for "no time given". If the state is the target of a running fade, it keeps the
  // time it has played so far.
  if (std::isnan(normalizedTime)) {
    if (next_ == s) {
      currentTime_ = nextTime_;
    } else if (current_ != s) {
      currentTime_ = 0;
    }
  } else {
    // Normalized time counts clip lengths: 0.5 in a 2 s clip is 1 s.
    currentTime_ = normalizedTime * controller_->states[static_cast<size_t>(s)].clip.length;
  }
  current_ = s;
  next_ = -1;
}

void Animator::CrossFade(int stateHash, float duration) {
  int s = controller_ ? controller_->FindState(stateHash) : -1;
  if (s < 0) {
    WarnOnce(stateHash, name() + ": Animator.CrossFade: no state with hash " + std::to_string(stateHash));
    return;
  }
  StartTransition(s, duration, 0);
}

void Animator::StartTransition(int to, float duration, float toTime) {
  if (next_ >= 0) {
    // A fade that is cut short lands on its target first.
    current_ = next_;
    currentTime_ = nextTime_;
    next_ = -1;
  }
  // Handled without a fade, so fadeDuration_ is above zero whenever next_ is set and ApplyPose can
  // divide by it.
  if (duration <= 0) {
    current_ = to;
    currentTime_ = toTime;
    return;
  }
  next_ = to;
  nextTime_ = toTime;
  fadeElapsed_ = 0;
  fadeDuration_ = duration;
}

float Animator::StateSpeed(int state) const {
  const AnimatorState& s = controller_->states[static_cast<size_t>(state)];
  // The multiplier is read from the float field; a negative index means the state has none.
  float multiplier = s.speedParameterIndex >= 0 ? params_[static_cast<size_t>(s.speedParameterIndex)].f : 1.0f;
  return s.speed * multiplier;
}

AnimatorStateInfo Animator::InfoOf(int state, float time) const {
  if (!controller_ || state < 0) return {};
  const AnimatorState& s = controller_->states[static_cast<size_t>(state)];
  AnimatorStateInfo info;
  info.nameHash = s.nameHash;
  info.length = s.clip.length;
  info.loop = s.clip.loop;
  // A clip without length reports 1, as if played to its end.
  info.normalizedTime = s.clip.length > 0 ? time / s.clip.length : 1.0f;
  return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const { return InfoOf(current_, currentTime_); }
AnimatorStateInfo Animator::GetNextStateInfo() const { return InfoOf(next_, nextTime_); }

// The conditions must hold together, and an empty list holds. A mode that does not suit the
// parameter's type fails: If on a float is false, and so is Greater on a bool.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    const ParamValue& v = params_[static_cast<size_t>(c.parameterIndex)];
    AnimatorParameterType type = controller_->parameters[static_cast<size_t>(c.parameterIndex)].type;
    float number = type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
    bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: holds = flag && v.b; break;
      case AnimatorConditionMode::IfNot: holds = flag && !v.b; break;
      case AnimatorConditionMode::Greater: holds = !flag && number > c.threshold; break;
      case AnimatorConditionMode::Less: holds = !flag && number < c.threshold; break;
      case AnimatorConditionMode::Equals: holds = !flag && number == c.threshold; break;
      case AnimatorConditionMode::NotEqual: holds = !flag && number != c.threshold; break;
    }
    if (!holds) return false;
  }
  return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t, float before, float now) const {
  if (!t.hasExitTime) return true;
  const AnimatorState& s = controller_->states[static_cast<size_t>(current_)];
  if (s.clip.length <= 0) return true;
  // Both times are measured in clip lengths, to see whether this step crossed the exit time. In a
  // looping 2 s clip with exit time 0.75, going from 1.4 s to 1.6 s is 0.7 to 0.8; less the exit
  // time, the floors are -1 and 0, so it was crossed.
  float from = before / s.clip.length;
  float to = now / s.clip.length;
  // In a looping state an exit time below 1 comes round again on every loop.
  if (s.clip.loop && t.exitTime < 1) return std::floor(from - t.exitTime) < std::floor(to - t.exitTime);
  return to >= t.exitTime;
}

void Animator::TryTransitions(float before) {
  // Transitions from any state are tried first, then those of the current state, both in the
  // controller's order. The first that passes is taken, so at most one starts per step.
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& t : controller_->transitions) {
      bool anyState = t.fromIndex < 0;
      if (anyState != (pass == 0)) continue;
      if (!anyState && t.fromIndex != current_) continue;
      if (anyState && t.toIndex == current_ && !t.canTransitionToSelf) continue;
      if (!ExitTimeReached(t, before, currentTime_)) continue;
      if (!ConditionsHold(t)) continue;
      // Triggers are cleared just for the transition that is taken; those of rejected ones stay
      // set for a later step.
      for (const AnimatorCondition& c : t.conditions) {
        if (controller_->parameters[static_cast<size_t>(c.parameterIndex)].type == AnimatorParameterType::Trigger)
          params_[static_cast<size_t>(c.parameterIndex)].b = false;  // a trigger is used up
      }
      StartTransition(t.toIndex, t.duration, 0);
      return;
    }
  }
}

void Animator::Advance(float dt) {
  if (!controller_ || current_ < 0) return;
  dt *= speed;
  float before = currentTime_;
  currentTime_ += dt * StateSpeed(current_);
  if (next_ >= 0) {
    nextTime_ += dt * StateSpeed(next_);
    // The fade follows the animator's speed but not the states' own: at speed 2, a step of 0.1 s
    // moves it by 0.2 s.
    fadeElapsed_ += dt;
    if (fadeElapsed_ >= fadeDuration_) {
      current_ = next_;
      // Making both times equal leaves an empty step for the state just reached, so a looping exit
      // time does not count as crossed by time played during the fade.
      before = currentTime_ = nextTime_;
      next_ = -1;
    }
  }
  // Transitions wait while a fade runs; the step that ends it may start the next.
  if (next_ < 0) TryTransitions(before);
  ApplyPose();
}

void Animator::SamplePose(int state, float time, std::vector<Pose>& out) const {
  // Starts from the rest pose, so a property this state does not animate returns to rest instead
  // of keeping the last state's value.
  for (size_t i = 0; i < bindings_.size(); ++i) out[i] = Pose{bindings_[i].restVector, bindings_[i].restRotation};
  const AnimatorState& s = controller_->states[static_cast<size_t>(state)];
  const float clipTime = s.clip.ClipTime(time);
  const std::vector<int>& slots = curveBindings_[static_cast<size_t>(state)];
  for (size_t c = 0; c < slots.size(); ++c) {
    if (slots[c] < 0) continue;
    const TransformCurve& curve = s.clip.curves[c];
    Pose& p = out[static_cast<size_t>(slots[c])];
    if (curve.property == AnimatedProperty::Rotation)
      p.q = curve.SampleRotation(clipTime);
    else
      p.v = curve.SampleVector(clipTime);
  }
}

void Animator::ApplyPose() {
  if (bindings_.empty()) return;
  SamplePose(current_, currentTime_, poseA_);
  if (next_ >= 0) {
    SamplePose(next_, nextTime_, poseB_);
    // The target's share grows with the fade: 0.1 s into a 0.25 s fade it is 0.4. In the step that
    // starts a fade it is 0, so the old pose still shows.
    float w = std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
    for (size_t i = 0; i < poseA_.size(); ++i) {
      poseA_[i].v = glm::mix(poseA_[i].v, poseB_[i].v, w);
      poseA_[i].q = glm::slerp(poseA_[i].q, poseB_[i].q, w);
    }
  }
  for (size_t i = 0; i < bindings_.size(); ++i) {
    Transform* t = bindings_[i].target.get();
    // A target that no longer exists is skipped, while its slot stays so that the other indices
    // remain valid.
    if (!t) continue;
    switch (bindings_[i].property) {
      case AnimatedProperty::Position: t->SetLocalPosition(poseA_[i].v); break;
      case AnimatedProperty::Rotation: t->SetLocalRotation(poseA_[i].q); break;
      case AnimatedProperty::Scale: t->SetLocalScale(poseA_[i].v); break;
    }
  }
}

}  // namespace engine
