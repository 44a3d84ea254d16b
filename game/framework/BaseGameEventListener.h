#pragma once
// A component that listens to one game event asset while it is enabled and runs its
// scene-authored responses with the payload.
#include "engine/core/Behaviour.h"
#include "engine/core/Resources.h"
#include "game/framework/BaseGameEvent.h"

namespace game {

template <class T, class E, class UER>
class BaseGameEventListener : public engine::Behaviour, public IGameEventListener<T> {
 public:
  void Reflect(engine::Reflector& r) override {
    r("gameEvent", gameEvent);
    r("eventResponse", eventResponse);
  }
  void OnEnable() override {
    if (E* e = gameEvent.get()) e->RegisterListener(this);
  }
  void OnDisable() override {
    if (E* e = gameEvent.get()) e->UnregisterListener(this);
  }
  void OnEventRaised(const T& item) override { eventResponse.Invoke(item); }

  E* GameEvent() const { return gameEvent.get(); }
  // Switches the asset; while enabled the registration moves along.
  void SetGameEvent(const engine::AssetRef<E>& event) {
    if (isActiveAndEnabled()) OnDisable();
    gameEvent = event;
    if (isActiveAndEnabled()) OnEnable();
  }
  UER& OnEventResponse() { return eventResponse; }

 private:
  engine::AssetRef<E> gameEvent;
  UER eventResponse;
};

}  // namespace game
