#pragma once
// Records which keys each commit of a store writes, to check that one change of the game
// reaches the file in one commit (the store makes a commit all or nothing).
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Store.h"

namespace testing_support {

class StoreCommits {
 public:
  explicit StoreCommits(engine::SqliteStore& store);
  ~StoreCommits();
  StoreCommits(const StoreCommits&) = delete;
  StoreCommits& operator=(const StoreCommits&) = delete;

  // The keys of each commit made since this recorder was made, in order.
  std::vector<std::set<std::string>> commits() const;
  // Only the commits that wrote any of these keys (other systems write their own keys meanwhile).
  std::vector<std::set<std::string>> commitsTouching(const std::set<std::string>& keys) const;

 private:
  engine::SqliteStore& store_;
  std::vector<std::pair<uint64_t, std::string>> writes_;
};

}  // namespace testing_support
