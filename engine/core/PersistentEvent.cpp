/*
 * Keeps the process-wide table of component methods callable by name and runs authored calls
 * through it. Registration files an invoker under type, method and argument signature. Reading a
 * call from JSON checks only that the type has the method; the signature is matched when the event
 * fires. Methods must therefore be registered before the scenes that name them are read.
 */
#include "engine/core/PersistentEvent.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Entry {
  std::type_index signature;
  MethodRegistry::Invoker invoker;
};

// A local static is built on first use, so methods can be registered from static initialisers in
// other files whatever their order.
std::map<std::string, std::vector<Entry>>& Methods() {
  static std::map<std::string, std::vector<Entry>> methods;
  return methods;
}

std::string Key(const std::string& type, const std::string& method) { return type + "." + method; }

}  // namespace

void MethodRegistry::Add(const char* type, const char* method, std::type_index signature, Invoker invoker) {
  std::vector<Entry>& entries = Methods()[Key(type, method)];
  for (Entry& e : entries) {
    if (e.signature == signature) {
      e.invoker = std::move(invoker);
      return;
    }
  }
  entries.push_back({signature, std::move(invoker)});
}

// The pointer refers into the table's vector: adding another signature of the same method may move
// the entries and leave it dangling.
const MethodRegistry::Invoker* MethodRegistry::Find(const std::string& type, const std::string& method,
                                                    std::type_index signature) {
  auto it = Methods().find(Key(type, method));
  if (it == Methods().end()) return nullptr;
  for (const Entry& e : it->second)
    if (e.signature == signature) return &e.invoker;
  return nullptr;
}

bool MethodRegistry::Has(const std::string& type, const std::string& method) {
  return Methods().count(Key(type, method)) > 0;
}

void InvokePersistentCall(const PersistentCall& call, std::type_index signature, const void* arguments) {
  Component* target = call.target.get();
  if (!target) return;  // destroyed since the scene was authored
  const std::string type = target->TypeName();
  if (const auto* invoker = MethodRegistry::Find(type, call.method, signature)) {
    (*invoker)(*target, arguments);
    return;
  }
  // No exact match, so try the method as one taking nothing. typeid ignores the const of none, so
  // this equals the signature Register stores for an empty argument list. An event carrying an int
  // thus calls Foo(int) if that is registered, else Foo().
  static const std::tuple<> none;
  if (const auto* invoker = MethodRegistry::Find(type, call.method, typeid(none))) {
    (*invoker)(*target, &none);
    return;
  }
  Log::Error("Callback " + type + "." + call.method + " does not take these arguments", target);
}

bool FieldIO<PersistentCall>::Read(const Json& j, PersistentCall& v, ReadContext& c) {
  if (!j.is_object() || !j.contains("target") || !j.contains("method") || !j["method"].is_string())
    return c.Fail("expected {\"target\": {\"ref\": ..., \"component\": ...}, \"method\": name}"), false;
  const Json& target = j["target"];
  if (!target.is_object() || !target.contains("component") || !target["component"].is_string())
    return c.Fail("a callback's target must name its component"), false;
  const std::string type = target["component"].get<std::string>();
  v.method = j["method"].get<std::string>();
  if (!MethodRegistry::Has(type, v.method)) return c.Fail(type + " has no callable method \"" + v.method + "\""), false;
  // Pushed so that an error in the reference is reported under this field's "target".
  c.fieldStack.emplace_back("target");
  bool ok = FieldIO<Ref<Component>>::Read(target, v.target, c);
  c.fieldStack.pop_back();
  return ok;
}

void FieldIO<PersistentCall>::Write(const PersistentCall& v, Json& out, WriteContext& c) {
  Json target;
  FieldIO<Ref<Component>>::Write(v.target, target, c);
  out = Json{{"target", std::move(target)}, {"method", v.method}};
}

}  // namespace engine
