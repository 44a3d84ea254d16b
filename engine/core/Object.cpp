/*
 * Gives each object an instance id and a shared life flag that its destructor clears, and queues
 * an object for destruction only once.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
uint64_t g_nextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<ObjectLife>()), instanceId_(g_nextInstanceId++) {}

Object::~Object() { life_->alive = false; }

void Object::Destroy(Object* object) {
  if (!object || object->destroyPending_) return;
  object->destroyPending_ = true;
  Engine::Current().QueueDestroy(object);
}

}  // namespace engine
