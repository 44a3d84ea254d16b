#include "engine/ui/CameraProjection.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

Component* FindIn(GameObject& go) {
  if (!go.activeInHierarchy()) return nullptr;
  if (go.CompareTag("MainCamera")) {
    for (auto& c : go.components()) {
      auto* b = ComponentCast<Behaviour>(c.get());
      if (b && b->enabled() && ComponentCast<CameraProjection>(c.get())) return c.get();
    }
  }
  for (Transform* child : go.transform().children())
    if (Component* c = FindIn(child->gameObject())) return c;
  return nullptr;
}

Component* LookForMainCamera() {
  Engine* e = Engine::TryCurrent();
  if (!e) return nullptr;
  for (Scene* s : e->scenes().loadedScenes())
    for (GameObject* root : s->roots())
      if (Component* c = FindIn(*root)) return c;
  return nullptr;
}

int g_scopes = 0;
bool g_looked = false;
Component* g_found = nullptr;

}  // namespace

Component* FindMainCamera() {
  if (g_scopes == 0) return LookForMainCamera();
  if (!g_looked) {
    g_found = LookForMainCamera();
    g_looked = true;
  }
  return g_found;
}

MainCameraScope::MainCameraScope() { ++g_scopes; }
MainCameraScope::~MainCameraScope() {
  if (--g_scopes == 0) {
    g_looked = false;
    g_found = nullptr;
  }
}

}  // namespace engine
