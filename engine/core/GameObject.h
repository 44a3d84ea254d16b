#pragma once
// GameObject: a named, tagged, layered node of a scene with a Transform and components.
// Create them through GameObject::Create (or scenes and prefabs); the engine owns them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
 public:
  // A new active object, a root of the active scene or a child of parent.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  Transform& transform() const { return *transform_; }
  Scene* scene() const { return scene_; }

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);
  // Count every change of any object's layer, and every component added to or removed from
  // any object, so that a watcher can tell it need not look.
  static uint64_t layerChanges();
  static uint64_t componentChanges();
  // The id scenes and prefabs use in reference paths; empty when not authored.
  const std::string& id() const { return id_; }
  void SetId(std::string id) { id_ = std::move(id); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // OnEnable/OnDisable run for every component whose active state changes.
  void SetActive(bool active);

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
  }
  // Takes a component made elsewhere (the type registry's factories).
  Component* AttachComponent(std::unique_ptr<Component> component);

  // The Transform comes first.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth first, in child order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // The same, appended to out: one list for the whole tree.
  template <class T>
  void AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  // This object first, then its parents.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Internal: scene loading builds objects without waking them, then activates them.
  static GameObject* CreateDormant(std::string name, Scene* scene);
  void SetActiveSelfDormant(bool active) { activeSelf_ = active; }
  void SetDormant(bool dormant) { dormant_ = dormant; }
  // Wakes freshly loaded trees: every object that will be active counts as active first, so
  // look-ups made in Awake find the whole load; then Awake and OnEnable run object by object.
  static void WakeLoaded(const std::vector<GameObject*>& roots);
  // Puts a RectTransform or another Transform subtype in place of the plain one.
  // Only before any child or component depends on it (loading time).
  void ReplaceTransform(std::unique_ptr<Transform> transform);

 private:
  friend class Engine;
  friend class Transform;
  friend class Scene;
  GameObject() = default;
  static void NoteComponentsChanged();

  // Recomputes activeInHierarchy below this object and runs the callbacks.
  void RefreshActive(bool parentActive);
  void Activate();
  void Deactivate();
  void MarkActiveQuietly(bool parentActive);
  void WakeMarked();

  ComponentIndex* componentIndex_ = nullptr;  // the engine's, for every component attached here
  Transform* transform_ = nullptr;            // always components_[0]
  std::vector<std::unique_ptr<Component>> components_;
  Scene* scene_ = nullptr;
  std::string tag_;  // empty: untagged
  std::string id_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool dormant_ = false;  // built by a load that has not activated yet
  int storeIndex_ = -1;   // slot in the engine's object store
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_->children()) {
    if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  AppendComponentsInChildren(out, includeInactive);
  return out;
}

template <class T>
void GameObject::AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (auto& c : components_)
    if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
  for (Transform* child : transform_->children()) child->gameObject().AppendComponentsInChildren(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    const GameObject& go = t->gameObject();
    if (!includeInactive && !go.activeInHierarchy()) continue;
    if (T* c = go.GetComponent<T>()) return c;
  }
  return nullptr;
}

inline Transform& Component::transform() const { return gameObject_->transform(); }

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
