/*
 * Lists the process's product stores, each an untyped pointer with a function that knows its type,
 * so one call can empty stores of different types. The JSON store joins the list on the first
 * shared read.
 */
#include "engine/core/SharedFiles.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Paths.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {
struct TrackedStore {
  void* store;
  void (*forget)(void*);
};
std::mutex g_trackedMutex;
std::vector<TrackedStore>& TrackedStores() {
  static auto* stores = new std::vector<TrackedStore>();  // outlives the stores kept in statics
  return *stores;
}
}  // namespace

void shared_files_detail::Track(void* store, void (*forget)(void*)) {
  std::lock_guard<std::mutex> lock(g_trackedMutex);
  TrackedStores().push_back({store, forget});
}

void ForgetSharedFileProducts() {
  std::lock_guard<std::mutex> lock(g_trackedMutex);
  for (const TrackedStore& s : TrackedStores()) s.forget(s.store);
}

std::shared_ptr<const Json> ReadJsonFileShared(const std::string& file, std::string& error) {
  static auto* parses = new SharedFileProducts<Json>();  // never freed, as the other stores
  std::string text;
  if (!ReadTextFile(file, text, error)) return nullptr;
  // Get parses outside the store's lock, so two threads that miss together may both parse; the
  // later result replaces the earlier one.
  return parses->Get(file, std::move(text), error, [&file](const std::string& bytes, std::string& why) {
    auto json = ParseJson(bytes, file, why);
    return json ? std::make_shared<const Json>(std::move(*json)) : nullptr;
  });
}

}  // namespace engine
