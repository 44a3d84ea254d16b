#pragma once
// Component: a piece of a GameObject. Every component type names itself once with
// ENGINE_COMPONENT(Type), lists its authored fields in Reflect and is registered by name in
// its module's list (TypeRegistry.h).
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Reflector;

#define ENGINE_COMPONENT(Type)                                   \
 public:                                                         \
  static constexpr const char* kTypeName = #Type;                \
  const char* TypeName() const override { return kTypeName; }    \
                                                                 \
 private:

class Component : public Object {
 public:
  static constexpr const char* kTypeName = "Component";
  virtual const char* TypeName() const { return kTypeName; }

  GameObject& gameObject() const { return *gameObject_; }
  // False only between construction and being added to an object.
  bool attached() const { return gameObject_ != nullptr; }
  Transform& transform() const;
  const std::string& name() const override;
  void SetName(std::string name) override;

  // Authored fields, read and written by scenes, prefabs and the inspector.
  virtual void Reflect(Reflector&) {}
  // Called once after fields were loaded: clamp or report bad values here.
  virtual void OnValidate() {}

  // Look-ups relative to this component's object (see GameObject).
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  bool CompareTag(const std::string& tag) const;

 protected:
  friend class GameObject;
  friend class Engine;
  // Life-cycle hooks for the engine's own components (a Behaviour routes them to its
  // virtuals); plain components only get Awake and OnDestroy.
  virtual void InternalAwake() {}
  virtual void InternalEnable() {}
  virtual void InternalDisable() {}
  virtual void InternalDestroy() {}
  // Plain components count as always enabled.
  virtual bool enabledSelf() const { return true; }
  // For components with an enabled flag, after it changed: runs InternalEnable or
  // InternalDisable when the flag and the object's activity call for it.
  void RefreshEnabled();

  GameObject* gameObject_ = nullptr;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
};

}  // namespace engine
