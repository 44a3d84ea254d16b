#pragma once
// SortedEnumerator: the screens that follow a won level, kept in the order they must play
// (lower priority first). Nothing is allocated until a screen signs up, so a level without
// any has an empty queue and skips straight to its plain success panel.
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Routine.h"

namespace game {

class SortedEnumerator {
 public:
  // A taken priority moves the routine to the next free one, so equal priorities keep
  // their registration order.
  void AddListener(engine::Routine action, int order);
  // Hands the routines over in ascending priority; each routine runs once. Only while the
  // map exists.
  std::vector<engine::Routine> GetInvocationList();
  bool IsNull() const { return !actions_.has_value(); }
  void SetNull() { actions_.reset(); }
  // The priorities taken, ascending (empty without a map).
  std::vector<int> Keys() const;

 private:
  std::optional<std::map<int, engine::Routine>> actions_;
};

}  // namespace game
