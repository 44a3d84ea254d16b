#include "engine/core/TypeRegistry.h"

#include <cstdio>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {
std::map<std::string, TypeRegistry::ComponentFactory>& Components() {
  static std::map<std::string, TypeRegistry::ComponentFactory> map;
  return map;
}
std::map<std::string, TypeRegistry::AssetFactory>& Assets() {
  static std::map<std::string, TypeRegistry::AssetFactory> map;
  return map;
}
}  // namespace

bool TypeRegistry::RegisterComponent(const char* name, ComponentFactory factory) {
  // Runs during static initialisation, before any log sink exists.
  if (!Components().emplace(name, std::move(factory)).second)
    std::fprintf(stderr, "[error] component type %s registered twice\n", name);
  return true;
}

bool TypeRegistry::RegisterAsset(const char* name, AssetFactory factory) {
  if (!Assets().emplace(name, std::move(factory)).second)
    std::fprintf(stderr, "[error] asset type %s registered twice\n", name);
  return true;
}

std::unique_ptr<Component> TypeRegistry::CreateComponent(const std::string& name) {
  auto it = Components().find(name);
  return it == Components().end() ? nullptr : it->second();
}

std::unique_ptr<DataAsset> TypeRegistry::CreateAsset(const std::string& name) {
  auto it = Assets().find(name);
  return it == Assets().end() ? nullptr : it->second();
}

std::vector<std::string> TypeRegistry::componentNames() {
  std::vector<std::string> names;
  for (auto& [name, f] : Components()) names.push_back(name);
  return names;
}

}  // namespace engine
