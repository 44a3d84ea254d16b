/*
 * Turns key presses into raised event assets and event responses into label text. Update polls
 * three keys and passes the reflected values as payloads. The response methods all end in Show,
 * which writes through the label reference taken in Awake.
 */
#include "game/framework/GameEventSamples.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"

namespace game {

void SampleEventRaiser::Reflect(engine::Reflector& r) {
  r("onPressedSpace", onPressedSpace);
  r("onPressedE", onPressedE);
  r("intEventValue", intEventValue);
  r("onPressedT", onPressedT);
  r("transformValue", transformValue);
}

void SampleEventRaiser::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Space))
    if (VoidEvent* e = onPressedSpace.get()) e->Raise();
  if (engine::Input::GetKeyDown(engine::Key::E))
    if (IntEvent* e = onPressedE.get()) e->Raise(intEventValue);
  if (engine::Input::GetKeyDown(engine::Key::T))
    if (TransformEvent* e = onPressedT.get()) e->Raise(transformValue.get());
}

void TestText::Awake() { _text.Reset(GetComponent<engine::Label>()); }

void TestText::Show(const std::string& text) {
  if (engine::Label* label = _text.get()) label->text = text;
}

void TestText::OnVoidEvent() {
  // The count rises even when Show finds no label, so currentCount() does not depend on one.
  ++_currentCount;
  Show(std::to_string(_currentCount));
}

void TestText::OnIntEvent(int value) { Show(std::to_string(value)); }

// A null t clears the label instead of being dereferenced.
void TestText::OnTransformEvent(engine::Transform* t) { Show(t ? t->gameObject().name() : std::string()); }

}  // namespace game
