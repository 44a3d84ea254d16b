/*
 * Tags each key written to the store with the commit count at that moment, and groups those writes
 * into one key set per commit when asked.
 */
#include "tests/support/StoreCommits.h"

namespace testing_support {

StoreCommits::StoreCommits(engine::SqliteStore& store) : store_(store) {
  store_.SetBeforeWriteHook([this](const std::string& key) { writes_.emplace_back(store_.commitCount(), key); });
}

// The hook captures this, so it must be cleared before writes_ is destroyed; the store has to
// outlive the recorder.
StoreCommits::~StoreCommits() { store_.SetBeforeWriteHook(nullptr); }

std::vector<std::set<std::string>> StoreCommits::commits() const {
  std::vector<std::set<std::string>> result;
  uint64_t current = 0;
  // Writes (4, a), (4, b), (5, a) give {a, b}, {a}.
  for (const auto& [commit, key] : writes_) {
    // Rows written before the same commit count belong to one commit (a failed try and its
    // retry included).
    if (result.empty() || commit != current) result.emplace_back();
    current = commit;
    result.back().insert(key);
  }
  return result;
}

std::vector<std::set<std::string>> StoreCommits::commitsTouching(const std::set<std::string>& keys) const {
  std::vector<std::set<std::string>> result;
  for (const std::set<std::string>& commit : commits())
    for (const std::string& key : keys)
      if (commit.count(key)) {
        result.push_back(commit);
        // Without this, a commit holding two of the keys would be listed twice.
        break;
      }
  return result;
}

}  // namespace testing_support
