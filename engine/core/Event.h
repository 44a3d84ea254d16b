#pragma once
// A multicast list of handlers. Invoking an empty one does nothing; handlers added or
// removed while it runs take effect from the next Invoke.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    handlers_.push_back({nextId_, std::move(handler)});
    return nextId_++;
  }
  void Remove(int id) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
      if (it->first == id) {
        handlers_.erase(it);
        return;
      }
    }
  }
  void Clear() { handlers_.clear(); }
  bool empty() const { return handlers_.empty(); }
  size_t size() const { return handlers_.size(); }

  void Invoke(Args... args) const {
    // Handlers run from a copy (they may change the list or destroy its owner). The copy's
    // storage is kept for the next call, so an event raised every frame does not allocate;
    // never freed, so that an event raised while the program ends still finds it.
    static thread_local auto* spare = new std::vector<std::vector<Entry>>();
    std::vector<Entry> snapshot;
    if (!spare->empty()) {
      snapshot = std::move(spare->back());
      spare->pop_back();
    }
    snapshot.assign(handlers_.begin(), handlers_.end());
    for (auto& h : snapshot) h.second(args...);
    snapshot.clear();
    spare->push_back(std::move(snapshot));
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  using Entry = std::pair<int, Handler>;
  std::vector<Entry> handlers_;
  int nextId_ = 1;
};

}  // namespace engine
