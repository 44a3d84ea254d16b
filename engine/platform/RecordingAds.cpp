/*
 * Records initialisation and raises onInitialized before Initialize returns.
 */
#include "engine/platform/RecordingAds.h"

#include <algorithm>

namespace engine {

void RecordingAds::Initialize(const std::string& appKey) {
  calls.push_back("Initialize " + appKey);
  onInitialized.Invoke();
}

// Compares whole entries: "Initialize" alone does not match "Initialize k".
int RecordingAds::Count(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

}  // namespace engine
