#pragma once
// Component and data-asset types by name, for scenes, prefabs and resources.
//
//   ENGINE_REGISTER_COMPONENT(MoneyStackManager);   // in the type's .cpp
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class DataAsset;

class TypeRegistry {
 public:
  using ComponentFactory = std::function<std::unique_ptr<Component>()>;
  using AssetFactory = std::function<std::unique_ptr<DataAsset>()>;

  static bool RegisterComponent(const char* name, ComponentFactory factory);
  static bool RegisterAsset(const char* name, AssetFactory factory);
  // Null for an unknown name.
  static std::unique_ptr<Component> CreateComponent(const std::string& name);
  static std::unique_ptr<DataAsset> CreateAsset(const std::string& name);
  static std::vector<std::string> componentNames();
};

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
#define ENGINE_REGISTER_COMPONENT(Type)                                         \
  static const bool ENGINE_CONCAT(kRegisteredComponent_, __LINE__) =           \
      ::engine::TypeRegistry::RegisterComponent(Type::kTypeName, [] {          \
        return std::unique_ptr<::engine::Component>(std::make_unique<Type>()); \
      })
#define ENGINE_REGISTER_ASSET(Type)                                             \
  static const bool ENGINE_CONCAT(kRegisteredAsset_, __LINE__) =               \
      ::engine::TypeRegistry::RegisterAsset(Type::kTypeName, [] {              \
        return std::unique_ptr<::engine::DataAsset>(std::make_unique<Type>()); \
      })

}  // namespace engine
