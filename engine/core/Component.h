#pragma once
// Component: a piece of a GameObject. Every component type names itself once with
// ENGINE_COMPONENT(Type), lists its authored fields in Reflect and is registered by name in
// its module's list (TypeRegistry.h).
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

class ComponentIndex;
class GameObject;
class Transform;
class Reflector;

#define ENGINE_COMPONENT(Type)                                                                       \
 public:                                                                                             \
  static constexpr const char* kTypeName = #Type;                                                    \
  const char* TypeName() const override { return kTypeName; }                                        \
  unsigned contactCallbacks() const override { return ::engine::ContactCallbacksOf<Type>(); }        \
  unsigned frameCallbacks() const override { return ::engine::FrameCallbacksFor<Type>(*this); }      \
                                                                                                     \
 private:

class Behaviour;
class Collider;
class Collider2D;
struct Collision;

// Which contact callbacks a component type has its own version of, so that the physics
// worlds skip the pairs nobody would hear. Worked out from the callbacks' member types: a
// callback a type does not override is still Behaviour's own.
// kTriggerStayCallback narrows kTriggerCallbacks: a stay is delivered only to a pair where
// someone has OnTriggerStay, since stays come every step for as long as a pair overlaps.
enum ContactCallback : unsigned {
  kTriggerCallbacks = 1,
  kCollisionCallbacks = 2,
  kTrigger2DCallbacks = 4,
  kTriggerStayCallback = 8,
};

template <class T>
constexpr unsigned ContactCallbacksOf() {
  if constexpr (!std::is_base_of_v<Behaviour, T>) {
    return 0;
  } else {
    unsigned callbacks = 0;
    using Trigger = void (Behaviour::*)(Collider&);
    using Contact = void (Behaviour::*)(const Collision&);
    using Trigger2D = void (Behaviour::*)(Collider2D&);
    if (!std::is_same_v<decltype(&T::OnTriggerEnter), Trigger> || !std::is_same_v<decltype(&T::OnTriggerStay), Trigger> ||
        !std::is_same_v<decltype(&T::OnTriggerExit), Trigger>)
      callbacks |= kTriggerCallbacks;
    if (!std::is_same_v<decltype(&T::OnTriggerStay), Trigger>) callbacks |= kTriggerStayCallback;
    if (!std::is_same_v<decltype(&T::OnCollisionEnter), Contact> || !std::is_same_v<decltype(&T::OnCollisionExit), Contact>)
      callbacks |= kCollisionCallbacks;
    if (!std::is_same_v<decltype(&T::OnTriggerEnter2D), Trigger2D> || !std::is_same_v<decltype(&T::OnTriggerExit2D), Trigger2D>)
      callbacks |= kTrigger2DCallbacks;
    return callbacks;
  }
}

// Which per-frame callbacks a behaviour type has its own version of, so that the frame loop
// calls only those: most behaviours have one of the three or none. Bit k is the k-th of
// FixedUpdate, Update, LateUpdate.
enum FrameCallback : unsigned {
  kFixedUpdateCallback = 1,
  kUpdateCallback = 2,
  kLateUpdateCallback = 4,
  kAllFrameCallbacks = 7,
};
constexpr size_t kFrameCallbackCount = 3;

template <class T>
constexpr unsigned FrameCallbacksOf() {
  if constexpr (!std::is_base_of_v<Behaviour, T>) {
    return 0;
  } else {
    using Callback = void (Behaviour::*)();
    unsigned callbacks = 0;
    if (!std::is_same_v<decltype(&T::FixedUpdate), Callback>) callbacks |= kFixedUpdateCallback;
    if (!std::is_same_v<decltype(&T::Update), Callback>) callbacks |= kUpdateCallback;
    if (!std::is_same_v<decltype(&T::LateUpdate), Callback>) callbacks |= kLateUpdateCallback;
    return callbacks;
  }
}

class Component : public Object {
 public:
  static constexpr const char* kTypeName = "Component";
  virtual const char* TypeName() const { return kTypeName; }
  ~Component() override;
  // ContactCallback bits: the contact callbacks this type has (a Behaviour's), else 0.
  virtual unsigned contactCallbacks() const { return 0; }
  // FrameCallback bits: the per-frame callbacks this type has (a Behaviour's), else 0.
  virtual unsigned frameCallbacks() const { return 0; }

  GameObject& gameObject() const { return *gameObject_; }
  // False only between construction and being added to an object.
  bool attached() const { return gameObject_ != nullptr; }
  inline Transform& transform() const;  // defined with GameObject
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

  bool CompareTag(std::string_view tag) const;

 protected:
  friend class GameObject;
  friend class Engine;
  friend class ComponentIndex;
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

 private:
  // Where the engine's index of live components keeps this one, once attached.
  ComponentIndex* index_ = nullptr;
  size_t indexKind_ = 0;
  size_t indexSlot_ = 0;
};

// A subclass of T that does not name itself with ENGINE_COMPONENT (a test's) would pass for
// T and lose the callbacks T lacks: it gets all three.
template <class T>
unsigned FrameCallbacksFor(const Component& self) {
  return typeid(self) == typeid(T) ? FrameCallbacksOf<T>() : kAllFrameCallbacks;
}

}  // namespace engine
