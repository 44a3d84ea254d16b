/*
 * Builds game objects and keeps their active state in step with their parents, waking and
 * disabling components as it changes. An object is active when its parent is, its own flag is set
 * and it is not dormant; RefreshActive works this out and passes it down the tree. Scene loads
 * instead mark whole trees active first and run callbacks afterwards. Two per-component flags,
 * awoken_ and enableCalled_, keep Awake to one call and pair each disable with an enable.
 * Callbacks may change the tree, so loops here use indices, copies or Refs.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

// Attaches the Transform by hand as components_[0], without waking it. The object is not added to
// the scene's roots; that is left to the caller, as in Create.
GameObject* GameObject::CreateDormant(std::string name, Scene* scene) {
  GameObject* go = Engine::Current().NewGameObject();
  go->SetName(std::move(name));
  go->dormant_ = true;
  go->scene_ = scene;
  auto t = std::make_unique<Transform>();
  t->gameObject_ = go;
  go->transform_ = t.get();
  go->componentIndex_->Add(*t);
  go->components_.push_back(std::move(t));
  return go;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  Engine& engine = Engine::Current();
  Scene* scene = parent ? parent->gameObject().scene() : engine.scenes().activeScene();
  GameObject* go = CreateDormant(std::move(name), scene);
  go->dormant_ = false;
  if (parent) {
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
    go->transform_->MarkDirty();  // its pose now hangs on the parent's
  } else {
    scene->AddRoot(go);
  }
  // The object starts out inactive, so this call is what wakes the Transform when the parent is
  // active or there is none.
  go->RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
  return go;
}

GameObject::~GameObject() {
  // Components go first, last added first, while the object is still whole.
  while (components_.size() > 1) components_.pop_back();
  components_.clear();
  NoteComponentsChanged();
}

namespace {
// Engines may run on several threads (one each).
std::atomic<uint64_t> g_layerChanges{0};
std::atomic<uint64_t> g_componentChanges{0};
}  // namespace

// Layers run from 0 to 31; others become 0, so 32 and -1 both give 0. The change counter moves
// only if the stored value differs.
void GameObject::SetLayer(int layer) {
  const int next = (layer < 0 || layer > 31) ? 0 : layer;
  if (next != layer_) g_layerChanges.fetch_add(1, std::memory_order_relaxed);
  layer_ = next;
}

uint64_t GameObject::layerChanges() { return g_layerChanges.load(std::memory_order_relaxed); }
uint64_t GameObject::componentChanges() { return g_componentChanges.load(std::memory_order_relaxed); }
void GameObject::NoteComponentsChanged() { g_componentChanges.fetch_add(1, std::memory_order_relaxed); }

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
  Transform* old = transform_;
  t->gameObject_ = this;
  t->parent_ = old->parent_;
  t->children_ = old->children_;
  t->localPosition_ = old->localPosition_;
  t->localRotation_ = old->localRotation_;
  t->localScale_ = old->localScale_;
  // Children and the parent still point at the old transform, so both sides are redirected before
  // it is freed. The parent's entry is overwritten in place, which keeps the sibling order.
  for (Transform* c : t->children_) c->parent_ = t.get();
  if (t->parent_) {
    for (auto& c : t->parent_->children_)
      if (c == old) c = t.get();
  }
  transform_ = t.get();
  transform_->MarkDirty();
  componentIndex_->Add(*t);
  // This assignment frees the old transform, so pointers to it are invalid from here on.
  components_[0] = std::move(t);
  NoteComponentsChanged();
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  componentIndex_->Add(*c);
  components_.push_back(std::move(component));
  NoteComponentsChanged();
  // On an inactive object the component just waits; Activate wakes it later.
  if (activeInHierarchy_) {
    c->awoken_ = true;
    c->InternalAwake();
    // Checked again because Awake may have deactivated the object or already led to the enable
    // call.
    if (activeInHierarchy_ && c->enabledSelf() && !c->enableCalled_) {
      c->enableCalled_ = true;
      c->InternalEnable();
    }
  }
  return c;
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  Transform* p = transform_->parent();
  RefreshActive(p ? p->gameObject().activeInHierarchy() : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_ && !dormant_;
  // Children depend on this value, so if it is unchanged the subtree needs no visit.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now)
    Activate();
  else
    Deactivate();
  // A callback above may have flipped this object again; children follow what it is now.
  // They are copied first (a callback may re-parent them); small families are copied on
  // the stack so that activating pooled objects allocates nothing.
  const std::vector<Transform*>& live = transform_->children();
  constexpr size_t kInline = 16;
  if (live.size() <= kInline) {
    Transform* children[kInline];
    const size_t count = live.size();
    std::copy(live.begin(), live.end(), children);
    for (size_t i = 0; i < count; ++i) children[i]->gameObject().RefreshActive(activeInHierarchy_);
    return;
  }
  std::vector<Transform*> children = live;
  for (Transform* child : children) child->gameObject().RefreshActive(activeInHierarchy_);
}

void GameObject::WakeLoaded(const std::vector<GameObject*>& roots) {
  // Refs, because waking one root may destroy another that is still to come.
  std::vector<Ref<GameObject>> alive(roots.begin(), roots.end());
  for (GameObject* go : roots) {
    Transform* p = go->transform().parent();
    // Runs no callbacks, so the raw pointers in roots stay valid throughout this loop.
    go->MarkActiveQuietly(p ? p->gameObject().activeInHierarchy() : true);
  }
  for (auto& ref : alive)
    if (GameObject* go = ref.get()) go->WakeMarked();
}

void GameObject::MarkActiveQuietly(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_ && !dormant_;
  for (Transform* child : transform_->children()) child->gameObject().MarkActiveQuietly(activeInHierarchy_);
}

void GameObject::WakeMarked() {
  // A callback may deactivate or re-parent what comes later; each object is looked at as it
  // stands when its turn comes.
  Ref<GameObject> self(this);
  if (activeInHierarchy_) Activate();
  // Activate may have destroyed this object, and its children could then no longer be read.
  if (!self) return;
  std::vector<Ref<Transform>> children(transform_->children().begin(), transform_->children().end());
  for (auto& child : children)
    if (Transform* t = child.get()) t->gameObject().WakeMarked();
}

void GameObject::Activate() {
  // The size is read anew each round since callbacks may add components. Those were already woken
  // by AttachComponent, and the flags keep them from being woken twice. The loop stops once a
  // callback deactivates the object.
  for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    Component* c = components_[i].get();
    if (c->destroyPending_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      c->InternalAwake();
    }
    if (activeInHierarchy_ && c->enabledSelf() && !c->enableCalled_) {
      c->enableCalled_ = true;
      c->InternalEnable();
    }
  }
}

void GameObject::Deactivate() {
  Engine& engine = Engine::Current();
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->enableCalled_) {
      c->enableCalled_ = false;
      c->InternalDisable();
    }
    // Stops routines even for a behaviour that was not enabled, as this line does not depend on
    // enableCalled_.
    if (auto* b = ComponentCast<Behaviour>(c)) engine.routines().StopAll(b);
  }
}

}  // namespace engine
