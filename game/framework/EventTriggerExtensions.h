#pragma once
// EventTriggerExtensions: listeners on a pointer event trigger's entry of one kind. An
// action is named by the id AddListener returns.
#include <functional>

#include "engine/ui/PointerEventTrigger.h"

namespace game {

class EventTriggerExtensions {
 public:
  using Action = std::function<void(engine::PointerEventData&)>;

  // Adds to the first entry of the kind, or to a new entry appended for it.
  static int AddListener(engine::PointerEventTrigger& trigger, engine::PointerEventKind triggerType, Action action);
  // From the first entry of the kind, if any.
  static void RemoveListener(engine::PointerEventTrigger& trigger, engine::PointerEventKind triggerType, int action);
  static void RemoveAllListeners(engine::PointerEventTrigger& trigger, engine::PointerEventKind triggerType);

 private:
  static engine::PointerEventTrigger::Entry* FirstEntry(engine::PointerEventTrigger& trigger,
                                                        engine::PointerEventKind triggerType);
};

}  // namespace game
