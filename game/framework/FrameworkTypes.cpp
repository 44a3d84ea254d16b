// The types of the game's framework folder by name, for scenes, prefabs and resources.
#include "game/GameTypes.h"

#include "engine/core/PersistentEvent.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/BetterButton.h"
#include "game/framework/BillboardUI.h"
#include "game/framework/FadeNearCamera.h"
#include "game/framework/GameEventSamples.h"
#include "game/framework/GameEvents.h"
#include "game/framework/HapticHandler.h"
#include "game/framework/HapticManager.h"
#include "game/framework/HideWhenSunk.h"
#include "game/framework/ObjectPooler.h"
#include "game/framework/ParticlePooler.h"
#include "game/framework/Spin.h"
#include "game/framework/StayInView.h"
#include "game/framework/TapFeedback.h"
#include "game/framework/Timer.h"

namespace game {

// A new component or event type of this folder needs its own line here before scenes, prefabs or
// resources can name it. Types go in by template argument, as components or as assets; methods
// that scene events call go in separately, with their name as a string.
void RegisterFrameworkTypes() {
  engine::TypeRegistry::RegisterComponent<FadeNearCamera>();
  engine::TypeRegistry::RegisterComponent<StayInView>();
  engine::TypeRegistry::RegisterComponent<HideWhenSunk>();
  engine::TypeRegistry::RegisterComponent<Spin>();
  engine::TypeRegistry::RegisterComponent<BetterButton>();
  engine::TypeRegistry::RegisterComponent<BillboardUI>();
  // Events are shared data assets, not components, hence RegisterAsset: a raiser and its listeners
  // refer to the same one.
  engine::TypeRegistry::RegisterAsset<VoidEvent>();
  engine::TypeRegistry::RegisterAsset<IntEvent>();
  engine::TypeRegistry::RegisterAsset<FloatEvent>();
  engine::TypeRegistry::RegisterAsset<StringEvent>();
  engine::TypeRegistry::RegisterAsset<TransformEvent>();
  engine::TypeRegistry::RegisterAsset<Vector3Event>();
  // One listener for each of the six event types above. A new payload needs both its asset and its
  // listener registered to be usable from a scene.
  engine::TypeRegistry::RegisterComponent<VoidListener>();
  engine::TypeRegistry::RegisterComponent<IntListener>();
  engine::TypeRegistry::RegisterComponent<FloatListener>();
  engine::TypeRegistry::RegisterComponent<StringListener>();
  engine::TypeRegistry::RegisterComponent<TransformListener>();
  engine::TypeRegistry::RegisterComponent<Vector3Listener>();
  engine::TypeRegistry::RegisterComponent<HapticHandler>();
  engine::TypeRegistry::RegisterComponent<HapticManager>();
  engine::TypeRegistry::RegisterComponent<ObjectPooler>();
  engine::TypeRegistry::RegisterComponent<ParticlePooler>();
  engine::TypeRegistry::RegisterComponent<TapFeedback>();
  // A type nested in Timer, so it is named through its outer class.
  engine::TypeRegistry::RegisterComponent<Timer::UpdateHook>();
  // The string is given apart from the member pointer, so renaming the C++ method does not change
  // the name that bindings use; changing the string does.
  engine::MethodRegistry::Register<HapticHandler>("OnCollectableTriggered", &HapticHandler::OnCollectableTriggered);
  engine::MethodRegistry::Register<HapticHandler>("OnFinishlineTriggered", &HapticHandler::OnFinishlineTriggered);
  engine::TypeRegistry::RegisterComponent<SampleEventRaiser>();
  engine::TypeRegistry::RegisterComponent<TestText>();
  // The three responses differ in payload: none, an int and a Transform pointer, matching the
  // void, int and transform events.
  engine::MethodRegistry::Register<TestText>("OnVoidEvent", &TestText::OnVoidEvent);
  engine::MethodRegistry::Register<TestText>("OnIntEvent", &TestText::OnIntEvent);
  engine::MethodRegistry::Register<TestText>("OnTransformEvent", &TestText::OnTransformEvent);
}

}  // namespace game
