/*
 * Reports whether a kind of pointer event has an entry, and runs the callbacks of the matching
 * entries when one arrives.
 */
#include "engine/ui/PointerEventTrigger.h"


namespace engine {

bool PointerEventTrigger::HandlesPointer(PointerEventKind kind) const {
  for (const Entry& e : triggers)
    if (e.eventID == kind) return true;
  return false;
}

void PointerEventTrigger::OnPointerEvent(PointerEventKind kind, PointerEventData& data) {
  for (size_t i = 0; i < triggers.size(); ++i)
    if (triggers[i].eventID == kind) triggers[i].callback.Invoke(data);
}

}  // namespace engine
