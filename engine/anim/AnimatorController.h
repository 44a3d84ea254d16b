#pragma once
// AnimatorController: a state machine authored as a data asset under content/resources.
//
//   { "type": "AnimatorController",
//     "parameters": [ { "name": "isIdle", "type": "Bool", "defaultBool": true },
//                     { "name": "SpeedMultiplier", "type": "Float", "defaultFloat": 1 } ],
//     "defaultState": "Idle",
//     "states": [ { "name": "Idle", "speedParameter": "SpeedMultiplier", "clip": { ... } },
//                 { "name": "Shooting", "clip": { ... } } ],
//     "transitions": [ { "from": "Shooting", "to": "Idle", "duration": 0.25,
//                        "conditions": [ { "parameter": "isIdle", "mode": "If" } ] },
//                      { "from": "Any", "to": "Hit", "conditions": [ { "parameter": "Hit", "mode": "If" } ] } ] }
//
// Clips are described in AnimationClip.h. Any-state transitions ("from": "Any") are tried
// before those of the current state, in file order. Triggers are conditions with mode "If".
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Resources.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
  int nameHash = 0;  // filled when loaded

  void Reflect(Reflector& r);
};

struct AnimatorState {
  std::string name;
  float speed = 1;
  std::string speedParameter;  // a float parameter multiplying speed; empty: none
  AnimationClip clip;
  int nameHash = 0;             // filled when loaded
  int speedParameterIndex = -1;  // filled when loaded

  void Reflect(Reflector& r);
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;  // Greater, Less, Equals, NotEqual
  int parameterIndex = -1;  // filled when loaded

  void Reflect(Reflector& r);
};

struct AnimatorTransition {
  std::string from;          // a state name, or "Any"
  std::string to;
  float duration = 0.25f;    // s of cross-fade; 0 switches at once
  bool hasExitTime = false;  // waits until the source state reaches exitTime
  float exitTime = 1;        // normalised time of the source state; below 1 in a looping
                             // state it comes round on every loop
  bool canTransitionToSelf = false;  // Any-state transitions only
  std::vector<AnimatorCondition> conditions;
  int fromIndex = -1;  // -1: any state; filled when loaded
  int toIndex = -1;    // filled when loaded

  void Reflect(Reflector& r);
};

class AnimatorController : public DataAsset {
  ENGINE_ASSET(AnimatorController)

 public:
  std::vector<AnimatorParameter> parameters;
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  void Reflect(Reflector& r) override;
  // Resolves names to indices; reports and drops transitions and conditions that name
  // nothing. Call again after building a controller in code.
  void OnValidate() override;

  int FindState(int nameHash) const;      // -1 when absent
  int FindParameter(int nameHash) const;  // -1 when absent
  int defaultStateIndex() const { return defaultStateIndex_; }

 private:
  int defaultStateIndex_ = 0;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::AnimatorParameterType, "Float", "Int", "Bool", "Trigger");
ENGINE_ENUM_NAMES(engine::AnimatorConditionMode, "If", "IfNot", "Greater", "Less", "Equals", "NotEqual");
