#pragma once
// PointerEventTrigger: lists of handlers per pointer event kind, for scenes and code that
// want pointer events on an object without a component of their own.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class PointerEventTrigger : public Behaviour, public PointerHandler {
  ENGINE_COMPONENT(PointerEventTrigger)

 public:
  struct Entry {
    PointerEventKind eventID = PointerEventKind::PointerClick;
    Event<PointerEventData&> callback;
  };
  std::vector<Entry> triggers;

  bool HandlesPointer(PointerEventKind kind) const override;
  // Every entry of the kind runs, in order.
  void OnPointerEvent(PointerEventKind kind, PointerEventData& data) override;
};

}  // namespace engine
