#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/core/ComponentCast.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/CameraProjection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

bool Hits(const Canvas& canvas, const RectTransform& rt, glm::vec2 screen) {
  glm::vec2 local;
  return canvas.ScreenPointToLocalPointInRectangle(rt, screen, local) && rt.rect().Contains(local);
}

// Depth first, later objects overwrite: the last hit is the topmost.
// skipHotspots: graphics that yield to controls are looked through.
void RaycastTree(const Canvas& canvas, GameObject& go, glm::vec2 screen, bool blocks, bool skipHotspots,
                 Graphic*& top) {
  if (!go.activeInHierarchy()) return;
  RectTransform* rt = RectTransform::Of(go);
  // An object's graphics share its rect: of those that take pointers, the last one is on
  // top. One pass over the components, past the transform (the first), which is none of
  // these; a component is at most one of them.
  Graphic* target = nullptr;
  const std::vector<std::unique_ptr<Component>>& components = go.components();
  for (size_t i = 1; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (auto* g = ComponentCast<Graphic>(c)) {
      if (g->raycastTarget && g->enabled() && !(skipHotspots && g->yieldsToControls)) target = g;
    } else if (auto* group = ComponentCast<CanvasGroup>(c)) {
      if (group->enabled()) blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
    } else if (auto* mask = ComponentCast<RectMask>(c)) {
      if (mask->enabled() && rt && !Hits(canvas, *rt, screen)) return;  // clipped away
    }
  }
  if (target && blocks && rt && Hits(canvas, *rt, screen)) top = target;
  for (Transform* child : go.transform().children())
    RaycastTree(canvas, child->gameObject(), screen, blocks, skipHotspots, top);
}

bool Handles(GameObject& go, PointerEventKind kind) {
  for (auto& c : go.components()) {
    auto* b = ComponentCast<Behaviour>(c.get());
    auto* h = ComponentCast<PointerHandler>(c.get());
    if (b && h && b->isActiveAndEnabled() && h->HandlesPointer(kind)) return true;
  }
  return false;
}

}  // namespace

PointerRouter& PointerRouter::Get() { return Engine::Current().GetSubsystem<PointerRouter>(); }

const std::vector<Ref<Canvas>>& PointerRouter::RootCanvases() const {
  if (!canvasesChanged_) return rootCanvases_;
  canvasesChanged_ = false;
  rootCanvases_.clear();
  // Every canvas on show in walk order, straight into kept storage (canvases come and go
  // during play): the accept test takes the roots and declines them all.
  FindObjectOfType<Canvas>([this](Canvas& c) {
    // Nested canvases belong to the tree of their root canvas.
    Transform* p = c.transform().parent();
    if (c.enabled() && !(p && p->gameObject().GetComponentInParent<Canvas>())) rootCanvases_.emplace_back(&c);
    return false;
  });
  return rootCanvases_;
}

Graphic* PointerRouter::Raycast(glm::vec2 screen) const {
  Graphic* top = RaycastCanvases(screen, false);
  if (!top || !top->yieldsToControls) return top;
  Graphic* beneath = RaycastCanvases(screen, true);
  return beneath && FindHandler(PointerEventKind::PointerClick, &beneath->gameObject()) ? beneath : top;
}

Graphic* PointerRouter::RaycastCanvases(glm::vec2 screen, bool skipHotspots) const {
  // Nothing changes the scene during the look: the main camera is found once.
  MainCameraScope camera;
  std::vector<CanvasOrder>& order = canvasOrder_;
  order.clear();
  const std::vector<Ref<Canvas>>& canvases = RootCanvases();
  for (size_t i = 0; i < canvases.size(); ++i) {
    Canvas* c = canvases[i].get();
    if (!c) continue;
    CanvasOrder o{c, !c->screenSpace(), c->sortingOrder, i, 0};
    if (o.world) {
      glm::vec3 world;
      RectTransform* rt = c->rectTransform();
      const CameraProjection* cam = c->camera();
      if (!rt || !cam || !c->ScreenPointToWorldPointInRectangle(*rt, screen, world)) continue;
      o.distance = glm::length(world - cam->RayThrough(screen).origin);
    }
    order.push_back(o);
  }
  // Stable, in place: a few canvases, and no scratch buffer a frame.
  for (size_t i = 1; i < order.size(); ++i)
    for (size_t j = i; j > 0 && order[j].Before(order[j - 1]); --j) std::swap(order[j], order[j - 1]);
  for (const CanvasOrder& o : order) {
    Graphic* top = nullptr;
    RaycastTree(*o.canvas, o.canvas->gameObject(), screen, true, skipHotspots, top);
    if (top) return top;
  }
  return nullptr;
}

GameObject* PointerRouter::FindHandler(PointerEventKind kind, GameObject* start) {
  for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
    if (Handles(t->gameObject(), kind)) return &t->gameObject();
  return nullptr;
}

void PointerRouter::SendTo(PointerEventKind kind, GameObject* go, PointerEventData& data) {
  if (!go) return;
  // Into kept storage, moved out for the loop: a handler that sends events has its own.
  std::vector<Ref<Component>> handlers = std::move(handlersCopy_);
  handlers.clear();
  for (auto& c : go->components())
    if (ComponentCast<PointerHandler>(c.get())) handlers.emplace_back(c.get());
  for (auto& ref : handlers) {
    Component* c = ref.get();
    auto* b = ComponentCast<Behaviour>(c);
    auto* h = ComponentCast<PointerHandler>(c);
    if (b && h && b->isActiveAndEnabled() && h->HandlesPointer(kind)) h->OnPointerEvent(kind, data);
  }
  handlersCopy_ = std::move(handlers);
}

GameObject* PointerRouter::Execute(PointerEventKind kind, GameObject* start, PointerEventData& data) {
  GameObject* go = FindHandler(kind, start);
  if (go) Get().SendTo(kind, go, data);
  return go;
}

PointerRouter::PointerState& PointerRouter::State(int id) {
  for (PointerState& s : pointers_)
    if (s.id == id) return s;
  pointers_.push_back({});
  pointers_.back().id = id;
  return pointers_.back();
}

void PointerRouter::UpdateHover(PointerState& s, GameObject* hit, PointerEventData& data) {
  // The lists the events go out from are the router's own kept storage: handlers may add
  // pointer states and so move s.
  std::vector<Ref<GameObject>>& now = hoverNow_;
  std::vector<Ref<GameObject>>& before = hoverBefore_;
  now.clear();
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) now.emplace_back(&t->gameObject());
  auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* go) {
    return std::any_of(list.begin(), list.end(), [go](const Ref<GameObject>& r) { return r.get() == go; });
  };
  before.swap(s.hovered);
  s.hovered.assign(now.begin(), now.end());
  for (auto& r : before)
    if (r && !contains(now, r.get())) SendTo(PointerEventKind::PointerExit, r.get(), data);
  for (auto it = now.rbegin(); it != now.rend(); ++it)
    if (*it && !contains(before, it->get())) SendTo(PointerEventKind::PointerEnter, it->get(), data);
}

void PointerRouter::Run(FramePhase) {
  // Canvases place themselves when enabled; here they follow a resized screen, and every
  // root on show is placed again each frame (its settings may change after it woke), here
  // rather than where it is drawn: a frame that is drawn moves nothing.
  const glm::ivec2 screen = Input::ScreenSize();
  if (screen != lastScreen_) {
    for (Canvas* c : FindObjectsOfType<Canvas>()) c->Refresh(screen);
    lastScreen_ = screen;
  }
  for (const Ref<Canvas>& root : RootCanvases())
    if (Canvas* c = root.get()) c->Refresh(screen);
  if (Input::Fingers().empty() && pointers_.empty()) return;

  // Copied: handlers may inject input or change the UI. Into kept storage, moved out for
  // the loop so that a nested call has its own.
  std::vector<Finger> fingers = std::move(fingersCopy_);
  fingers.assign(Input::Fingers().begin(), Input::Fingers().end());
  for (const Finger& f : fingers) {
    PointerState& st = State(f.index);
    PointerEventData data;
    data.pointerId = f.index;
    if (f.wentDown) {
      data.position = data.pressPosition = f.startPosition;
      GameObject* hit = nullptr;
      if (Graphic* g = Raycast(f.startPosition)) hit = &g->gameObject();
      data.underPointer = hit;
      UpdateHover(st, hit, data);
      st.pressPosition = st.lastPosition = f.startPosition;
      GameObject* press = Execute(PointerEventKind::PointerDown, hit, data);
      if (!press) press = FindHandler(PointerEventKind::PointerClick, hit);
      st.press = press;
      st.drag = FindHandler(PointerEventKind::Drag, hit);
      st.dragging = false;
      st.eligibleForClick = true;
    }
    data.position = f.position;
    data.pressPosition = st.pressPosition;
    data.delta = f.position - st.lastPosition;
    data.pressTarget = st.press.get();
    if (data.delta != glm::vec2(0)) {
      GameObject* hit = nullptr;
      if (Graphic* g = Raycast(f.position)) hit = &g->gameObject();
      data.underPointer = hit;
      UpdateHover(st, hit, data);
      if (st.drag && !st.dragging && glm::length(f.position - st.pressPosition) >= dragThreshold) {
        st.dragging = true;
        data.dragging = true;
        SendTo(PointerEventKind::BeginDrag, st.drag.get(), data);
        if (st.press && st.press.get() != st.drag.get()) {
          SendTo(PointerEventKind::PointerUp, st.press.get(), data);
          st.press.Reset();
          st.eligibleForClick = false;
        }
      }
      if (st.dragging) {
        data.dragging = true;
        SendTo(PointerEventKind::Drag, st.drag.get(), data);
      }
    }
    st.lastPosition = f.position;
    if (f.wentUp) {
      GameObject* hit = nullptr;
      if (Graphic* g = Raycast(f.position)) hit = &g->gameObject();
      data.underPointer = hit;
      if (GameObject* press = st.press.get()) {
        SendTo(PointerEventKind::PointerUp, press, data);
        if (st.eligibleForClick && FindHandler(PointerEventKind::PointerClick, hit) == press)
          SendTo(PointerEventKind::PointerClick, press, data);
      }
      if (st.dragging) SendTo(PointerEventKind::EndDrag, st.drag.get(), data);
      UpdateHover(st, nullptr, data);
      const int id = st.id;
      std::erase_if(pointers_, [id](const PointerState& p) { return p.id == id; });
    }
  }
  fingersCopy_ = std::move(fingers);
}

}  // namespace engine
