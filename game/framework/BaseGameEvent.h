#pragma once
// Game events: a shared data asset that a raiser calls Raise on, and listener components
// (holding the same asset) that react. Neither side knows the other.
#include <algorithm>
#include <vector>

#include "engine/core/Resources.h"

namespace game {

// The payload of events that carry nothing.
struct Void {};

template <class T>
class IGameEventListener {
 public:
  virtual ~IGameEventListener() = default;
  virtual void OnEventRaised(const T& item) = 0;
};

template <class T>
class BaseGameEvent : public engine::DataAsset {
 public:
  // Last registered first, so a listener may unregister itself while the event is raised
  // without another one being skipped. Listeners registered meanwhile wait for the next raise.
  void Raise(const T& item) {
    const size_t count = _eventListeners.size();
    for (size_t i = count; i-- > 0;) {
      // Earlier listeners removed by a response shrink the list under us.
      if (i >= _eventListeners.size()) continue;
      _eventListeners[i]->OnEventRaised(item);
    }
  }
  void RegisterListener(IGameEventListener<T>* listener) {
    if (std::find(_eventListeners.begin(), _eventListeners.end(), listener) == _eventListeners.end())
      _eventListeners.push_back(listener);
  }
  void UnregisterListener(IGameEventListener<T>* listener) {
    auto it = std::find(_eventListeners.begin(), _eventListeners.end(), listener);
    if (it != _eventListeners.end()) _eventListeners.erase(it);
  }
  size_t ListenerCount() const { return _eventListeners.size(); }

 private:
  // Run-time only: the listeners enabled now, each once, in registration order.
  std::vector<IGameEventListener<T>*> _eventListeners;
};

}  // namespace game
