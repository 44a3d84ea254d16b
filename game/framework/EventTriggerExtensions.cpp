/*
 * Adds and removes pointer callbacks by event kind. Each operation goes through FirstEntry, so an
 * id from AddListener is looked up in the entry that issued it, as long as the order of entries is
 * unchanged. Further entries of the same kind are left alone.
 */
#include "game/framework/EventTriggerExtensions.h"

namespace game {

engine::PointerEventTrigger::Entry* EventTriggerExtensions::FirstEntry(engine::PointerEventTrigger& trigger,
                                                                       engine::PointerEventKind triggerType) {
  // Iterates by reference because the address of the entry is returned; it may dangle once
  // `triggers` grows or shrinks.
  for (auto& entry : trigger.triggers)
    if (entry.eventID == triggerType) return &entry;
  return nullptr;
}

int EventTriggerExtensions::AddListener(engine::PointerEventTrigger& trigger, engine::PointerEventKind triggerType,
                                        Action action) {
  engine::PointerEventTrigger::Entry* entry = FirstEntry(trigger, triggerType);
  if (!entry) {
    trigger.triggers.push_back({});
    // Taken after the push, since growing may move the entries.
    entry = &trigger.triggers.back();
    entry->eventID = triggerType;
  }
  return entry->callback.Add(std::move(action));
}

void EventTriggerExtensions::RemoveListener(engine::PointerEventTrigger& trigger, engine::PointerEventKind triggerType,
                                            int action) {
  if (engine::PointerEventTrigger::Entry* entry = FirstEntry(trigger, triggerType)) entry->callback.Remove(action);
}

void EventTriggerExtensions::RemoveAllListeners(engine::PointerEventTrigger& trigger,
                                                engine::PointerEventKind triggerType) {
  // Only the callbacks go; the empty entry stays and a later AddListener of this kind reuses it.
  if (engine::PointerEventTrigger::Entry* entry = FirstEntry(trigger, triggerType)) entry->callback.Clear();
}

}  // namespace game
