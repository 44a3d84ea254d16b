#pragma once
// Registry: the members of one kind a subsystem runs or looks through (animators, cameras,
// agents...), each at most once, added when enabled and removed when disabled.
//
// Plain, members keep the order they were added in and Remove is linear. Given an index
// member (`int T::*`, -1 while out of every registry), Add and Remove are O(1) and Remove
// moves the last member into the gap: for many short-lived members whose order does not
// matter (particle systems, mesh renderers of pooled objects).
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <class T, auto Index = nullptr>
class Registry {
  static constexpr bool kIndexed = Index != nullptr;

 public:
  // False when item was in already.
  bool Add(T& item) {
    if (Contains(item)) return false;
    if constexpr (kIndexed) item.*Index = static_cast<int>(items_.size());
    items_.push_back(&item);
    return true;
  }
  // False when item was not in.
  bool Remove(T& item) {
    if constexpr (kIndexed) {
      if (!Contains(item)) return false;
      auto gap = static_cast<size_t>(item.*Index);
      items_[gap] = items_.back();
      items_[gap]->*Index = static_cast<int>(gap);
      items_.pop_back();
      item.*Index = -1;
      return true;
    } else {
      return std::erase(items_, &item) > 0;
    }
  }
  bool Contains(const T& item) const {
    if constexpr (kIndexed) {
      const int i = item.*Index;
      return i >= 0 && static_cast<size_t>(i) < items_.size() && items_[static_cast<size_t>(i)] == &item;
    } else {
      return std::find(items_.begin(), items_.end(), &item) != items_.end();
    }
  }

  const std::vector<T*>& items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  T* operator[](size_t i) const { return items_[i]; }

 private:
  std::vector<T*> items_;
};

}  // namespace engine
