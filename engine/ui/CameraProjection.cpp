/*
 * Finds the main camera among the live projections and remembers answers while a MainCameraScope
 * exists. Each projection lists itself on construction and leaves the list on destruction, and the
 * search starts from that list. Outside a scope both queries compute afresh; inside, their answers
 * are kept in globals that nested scopes share.
 */
#include "engine/ui/CameraProjection.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Engine.h"
#include "engine/core/WalkOrder.h"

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
  return FirstInWalk(LiveList<const CameraProjection>(), [](const CameraProjection* p) -> Component* {
    auto* c = dynamic_cast<const Component*>(p);
    if (!c || !c->attached() || !c->gameObject().CompareTag("MainCamera")) return nullptr;
    // Not c itself: it may be disabled, or another enabled projection may come before it on the
    // object.
    return ProjectionOn(c->gameObject());
  });
}

int g_scopes = 0;
bool g_looked = false;
Component* g_found = nullptr;
// RayThrough's last answer inside a scope.
const CameraProjection* g_rayCamera = nullptr;
glm::vec2 g_rayScreen{0};
CameraProjection::ScreenRay g_ray;

}  // namespace

CameraProjection::CameraProjection() { LiveList<const CameraProjection>().push_back(this); }
// A copy has its own address and must be listed too.
CameraProjection::CameraProjection(const CameraProjection&) { LiveList<const CameraProjection>().push_back(this); }
CameraProjection::~CameraProjection() { std::erase(LiveList<const CameraProjection>(), this); }

Component* FindMainCamera() {
  if (g_scopes == 0) return LookForMainCamera();
  // A separate flag, because null is a valid answer: a search that found no camera is not repeated
  // within the scope.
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
  // Only the outermost scope clears. With g_rayCamera null the next RayThrough misses, so the old
  // screen point and ray may stay.
  if (--g_scopes == 0) {
    g_looked = false;
    g_found = nullptr;
    g_rayCamera = nullptr;
  }
}

}  // namespace engine
