#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectMask.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

// A 540x960 window over a 1080x1920 canvas: one canvas unit is half a pixel.
class PointerRouting : public testing_support::EngineFixture {
 protected:
  PointerRouting() {
    root = CreateUIObject("Canvas");
    canvas = root->AddComponent<Canvas>();
  }
  // A button centred at canvas point p (from the canvas centre) of the given size.
  Button* AddButton(const char* name, glm::vec2 p, glm::vec2 size, Transform* parent = nullptr) {
    GameObject* go = CreateUIObject(name, parent ? parent : &root->transform());
    auto* rt = RectTransform::Of(*go);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(p);
    go->AddComponent<Image>();
    auto* b = go->AddComponent<Button>();
    b->onClick.Add([this, name] { clicks.push_back(name); });
    return b;
  }
  void Tap(glm::vec2 window) {
    Input::Get().Inject(PointerPhase::Down, window);
    Step();
    Input::Get().Inject(PointerPhase::Up, window);
    Step();
  }

  GameObject* root;
  Canvas* canvas;
  std::vector<std::string> clicks;
};

TEST_F(PointerRouting, CanvasScalesTheReferenceResolutionToTheScreen) {
  Step();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  EXPECT_EQ(RectTransform::Of(*root)->rect().size, glm::vec2(1080, 1920));
  Button* b = AddButton("b", {100, 200}, {200, 100});
  glm::vec3 corners[4];
  RectTransform::Of(b->gameObject())->GetWorldCorners(corners);
  EXPECT_NEAR(corners[0].x, 270 + 0.5f * 0, 1e-3);  // (100 - 100) * 0.5 right of the centre
  EXPECT_NEAR(corners[0].y, 480 + 0.5f * 150, 1e-3);
  EXPECT_NEAR(corners[2].x, 270 + 0.5f * 200, 1e-3);
  EXPECT_EQ(canvas->ScreenToCanvasPoint({370, 580}), glm::vec2(200, 200));
  EXPECT_EQ(canvas->CanvasToScreenPoint({200, 200}), glm::vec2(370, 580));
}

TEST_F(PointerRouting, TopmostGraphicTakesTheClick) {
  AddButton("below", {0, 0}, {400, 400});
  AddButton("above", {0, 0}, {200, 200});
  Tap({270, 480});
  Tap({270 + 80, 480});  // outside the small one, inside the big one
  Tap({10, 10});         // nothing there
  EXPECT_EQ(clicks, (std::vector<std::string>{"above", "below"}));
}

TEST_F(PointerRouting, NonBlockingGroupLetsPointersThrough) {
  AddButton("below", {0, 0}, {400, 400});
  Button* above = AddButton("above", {0, 0}, {200, 200});
  auto* group = above->gameObject().AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  Tap({270, 480});
  group->blocksRaycasts = true;
  group->interactable = false;  // still blocks, but cannot be pressed
  Tap({270, 480});
  EXPECT_EQ(clicks, (std::vector<std::string>{"below"}));
  EXPECT_EQ(above->stateColor(), above->disabledColor);
}

TEST_F(PointerRouting, DisabledButtonBlocksWithoutClicking) {
  AddButton("below", {0, 0}, {400, 400});
  Button* above = AddButton("above", {0, 0}, {200, 200});
  above->interactable = false;
  Tap({270, 480});
  EXPECT_TRUE(clicks.empty());
  above->interactable = true;
  above->SetEnabled(false);  // a disabled component takes no events; its image still blocks
  Tap({270, 480});
  EXPECT_TRUE(clicks.empty());
  above->gameObject().SetActive(false);
  Tap({270, 480});
  EXPECT_EQ(clicks, (std::vector<std::string>{"below"}));
}

TEST_F(PointerRouting, ReleaseOutsideOrDragAwayLosesTheClick) {
  Button* b = AddButton("b", {0, 0}, {200, 200});
  Input::Get().Inject(PointerPhase::Down, {270, 480});
  Step();
  EXPECT_TRUE(b->isPressed());
  Input::Get().Inject(PointerPhase::Move, {10, 10});
  Step();
  EXPECT_FALSE(b->isPressed());
  Input::Get().Inject(PointerPhase::Up, {10, 10});
  Step();
  EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerRouting, AHeldButtonPushesInAndComesBackOnRelease) {
  Button* b = AddButton("b", {0, 0}, {200, 200});
  b->pressedScale = 0.9f;
  b->transform().SetLocalScale(glm::vec3(2));
  Input::Get().Inject(PointerPhase::Down, {270, 480});
  Step();
  EXPECT_NEAR(b->transform().localScale().x, 1.8f, 1e-5f);
  EXPECT_NE(b->stateColor(), b->disabledColor);
  Input::Get().Inject(PointerPhase::Up, {270, 480});
  Step();
  EXPECT_NEAR(b->transform().localScale().x, 2.0f, 1e-5f);
  EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));
  // A disabled button takes no press, so it does not push in.
  b->interactable = false;
  Input::Get().Inject(PointerPhase::Down, {270, 480});
  Step();
  EXPECT_NEAR(b->transform().localScale().x, 2.0f, 1e-5f);
  // Switched off while held, it is left at its own scale.
  b->interactable = true;
  Input::Get().Inject(PointerPhase::Up, {270, 480});
  Step();
  Input::Get().Inject(PointerPhase::Down, {270, 480});
  Step();
  b->gameObject().SetActive(false);
  EXPECT_NEAR(b->transform().localScale().x, 2.0f, 1e-5f);
}

TEST_F(PointerRouting, EventsBubbleToTheFirstHandlerAbove) {
  Button* parent = AddButton("parent", {0, 0}, {400, 400});
  GameObject* child = CreateUIObject("child", &parent->transform());
  child->AddComponent<Image>();  // no handler of its own
  auto* trigger = child->AddComponent<PointerEventTrigger>();
  std::vector<std::string> seen;
  trigger->triggers.push_back({PointerEventKind::PointerDown, {}});
  trigger->triggers.back().callback.Add([&](PointerEventData& d) { seen.push_back("down " + std::to_string(d.pointerId)); });
  Tap({270, 480});
  // The trigger handles down only; the click goes up to the parent's button, which never
  // saw the down and so takes no click either.
  EXPECT_EQ(seen, (std::vector<std::string>{"down 0"}));
  EXPECT_TRUE(clicks.empty());
  trigger->triggers.clear();
  Tap({270, 480});
  EXPECT_EQ(clicks, (std::vector<std::string>{"parent"}));
}

TEST_F(PointerRouting, HigherSortingOrderCanvasWins) {
  GameObject* other = CreateUIObject("Other");
  auto* top = other->AddComponent<Canvas>();
  top->sortingOrder = 5;
  AddButton("front", {0, 0}, {200, 200}, &other->transform());
  AddButton("back", {0, 0}, {200, 200});
  Tap({270, 480});
  top->sortingOrder = -1;
  Tap({270, 480});
  EXPECT_EQ(clicks, (std::vector<std::string>{"front", "back"}));
}

// Of canvases with the same sorting order the later one in the scene is on top: where it
// stands in the hierarchy counts, not when it was made. The top canvas is made before the
// one below it, which stands under a holder that comes first in the scene.
TEST_F(PointerRouting, LaterCanvasInTheSceneIsOnTopWhateverWasMadeFirst) {
  GameObject* holder = CreateUIObject("Holder");
  GameObject* top = CreateUIObject("Top");
  top->AddComponent<Canvas>();
  AddButton("top", {0, 0}, {200, 200}, &top->transform());
  GameObject* below = CreateUIObject("Below", &holder->transform());
  below->AddComponent<Canvas>();
  AddButton("below", {0, 0}, {200, 200}, &below->transform());
  Tap({270, 480});
  top->SetActive(false);
  Tap({270, 480});
  EXPECT_EQ(clicks, (std::vector<std::string>{"top", "below"}));
}

// The router keeps its list of canvases between looks: a canvas shown, hidden, switched off
// or destroyed between two taps counts from the next tap on.
TEST_F(PointerRouting, CanvasesThatComeAndGoCountFromTheNextTap) {
  AddButton("back", {0, 0}, {200, 200});
  Tap({270, 480});
  GameObject* other = CreateUIObject("Other");
  auto* top = other->AddComponent<Canvas>();
  top->sortingOrder = 5;
  AddButton("front", {0, 0}, {200, 200}, &other->transform());
  Tap({270, 480});
  other->SetActive(false);
  Tap({270, 480});
  other->SetActive(true);
  Tap({270, 480});
  top->SetEnabled(false);
  Tap({270, 480});
  top->SetEnabled(true);
  Tap({270, 480});
  Engine::Current().DestroyImmediate(other);
  Tap({270, 480});
  EXPECT_EQ(clicks, (std::vector<std::string>{"back", "front", "back", "front", "back", "front", "back"}));
}

// A camera looking down +z from the origin with a 90 degree vertical field of view.
class TestCamera : public Behaviour, public CameraProjection {
 public:
  ScreenRay ScreenPointToRay(glm::vec2 s) const override {
    glm::vec2 ndc = s / glm::vec2(540, 960) * 2.0f - 1.0f;
    return {glm::vec3(0), glm::normalize(glm::vec3(ndc.x * 540.0f / 960.0f, ndc.y, 1))};
  }
  glm::vec3 WorldToScreenPoint(const glm::vec3& w) const override {
    glm::vec2 ndc(w.x / w.z / (540.0f / 960.0f), w.y / w.z);
    return {(ndc + 1.0f) * 0.5f * glm::vec2(540, 960), w.z};
  }
};

TEST_F(PointerRouting, WorldSpaceCanvasesTakePartBelowScreenSpaceOnes) {
  GameObject* cam = GameObject::Create("Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<TestCamera>();
  GameObject* world = CreateUIObject("World");
  world->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
  auto* wrt = RectTransform::Of(*world);
  wrt->SetSizeDelta({4, 4});
  world->transform().SetPosition({0, 0, 10});
  AddButton("world", {0, 0}, {4, 4}, &world->transform());
  Tap({270, 480});  // straight ahead of the camera
  Tap({10, 10});    // misses the 4 m board
  AddButton("screen", {0, 0}, {200, 200});
  Tap({270, 480});
  EXPECT_EQ(clicks, (std::vector<std::string>{"world", "screen"}));
}

// What a look finds under the pointer follows every change made between two looks, and
// undoing the change brings the first answer back.
TEST_F(PointerRouting, EachLookSeesTheUiAsItIsNow) {
  struct Case {
    const char* change;
    std::function<void(GameObject& above)> apply, undo;
    const char* hit;  // after apply; "" for nothing
  };
  auto image = [](GameObject& go) { return go.GetComponent<Image>(); };
  auto destroy = [this](Component* c) {
    Object::Destroy(c);
    Step();
  };
  GameObject* masked = CreateUIObject("masked", &root->transform());
  masked->AddComponent<RectMask>();
  RectTransform::Of(*masked)->SetSizeDelta({50, 50});
  RectTransform::Of(*masked)->SetAnchoredPosition({400, 400});  // away from the point
  const std::vector<Case> cases = {
      {"a group that lets pointers through is added",
       [](GameObject& go) { go.AddComponent<CanvasGroup>()->blocksRaycasts = false; },
       [&](GameObject& go) { destroy(go.GetComponent<CanvasGroup>()); }, "below"},
      {"a group on the canvas lets pointers through",
       [this](GameObject&) { root->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
       [&](GameObject&) { destroy(root->GetComponent<CanvasGroup>()); }, ""},
      {"the object is deactivated", [](GameObject& go) { go.SetActive(false); },
       [](GameObject& go) { go.SetActive(true); }, "below"},
      {"its image stops taking pointers", [&](GameObject& go) { image(go)->raycastTarget = false; },
       [&](GameObject& go) { image(go)->raycastTarget = true; }, "below"},
      {"its image is disabled", [&](GameObject& go) { image(go)->SetEnabled(false); },
       [&](GameObject& go) { image(go)->SetEnabled(true); }, "below"},
      {"its image is removed", [&](GameObject& go) { destroy(image(go)); },
       [](GameObject& go) { go.AddComponent<Image>(); }, "below"},
      {"it moves under a mask that leaves the point out",
       [masked](GameObject& go) { go.transform().SetParent(&masked->transform()); },
       [this](GameObject& go) { go.transform().SetParent(&root->transform()); }, "below"},
      {"it goes below its sibling", [](GameObject& go) { go.transform().SetAsFirstSibling(); },
       [](GameObject& go) { go.transform().SetAsLastSibling(); }, "below"},
  };
  AddButton("below", {0, 0}, {400, 400});
  GameObject& above = AddButton("above", {0, 0}, {200, 200})->gameObject();
  Step();
  auto hit = [] {
    Graphic* g = PointerRouter::Get().Raycast({270, 480});
    return g ? g->gameObject().name() : std::string();
  };
  ASSERT_EQ(hit(), "above");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    c.apply(above);
    EXPECT_EQ(hit(), c.hit);
    c.undo(above);
    EXPECT_EQ(hit(), "above");
  }
}

}  // namespace
