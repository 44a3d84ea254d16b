/*
 * Binds the generic event and listener templates to concrete payload types. Each kind has a
 * response alias, an event class and a listener class, and the listener takes the payload and the
 * other two as template arguments, so the payload type must agree in all three. Adding a kind
 * means adding the same trio.
 */
#pragma once
// The ready-made game events: an asset, a listener and a response list per payload kind.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/PersistentEvent.h"
#include "engine/core/Transform.h"
#include "game/framework/BaseGameEventListener.h"

namespace game {

using VoidResponse = engine::PersistentEvent<Void>;
using IntResponse = engine::PersistentEvent<int>;
using FloatResponse = engine::PersistentEvent<float>;
using StringResponse = engine::PersistentEvent<std::string>;
using TransformResponse = engine::PersistentEvent<engine::Transform*>;
using Vector3Response = engine::PersistentEvent<glm::vec3>;

class VoidEvent : public BaseGameEvent<Void> {
  ENGINE_ASSET(VoidEvent)

 public:
  using BaseGameEvent<Void>::Raise;
  // The using-declaration above keeps the inherited Raise visible; without it this overload would
  // hide it and Raise(Void{}) would not compile.
  void Raise() { Raise(Void{}); }
};
class IntEvent : public BaseGameEvent<int> {
  ENGINE_ASSET(IntEvent)
};
class FloatEvent : public BaseGameEvent<float> {
  ENGINE_ASSET(FloatEvent)
};
class StringEvent : public BaseGameEvent<std::string> {
  ENGINE_ASSET(StringEvent)
};
// The payload is a raw pointer that can be null, since SampleEventRaiser passes whatever its
// reference yields; responses must check it before use.
class TransformEvent : public BaseGameEvent<engine::Transform*> {
  ENGINE_ASSET(TransformEvent)
};
class Vector3Event : public BaseGameEvent<glm::vec3> {
  ENGINE_ASSET(Vector3Event)
};

class VoidListener : public BaseGameEventListener<Void, VoidEvent, VoidResponse> {
  ENGINE_COMPONENT(VoidListener)
};
class IntListener : public BaseGameEventListener<int, IntEvent, IntResponse> {
  ENGINE_COMPONENT(IntListener)
};
class FloatListener : public BaseGameEventListener<float, FloatEvent, FloatResponse> {
  ENGINE_COMPONENT(FloatListener)
};
class StringListener : public BaseGameEventListener<std::string, StringEvent, StringResponse> {
  ENGINE_COMPONENT(StringListener)
};
class TransformListener : public BaseGameEventListener<engine::Transform*, TransformEvent, TransformResponse> {
  ENGINE_COMPONENT(TransformListener)
};
class Vector3Listener : public BaseGameEventListener<glm::vec3, Vector3Event, Vector3Response> {
  ENGINE_COMPONENT(Vector3Listener)
};

}  // namespace game
