/*
 * Finds the main camera and answers its screen rays, remembering both while a scope lives. The
 * scopes share one counter and one set of results; with the counter at zero, each call does its
 * work afresh.
 */
#include "engine/ui/CameraProjection.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

// The enabled projection a walk through the scene would take on go, or null.
Component* ProjectionOn(GameObject& go) {
  for (auto& c : go.components()) {
    auto* b = ComponentCast<Behaviour>(c.get());
    if (b && b->enabled() && ComponentCast<CameraProjection>(c.get())) return c.get();
  }
  return nullptr;
}

Component* LookForMainCamera() {
  Component* found = nullptr;
  FindObjectOfType<CameraProjection>([&found](CameraProjection& p) {
    auto* c = dynamic_cast<Component*>(&p);
    // The tag is checked on the object, then its first enabled projection is taken, which need not
    // be p.
    if (c && c->gameObject().CompareTag("MainCamera")) found = ProjectionOn(c->gameObject());
    return found != nullptr;
  });
  return found;
}

int g_scopes = 0;
bool g_looked = false;
Component* g_found = nullptr;
// RayThrough's last answer inside a scope.
const CameraProjection* g_rayCamera = nullptr;
glm::vec2 g_rayScreen{0};
CameraProjection::ScreenRay g_ray;

}  // namespace

CameraProjection::~CameraProjection() = default;

Component* FindMainCamera() {
  if (g_scopes == 0) return LookForMainCamera();
  // g_looked is kept apart from g_found so that finding no camera is remembered too.
  if (!g_looked) {
    g_found = LookForMainCamera();
    g_looked = true;
  }
  return g_found;
}

CameraProjection::ScreenRay CameraProjection::RayThrough(glm::vec2 screen) const {
  if (g_scopes == 0) return ScreenPointToRay(screen);
  if (g_rayCamera != this || g_rayScreen != screen) {
    g_ray = ScreenPointToRay(screen);
    g_rayCamera = this;
    g_rayScreen = screen;
  }
  return g_ray;
}

MainCameraScope::MainCameraScope() { ++g_scopes; }
MainCameraScope::~MainCameraScope() {
  // Only the end of the outermost scope forgets the results; nested scopes go on sharing them.
  if (--g_scopes == 0) {
    g_looked = false;
    g_found = nullptr;
    g_rayCamera = nullptr;
  }
}

}  // namespace engine
