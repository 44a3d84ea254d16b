#pragma once
// Two small components that show the game events in use: one raises events from the
// keyboard, the other shows what it hears. The scene "GameEventsSample" wires them
// (citysiege --level-scene GameEventsSample; press space, E and T).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/framework/GameEvents.h"

namespace engine {
class Label;
}

namespace game {

// Space raises onPressedSpace, E raises onPressedE with intEventValue, T raises onPressedT
// with transformValue.
class SampleEventRaiser : public engine::Behaviour {
  ENGINE_COMPONENT(SampleEventRaiser)

 public:
  void Reflect(engine::Reflector& r) override;
  void Update() override;

  engine::AssetRef<VoidEvent> onPressedSpace;
  engine::AssetRef<IntEvent> onPressedE;
  int intEventValue = 0;
  engine::AssetRef<TransformEvent> onPressedT;
  engine::Ref<engine::Transform> transformValue;
};

// Responses for listeners: a count of void events, the number of an int event, the name of
// a transform event's object, shown on the label of its own object.
class TestText : public engine::Behaviour {
  ENGINE_COMPONENT(TestText)

 public:
  void Awake() override;

  void OnVoidEvent();
  void OnIntEvent(int value);
  void OnTransformEvent(engine::Transform* t);

  int currentCount() const { return _currentCount; }

 private:
  void Show(const std::string& text);

  engine::Ref<engine::Label> _text;
  int _currentCount = 0;
};

}  // namespace game
