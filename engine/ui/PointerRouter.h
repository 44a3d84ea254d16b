#pragma once
// PointerRouter: sends the pointers' events to the UI, once per frame, after input.
//
// The graphic hit is the topmost active, enabled raycast target under the pointer whose
// canvas groups block raycasts and whose masks contain the point. Screen-space canvases lie
// above world-space ones; among screen-space canvases the higher sortingOrder wins, then
// the later one in the scene; inside a canvas the later object in hierarchy order is on
// top. World-space canvases are tried nearest first along the camera's ray.
//
// A hit on a graphic that yields to controls (an unseen hotspot) goes to a control beneath
// it, an object that takes clicks, when there is one.
//
// A press that starts a drag on another object than the one pressed loses its click.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Canvas;
class Graphic;

class PointerRouter : public Subsystem {
 public:
  // A canvas was enabled or disabled: the canvases on show are looked for again.
  void CanvasesChanged() { canvasesChanged_ = true; }
  static PointerRouter& Get();

  float dragThreshold = 10;  // screen pixels a press must move before it drags

  // The topmost graphic under a screen point, or null.
  Graphic* Raycast(glm::vec2 screen) const;
  // Whether a pointer is over any raycast target of the UI.
  bool IsPointerOverUI(glm::vec2 screen) const { return Raycast(screen) != nullptr; }

  // Routes this frame's fingers, right after Input has polled them.
  static constexpr std::array kPhases{FramePhase::PointerEvents};
  void Run(FramePhase) override;

  // The first object from start up through the parents that handles kind, or null.
  static GameObject* FindHandler(PointerEventKind kind, GameObject* start);
  // Sends kind to the first handling object from start up; returns that object.
  static GameObject* Execute(PointerEventKind kind, GameObject* start, PointerEventData& data);

 private:
  struct PointerState {
    int id = 0;
    Ref<GameObject> press, drag;
    std::vector<Ref<GameObject>> hovered;  // the hit object and its parents
    glm::vec2 pressPosition{0}, lastPosition{0};
    bool dragging = false;
    bool eligibleForClick = false;
  };
  Graphic* RaycastCanvases(glm::vec2 screen, bool skipHotspots) const;
  // Where a canvas stands in a look: screen space first, the top sorting order first, then
  // the later in the scene; world space nearest first.
  struct CanvasOrder {
    Canvas* canvas;
    bool world;
    int sortingOrder;
    size_t index;    // in scene order
    float distance;  // m from the camera, world space only
    bool Before(const CanvasOrder& o) const {
      if (world != o.world) return !world;
      if (world) return distance < o.distance;
      return sortingOrder != o.sortingOrder ? sortingOrder > o.sortingOrder : index > o.index;
    }
  };
  PointerState& State(int id);
  void UpdateHover(PointerState& s, GameObject* hit, PointerEventData& data);
  void SendTo(PointerEventKind kind, GameObject* go, PointerEventData& data);

  // The enabled root canvases in scene order (the order FindObjectsOfType gives), looked up
  // again when a canvas has been enabled or disabled since.
  const std::vector<Ref<Canvas>>& RootCanvases() const;

  std::vector<PointerState> pointers_;
  std::vector<Finger> fingersCopy_;  // storage for each frame's copy of the fingers
  glm::ivec2 lastScreen_{0};
  // The root canvases on show, in walk order, found again after a canvas was enabled or
  // disabled.
  mutable std::vector<Ref<Canvas>> rootCanvases_;
  mutable bool canvasesChanged_ = true;
  // Kept storage of the look-ups and events of every frame.
  mutable std::vector<CanvasOrder> canvasOrder_;
  std::vector<Ref<GameObject>> hoverNow_, hoverBefore_;
  std::vector<Ref<Component>> handlersCopy_;
};

}  // namespace engine
