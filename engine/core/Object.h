#pragma once
// Object: the base of everything that lives in a scene (game objects and components).
// Ref<T>: a reference that turns null once its object has been destroyed, so cached
// look-ups never dangle.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class GameObject;
class Component;

// Shared between an object and every Ref to it; cleared when the object is deleted.
struct ObjectLife {
  bool alive = true;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // A component's name is its game object's name.
  virtual const std::string& name() const { return ownName_; }
  virtual void SetName(std::string name) { ownName_ = std::move(name); }
  uint64_t instanceId() const { return instanceId_; }
  const std::shared_ptr<ObjectLife>& life() const { return life_; }

  // Destroyed at the end of the current frame (game objects take their children along).
  static void Destroy(Object* object);
  // Marked by Destroy; the object is still usable until the end of the frame.
  bool destroyPending() const { return destroyPending_; }

 protected:
  friend class Engine;
  bool destroyPending_ = false;

 private:
  std::shared_ptr<ObjectLife> life_;
  uint64_t instanceId_;
  std::string ownName_;  // components read their game object's name instead
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) { Reset(object); }
  template <class U>
  Ref(const Ref<U>& other) {
    Reset(other.get());
  }

  T* get() const { return (ptr_ && life_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }

  void Reset(T* object = nullptr) {
    ptr_ = object;
    life_ = object ? object->life() : nullptr;
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace engine
