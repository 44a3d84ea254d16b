#pragma once
// What ObjectPooler and ParticlePooler share: tagged first-in-first-out pools of copies made
// once, and the Spawn family that hands out the least recently spawned copy and places it.
//
// Derived supplies its authored `Pools` (records like PoolRecord), `Item* SpawnFromPool(
// std::string_view tag)` and `static Item* FromCopy(engine::GameObject&)` (null when the copy
// cannot serve). The pools are made when the component is created, before any Start runs.
// Spawning allocates nothing.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Reflect.h"
#include "engine/core/Singleton.h"

namespace game {

// One authored pool: Size copies of Template under Tag.
struct PoolRecord {
  static constexpr int32_t kMaxSize = 10000;
  std::string Tag;
  engine::PrefabRef Template;
  int32_t Size = 0;

  void Reflect(engine::Reflector& r) {
    r("Tag", Tag);
    r("Template", Template);
    r("Size", Size);
    r.Within("Size", Size, 0, kMaxSize);
  }
};

// The most objects the copies of one pool may hold together, the copies' children counted.
constexpr size_t kMaxPooledObjects = 200000;

inline size_t ObjectsIn(const engine::GameObject& go) {
  size_t n = 1;
  const engine::Transform& t = go.transform();
  for (int i = 0; i < t.childCount(); ++i) n += ObjectsIn(t.GetChild(i)->gameObject());
  return n;
}

// The templates whose pools are being filled right now, innermost last: a template that holds
// a pool of itself would otherwise fill without end.
inline std::vector<const engine::Prefab*>& TemplatesBeingPooled() {
  static std::vector<const engine::Prefab*> filling;
  return filling;
}

// A fixed ring: spawning moves the head to the tail without touching the heap.
template <class Item>
class PoolQueue {
 public:
  void Enqueue(Item* item) { items_.emplace_back(item); }
  bool empty() const { return items_.empty(); }
  size_t size() const { return items_.size(); }
  // The i-th copy from the least recently spawned one.
  Item* At(size_t i) const { return items_[(head_ + i) % items_.size()].get(); }
  // A copy next in line, ahead of every copy already handed out.
  void EnqueueNext(Item* item) {
    if (items_.empty()) return Enqueue(item);
    items_.emplace(items_.begin() + static_cast<std::ptrdiff_t>(head_), item);
  }
  // Dequeues the head and enqueues it again at the tail.
  Item* Rotate() {
    Item* head = items_[head_].get();
    head_ = (head_ + 1) % items_.size();
    return head;
  }

 private:
  std::vector<engine::Ref<Item>> items_;
  size_t head_ = 0;
};

// Makes one more copy of a pool's template under a parent; null when it cannot.
using PoolCopyMaker = std::function<engine::GameObject*(engine::Transform* parent)>;

// Tag -> queue, in the order the tags were registered; looked up by string_view without
// building a std::string.
template <class Item>
class PoolMap {
 public:
  PoolQueue<Item>* Find(std::string_view tag) {
    auto it = index_.find(tag);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const PoolQueue<Item>* Find(std::string_view tag) const { return const_cast<PoolMap*>(this)->Find(tag); }
  bool Contains(std::string_view tag) const { return Find(tag) != nullptr; }
  void Add(std::string tag, PoolQueue<Item> queue) {
    index_.emplace(tag, entries_.size());
    entries_.emplace_back(std::move(tag), std::move(queue));
  }
  const std::vector<std::pair<std::string, PoolQueue<Item>>>& entries() const { return entries_; }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::vector<std::pair<std::string, PoolQueue<Item>>> entries_;
  std::unordered_map<std::string, size_t, Hash, std::equal_to<>> index_;
};

template <class Derived, class Item>
class ObjectPoolerBase : public engine::Singleton<Derived> {
 public:
  // Registers a pool of count copies of the template, each an inactive child of this
  // object. A tag that exists already is skipped with a warning; the first one wins.
  void AddToPool(std::string_view poolTag, const engine::Prefab& poolTemplate, int32_t count) {
    auto kept = std::make_shared<const engine::Prefab>(poolTemplate);
    AddCopies(poolTag, count, [kept](engine::Transform* parent) { return engine::Instantiate(*kept, parent); });
  }
  void AddToPool(std::string_view poolTag, const engine::GameObject& poolTemplate, int32_t count) {
    engine::Ref<const engine::GameObject> kept(&poolTemplate);
    AddCopies(poolTag, count, [kept](engine::Transform* parent) {
      return kept ? engine::Instantiate(*kept, parent) : nullptr;
    });
  }

  // Grows the pool of a tag to at least count copies, the new ones first in line. The
  // copies are made now: call it before a burst of spawns, not during one. An unknown tag
  // changes nothing.
  void EnsurePoolSize(std::string_view poolTag, int32_t count) {
    PoolQueue<Item>* queue = poolDictionary_.Find(poolTag);
    auto maker = makers_.find(poolTag);
    if (!queue || maker == makers_.end()) return;
    while (static_cast<int64_t>(queue->size()) < count) {
      if (!queue->empty() && OverBudget(poolTag, queue->size() + 1, ObjectsIn(Place(*queue->At(0)).gameObject()))) return;
      Item* item = MakeCopy(poolTag, maker->second);
      if (!item) return;
      queue->EnqueueNext(item);
    }
  }

  // Each overload spawns first, then runs its steps in this order; attaching to a parent
  // last keeps the world pose just set. An unknown or empty tag returns null and changes
  // nothing.
  Item* Spawn(std::string_view poolTag, const glm::vec3& position) {
    Item* item = Self().SpawnFromPool(poolTag);
    if (item) Place(*item).SetPosition(position);
    return item;
  }
  Item* Spawn(std::string_view poolTag, const glm::vec3& position, const glm::quat& rotation) {
    Item* item = Self().SpawnFromPool(poolTag);
    if (!item) return nullptr;
    engine::Transform& t = Place(*item);
    t.SetPosition(position);
    t.SetRotation(rotation);
    return item;
  }
  Item* Spawn(std::string_view poolTag, engine::Transform& parent) {
    Item* item = Self().SpawnFromPool(poolTag);
    if (!item) return nullptr;
    engine::Transform& t = Place(*item);
    t.SetParent(&parent, true);
    t.SetLocalPosition(glm::vec3(0));
    t.SetForward(parent.forward());
    return item;
  }
  Item* Spawn(std::string_view poolTag, const glm::vec3& position, engine::Transform& parent) {
    Item* item = Self().SpawnFromPool(poolTag);
    if (!item) return nullptr;
    engine::Transform& t = Place(*item);
    t.SetPosition(position);
    t.SetForward(parent.forward());
    t.SetParent(&parent, true);
    return item;
  }
  Item* Spawn(std::string_view poolTag, const glm::vec3& position, const glm::quat& rotation,
              engine::Transform& parent) {
    Item* item = Self().SpawnFromPool(poolTag);
    if (!item) return nullptr;
    engine::Transform& t = Place(*item);
    t.SetPosition(position);
    t.SetRotation(rotation);
    t.SetParent(&parent, true);
    return item;
  }

  const PoolMap<Item>& PoolDictionary() const { return poolDictionary_; }

 protected:
  void Awake() override { InitPool(); }

  // Every authored record in list order; one without a template is reported and skipped.
  void InitPool() {
    for (const auto& pool : Self().Pools) {
      if (!pool.Template) {
        engine::Log::Error(this->name() + ": pool \"" + pool.Tag + "\" has no Template; skipped", this);
        continue;
      }
      std::shared_ptr<const engine::Prefab> kept = pool.Template.prefab;
      std::vector<const engine::Prefab*>& filling = TemplatesBeingPooled();
      if (std::find(filling.begin(), filling.end(), kept.get()) != filling.end()) {
        engine::Log::Error(this->name() + ": pool \"" + pool.Tag + "\" has a Template that holds this pool itself (" +
                               kept->path() + "); its copies would make copies without end, so it is skipped",
                           this);
        continue;
      }
      filling.push_back(kept.get());
      AddCopies(pool.Tag, pool.Size, [kept](engine::Transform* parent) { return engine::Instantiate(*kept, parent); });
      filling.pop_back();
    }
  }

  // The registered, non-empty queue of a tag, or null; an empty one is reported.
  PoolQueue<Item>* QueueToSpawnFrom(std::string_view poolTag) {
    PoolQueue<Item>* queue = poolDictionary_.Find(poolTag);
    if (queue && queue->empty()) {
      engine::Log::Warning(this->name() + ": \"" + std::string(poolTag) + "\" pool is empty!", this);
      return nullptr;
    }
    return queue;
  }

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }
  static engine::Transform& Place(Item& item) { return item.transform(); }

  void AddCopies(std::string_view poolTag, int32_t count, PoolCopyMaker make) {
    if (poolDictionary_.Contains(poolTag)) {
      engine::Log::Warning(this->name() + ": \"" + std::string(poolTag) + "\" Tag has already exists! Skipped.",
                           this);
      return;
    }
    PoolQueue<Item> queue;
    for (int32_t i = 0; i < count; ++i) {
      if (i > 0 && OverBudget(poolTag, static_cast<size_t>(i) + 1, ObjectsIn(Place(*queue.At(0)).gameObject()))) break;
      Item* item = MakeCopy(poolTag, make);
      if (!item) break;
      queue.Enqueue(item);
    }
    poolDictionary_.Add(std::string(poolTag), std::move(queue));
    makers_.emplace(std::string(poolTag), std::move(make));
  }

  // Whether copies copies of objectsPerCopy objects pass the pool's budget (said once).
  bool OverBudget(std::string_view poolTag, size_t copies, size_t objectsPerCopy) {
    if (copies * objectsPerCopy <= kMaxPooledObjects) return false;
    engine::Log::Error(this->name() + ": pool \"" + std::string(poolTag) + "\" stops at " +
                           std::to_string(copies - 1) + " copies of " + std::to_string(objectsPerCopy) +
                           " objects each: a pool holds at most " + std::to_string(kMaxPooledObjects) + " objects",
                       this);
    return true;
  }

  // An inactive copy under this object; null when the template cannot serve.
  Item* MakeCopy(std::string_view poolTag, const PoolCopyMaker& make) {
    engine::GameObject* copy = make(&this->transform());
    if (!copy) return nullptr;  // bad template data; the load already said why
    copy->SetActive(false);
    Item* item = Derived::FromCopy(*copy);
    if (!item) {
      engine::Log::Error(this->name() + ": the template of \"" + std::string(poolTag) + "\" cannot be pooled here",
                         this);
      engine::Object::Destroy(copy);
    }
    return item;
  }

  struct TagHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  PoolMap<Item> poolDictionary_;
  std::unordered_map<std::string, PoolCopyMaker, TagHash, std::equal_to<>> makers_;
};

}  // namespace game
