#pragma once
// What is made from a content file (its JSON parse, a decoded model), kept for the whole
// process, so a level played again in a new engine skips the work. Every use still reads the
// file, and a kept product is used only while the file's bytes are the ones it was made from:
// an edit is always seen, and a file that has become bad fails with its message. Products
// are never changed once made; an engine copies whatever it may change, so engines still
// share nothing they can alter.
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Drops every product kept so far (JSON parses, decoded models and textures), so that the
// next use of each file makes it again as a fresh process would: for measuring first loads.
void ForgetSharedFileProducts();

namespace shared_files_detail {
void Track(void* store, void (*forget)(void*));
}  // namespace shared_files_detail

template <class T>
class SharedFileProducts {
 public:
  SharedFileProducts() {
    shared_files_detail::Track(this, [](void* store) { static_cast<SharedFileProducts*>(store)->Forget(); });
  }
  SharedFileProducts(const SharedFileProducts&) = delete;
  SharedFileProducts& operator=(const SharedFileProducts&) = delete;

  void Forget() {
    std::lock_guard<std::mutex> lock(mutex_);
    kept_.clear();
  }

  // make(bytes, error) returns the product, or null with error set; failures are not kept.
  template <class Make>
  std::shared_ptr<const T> Get(const std::string& file, std::string bytes, std::string& error, Make&& make) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      auto it = kept_.find(file);
      if (it != kept_.end() && it->second.bytes == bytes) return it->second.product;
    }
    std::shared_ptr<const T> product = make(bytes, error);
    if (!product) return nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    kept_[file] = Entry{std::move(bytes), product};
    return product;
  }

 private:
  struct Entry {
    std::string bytes;
    std::shared_ptr<const T> product;
  };
  std::mutex mutex_;
  std::unordered_map<std::string, Entry> kept_;
};

// A JSON file as ReadJsonFile reads it (the same checks and messages), parsed once for as
// long as its text stays the same.
std::shared_ptr<const nlohmann::json> ReadJsonFileShared(const std::string& file, std::string& error);

}  // namespace engine
