#pragma once
// Component and data-asset types by name, for scenes, prefabs and resources. Types are
// registered explicitly, once at start-up, in their module's list (engine/EngineTypes.h,
// game/GameTypes.h):
//
//   TypeRegistry::RegisterComponent<MoneyStackManager>();   // in game/runner/RunnerTypes.cpp
//
// Registering a type again changes nothing; a second type under a name already taken is an
// error and keeps the first.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class DataAsset;

class TypeRegistry {
 public:
  using ComponentFactory = std::function<std::unique_ptr<Component>()>;
  using AssetFactory = std::function<std::unique_ptr<DataAsset>()>;

  template <class T>
  static void RegisterComponent() {
    // A type without its own ENGINE_COMPONENT would pass for its base: its name and the
    // contact callbacks the physics worlds ask it for would be the base's.
    static_assert(std::is_same_v<decltype(&T::contactCallbacks), unsigned (T::*)() const>,
                  "a registered component type names itself with ENGINE_COMPONENT");
    AddComponent(T::kTypeName, typeid(T), [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
  }
  template <class T>
  static void RegisterAsset() {
    AddAsset(T::kTypeName, typeid(T), [] { return std::unique_ptr<DataAsset>(std::make_unique<T>()); });
  }
  // Null for an unknown name.
  static std::unique_ptr<Component> CreateComponent(const std::string& name);
  static std::unique_ptr<DataAsset> CreateAsset(const std::string& name);
  static std::vector<std::string> componentNames();

 private:
  static void AddComponent(const char* name, std::type_index type, ComponentFactory factory);
  static void AddAsset(const char* name, std::type_index type, AssetFactory factory);
};

}  // namespace engine
