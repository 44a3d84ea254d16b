#pragma once
// PersistentEvent<Args...>: callbacks authored in a scene - a list of (component, method
// name) pairs, called in list order. Component methods become callable by name once,
// registered with their type in the module's list:
//
//   MethodRegistry::Register<HapticHandler>("OnCollectableTriggered", &HapticHandler::OnCollectableTriggered);
//
// A call whose method takes the event's arguments gets them; a method taking nothing is
// called without them. Authored as
//   [ {"target": {"ref": "player", "component": "HapticHandler"}, "method": "OnCollectableTriggered"} ]
// The component type and method are checked when the file is read.
#include <functional>
#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class MethodRegistry {
 public:
  // Receives the component and a pointer to a std::tuple of the arguments.
  using Invoker = std::function<void(Component&, const void* arguments)>;

  // Registering the same method and signature again replaces the first.
  template <class T, class... A>
  static void Register(const char* method, void (T::*fn)(A...)) {
    using Tuple = std::tuple<std::decay_t<A>...>;
    Add(T::kTypeName, method, typeid(Tuple), [fn](Component& c, const void* arguments) {
      std::apply([&](const auto&... a) { (static_cast<T&>(c).*fn)(a...); }, *static_cast<const Tuple*>(arguments));
    });
  }
  // Null when the type has no such method taking exactly these arguments.
  static const Invoker* Find(const std::string& type, const std::string& method, std::type_index signature);
  // Whether the type has the method under any signature.
  static bool Has(const std::string& type, const std::string& method);

 private:
  static void Add(const char* type, const char* method, std::type_index signature, Invoker invoker);
};

struct PersistentCall {
  Ref<Component> target;
  std::string method;
};

// Calls one authored call; logs an error when the target has no matching method.
void InvokePersistentCall(const PersistentCall& call, std::type_index signature, const void* arguments);

template <class... Args>
class PersistentEvent {
 public:
  std::vector<PersistentCall> calls;

  bool empty() const { return calls.empty(); }
  void Invoke(const Args&... args) const {
    std::tuple<std::decay_t<Args>...> arguments(args...);
    // A call may destroy objects or touch the list; walk a copy.
    std::vector<PersistentCall> snapshot = calls;
    for (const PersistentCall& call : snapshot)
      InvokePersistentCall(call, typeid(arguments), &arguments);
  }
};

template <>
struct FieldIO<PersistentCall> {
  static bool Read(const Json& j, PersistentCall& v, ReadContext& c);
  static void Write(const PersistentCall& v, Json& out, WriteContext& c);
};

template <class... Args>
struct FieldIO<PersistentEvent<Args...>> {
  static bool Read(const Json& j, PersistentEvent<Args...>& v, ReadContext& c) {
    return FieldIO<std::vector<PersistentCall>>::Read(j, v.calls, c);
  }
  static void Write(const PersistentEvent<Args...>& v, Json& out, WriteContext& c) {
    FieldIO<std::vector<PersistentCall>>::Write(v.calls, out, c);
  }
};

}  // namespace engine
