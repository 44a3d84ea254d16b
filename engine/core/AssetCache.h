#pragma once
// AssetCache: everything the engine has loaded from content (data assets, prefabs, textures,
// fonts, models, built-in meshes), by kind and key (usually the path). The engine owns it and
// frees it with itself, so two engines in one process share nothing; loaders reach it through
// Engine::Current().assets().
//
// A load that failed can be remembered with its message, so a bad file is read and reported
// once, not every frame.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace engine {

class AssetCache {
 public:
  // The asset of type T stored under key; null when there is none. The kind is T unless
  // named apart (built-in shapes and other meshes are both of type Mesh).
  template <class T, class Kind = T>
  std::shared_ptr<T> Find(const std::string& key) const {
    const Entry* e = FindEntry(typeid(Kind), key);
    return e ? std::static_pointer_cast<T>(std::const_pointer_cast<void>(e->asset)) : nullptr;
  }
  // Stores asset (replacing what was there, a remembered failure too) and returns it.
  template <class T, class Kind = T>
  std::shared_ptr<T> Put(const std::string& key, std::shared_ptr<T> asset) {
    kinds_[typeid(Kind)][key] = Entry{asset, {}};
    return asset;
  }

  // The message of a failed load of kind T under key; null when none was remembered.
  template <class T>
  const std::string* FindFailure(const std::string& key) const {
    const Entry* e = FindEntry(typeid(T), key);
    return e && !e->asset ? &e->error : nullptr;
  }
  template <class T>
  void PutFailure(const std::string& key, std::string error) {
    kinds_[typeid(T)][key] = Entry{nullptr, std::move(error)};
  }

  // True the first time a message is given: problems found on every use are logged once.
  bool FirstReport(const std::string& message) { return reported_.insert(message).second; }

  // Forgets every asset and failure of kind T: the next load reads the file again.
  template <class T>
  void Clear() {
    kinds_.erase(typeid(T));
  }
  void Clear() {
    kinds_.clear();
    reported_.clear();
  }
  // Assets and failures of that kind.
  template <class Kind>
  size_t count() const {
    auto it = kinds_.find(typeid(Kind));
    return it == kinds_.end() ? 0 : it->second.size();
  }

 private:
  struct Entry {
    std::shared_ptr<const void> asset;  // null for a remembered failure
    std::string error;
  };
  const Entry* FindEntry(std::type_index kind, const std::string& key) const {
    auto k = kinds_.find(kind);
    if (k == kinds_.end()) return nullptr;
    auto it = k->second.find(key);
    return it == k->second.end() ? nullptr : &it->second;
  }

  std::unordered_map<std::type_index, std::map<std::string, Entry>> kinds_;
  std::set<std::string> reported_;
};

}  // namespace engine
