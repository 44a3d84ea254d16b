#pragma once
// Pointer events as the UI router delivers them, and the interface of components that
// take them. An event goes to the first object, from the graphic under the pointer up
// through its parents, that has an active and enabled handler of its kind; every such
// handler on that object receives it. Enter and exit go to every object along the way.
#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace engine {

class GameObject;

enum class PointerEventKind { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

struct PointerEventData {
  int pointerId = 0;              // finger index; 0 is the primary pointer
  glm::vec2 position{0};          // screen pixels
  glm::vec2 delta{0};             // screen pixels since the last event of this pointer
  glm::vec2 pressPosition{0};
  GameObject* underPointer = nullptr;  // the graphic under the pointer
  GameObject* pressTarget = nullptr;   // the object that took the press
  bool dragging = false;
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool HandlesPointer(PointerEventKind kind) const = 0;
  virtual void OnPointerEvent(PointerEventKind kind, PointerEventData& data) = 0;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::PointerEventKind, "PointerEnter", "PointerExit", "PointerDown", "PointerUp",
                  "PointerClick", "BeginDrag", "Drag", "EndDrag");
