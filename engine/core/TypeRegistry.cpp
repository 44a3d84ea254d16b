/*
 * Keeps two tables of factories by name, one for components and one for data assets, and builds
 * objects from them on request. The header's register templates supply a type's identity and
 * factory, and both tables take entries under the same rule for duplicates.
 */
#include "engine/core/TypeRegistry.h"

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

template <class Factory>
struct Entry {
  std::type_index type;
  Factory factory;
};

template <class Factory>
void Add(std::map<std::string, Entry<Factory>>& map, const char* kind, const char* name, std::type_index type,
         Factory factory) {
  // emplace leaves an existing entry alone, so the first factory under a name stays in force. The
  // stored type then tells a repeat of the same registration, which passes silently, from a
  // different type.
  auto [it, added] = map.emplace(name, Entry<Factory>{type, std::move(factory)});
  if (!added && it->second.type != type) Log::Error(std::string(kind) + " type " + name + " registered twice");
}

// A function-local static is built on first use, so the table exists whenever registration begins.
std::map<std::string, Entry<TypeRegistry::ComponentFactory>>& Components() {
  static std::map<std::string, Entry<TypeRegistry::ComponentFactory>> map;
  return map;
}
std::map<std::string, Entry<TypeRegistry::AssetFactory>>& Assets() {
  static std::map<std::string, Entry<TypeRegistry::AssetFactory>> map;
  return map;
}

}  // namespace

void TypeRegistry::AddComponent(const char* name, std::type_index type, ComponentFactory factory) {
  Add(Components(), "component", name, type, std::move(factory));
}

void TypeRegistry::AddAsset(const char* name, std::type_index type, AssetFactory factory) {
  Add(Assets(), "asset", name, type, std::move(factory));
}

std::unique_ptr<Component> TypeRegistry::CreateComponent(const std::string& name) {
  auto it = Components().find(name);
  return it == Components().end() ? nullptr : it->second.factory();
}

std::unique_ptr<DataAsset> TypeRegistry::CreateAsset(const std::string& name) {
  auto it = Assets().find(name);
  return it == Assets().end() ? nullptr : it->second.factory();
}

// Names come out in the map's sorted order, not in order of registration.
std::vector<std::string> TypeRegistry::componentNames() {
  std::vector<std::string> names;
  for (auto& [name, entry] : Components()) names.push_back(name);
  return names;
}

}  // namespace engine
