#include "engine/ui/CameraProjection.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

Component* FindIn(GameObject& go) {
  if (!go.activeInHierarchy()) return nullptr;
  if (go.CompareTag("MainCamera")) {
    for (auto& c : go.components()) {
      auto* b = dynamic_cast<Behaviour*>(c.get());
      if (b && b->enabled() && dynamic_cast<CameraProjection*>(c.get())) return c.get();
    }
  }
  for (Transform* child : go.transform().children())
    if (Component* c = FindIn(child->gameObject())) return c;
  return nullptr;
}

}  // namespace

Component* FindMainCamera() {
  Engine* e = Engine::TryCurrent();
  if (!e) return nullptr;
  for (Scene* s : e->scenes().loadedScenes())
    for (GameObject* root : s->roots())
      if (Component* c = FindIn(*root)) return c;
  return nullptr;
}

}  // namespace engine
