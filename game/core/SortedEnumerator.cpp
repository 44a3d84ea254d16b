/*
 * Keeps one routine per priority in an ordered map, so a plain walk gives the running order.
 */
#include "game/core/SortedEnumerator.h"

namespace game {

void SortedEnumerator::AddListener(engine::Routine action, int order) {
  if (!actions_) actions_.emplace();
  while (actions_->count(order)) ++order;
  // With 5 and 6 taken, another 5 lands on 7.
  actions_->emplace(order, std::move(action));
}

std::vector<engine::Routine> SortedEnumerator::GetInvocationList() {
  std::vector<engine::Routine> list;
  if (!actions_) return list;
  // Moves the routines out but leaves their keys, so IsNull stays false until SetNull.
  for (auto& [order, routine] : *actions_) list.push_back(std::move(routine));
  return list;
}

std::vector<int> SortedEnumerator::Keys() const {
  std::vector<int> keys;
  if (actions_)
    for (auto& [order, routine] : *actions_) keys.push_back(order);
  return keys;
}

}  // namespace game
