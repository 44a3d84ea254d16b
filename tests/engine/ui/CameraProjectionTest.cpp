#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CameraProjection.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

// A projection that counts the rays it works out.
class Lens : public Behaviour, public CameraProjection {
 public:
  ScreenRay ScreenPointToRay(glm::vec2 s) const override {
    ++rays;
    return {transform().position(), glm::normalize(glm::vec3(s, 100))};
  }
  glm::vec3 WorldToScreenPoint(const glm::vec3& w) const override { return w; }
  mutable int rays = 0;
};

class MainCamera : public testing_support::EngineFixture {
 protected:
  Lens* AddLens(GameObject& go, bool tagged = true) {
    if (tagged) go.SetTag("MainCamera");
    return go.AddComponent<Lens>();
  }
  static std::string NameOf(Component* c) { return c ? c->gameObject().name() : "none"; }
};

// The lenses are made in the opposite order to the walk: the walk's order must win.
TEST_F(MainCamera, IsTheFirstTaggedEnabledProjectionInTheWalkThroughTheScenes) {
  GameObject* first = GameObject::Create("first");
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", &parent->transform());
  GameObject* grandchild = GameObject::Create("grandchild", &child->transform());
  GameObject* sibling = GameObject::Create("sibling", &parent->transform());
  Lens* onSibling = AddLens(*sibling);
  Lens* onGrandchild = AddLens(*grandchild);
  Lens* onChild = AddLens(*child);
  AddLens(*first, false);  // untagged: never the main camera
  EXPECT_EQ(NameOf(FindMainCamera()), "child");  // before its own children and later siblings
  onChild->SetEnabled(false);
  EXPECT_EQ(NameOf(FindMainCamera()), "grandchild");
  child->SetActive(false);  // hides its subtree
  EXPECT_EQ(NameOf(FindMainCamera()), "sibling");
  child->SetActive(true);
  sibling->transform().SetAsFirstSibling();
  EXPECT_EQ(NameOf(FindMainCamera()), "sibling");
  onSibling->SetEnabled(false);
  first->SetTag("MainCamera");
  EXPECT_EQ(NameOf(FindMainCamera()), "first");  // the first root
  Engine::Current().DestroyImmediate(first);
  EXPECT_EQ(NameOf(FindMainCamera()), "grandchild");
  // Of two projections on one object, the first enabled one in component order.
  Lens* second = grandchild->AddComponent<Lens>();
  EXPECT_EQ(FindMainCamera(), onGrandchild);
  onGrandchild->SetEnabled(false);
  EXPECT_EQ(FindMainCamera(), second);
  second->SetEnabled(false);
  EXPECT_EQ(FindMainCamera(), nullptr);
}

// The objects that survive loads are walked after the loaded scenes.
TEST_F(MainCamera, ScenesAreWalkedInLoadOrder) {
  GameObject* kept = GameObject::Create("kept");
  AddLens(*kept);
  DontDestroyOnLoad(*kept);
  EXPECT_EQ(NameOf(FindMainCamera()), "kept");
  Lens* inScene = AddLens(*GameObject::Create("inScene"));
  EXPECT_EQ(NameOf(FindMainCamera()), "inScene");
  inScene->SetEnabled(false);
  EXPECT_EQ(NameOf(FindMainCamera()), "kept");
}

// Inside a scope one look over every canvas asks a camera for the same ray many times: it is
// worked out once per camera and point, and forgotten when the scope ends.
TEST_F(MainCamera, RaysAreKeptWhileAScopeLives) {
  GameObject* eye = GameObject::Create("eye");
  Lens* lens = AddLens(*eye);
  Lens* other = AddLens(*GameObject::Create("other"));
  {
    MainCameraScope scope;
    const CameraProjection::ScreenRay a = lens->RayThrough({10, 20});
    EXPECT_EQ(lens->RayThrough({10, 20}).direction, a.direction);
    EXPECT_EQ(lens->rays, 1);
    lens->RayThrough({30, 20});
    other->RayThrough({30, 20});
    EXPECT_EQ(lens->rays, 2);
    EXPECT_EQ(other->rays, 1);
  }
  eye->transform().SetPosition({0, 0, 5});
  EXPECT_EQ(lens->RayThrough({30, 20}).origin, glm::vec3(0, 0, 5));
  lens->RayThrough({30, 20});
  EXPECT_EQ(lens->rays, 4);  // outside a scope every call looks again
}

}  // namespace
