#pragma once
// The game's platform services in a web page (the Emscripten build only): the store
// written through to the browser's IndexedDB, the vibration call for haptics, the tab's
// visibility. The page's script (web/pre.js) mounts the data dir and keeps it in IndexedDB.
#include <string>

#include "engine/platform/DesktopHaptics.h"
#include "engine/platform/Store.h"

namespace citysiege {

// Copies the data dir to IndexedDB (asynchronously; a copy asked for while one runs
// follows it).
void PersistDataDir();

// Whether the page's tab is hidden now.
bool PageHidden();

// The SQLite store, each commit then copied to IndexedDB.
class BrowserStore : public engine::KeyValueStore {
 public:
  explicit BrowserStore(engine::KeyValueStore& file) : file_(file) {}
  int GetInt(const std::string& key, int defaultValue = 0) override { return file_.GetInt(key, defaultValue); }
  bool HasKey(const std::string& key) override { return file_.HasKey(key); }
  void SetInt(const std::string& key, int value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  void BeginTransaction() override;
  void EndTransaction() override;

 private:
  void Committed();

  engine::KeyValueStore& file_;
  int depth_ = 0;
};

// The desktop's logging and recording, and a vibration where the browser has one.
class VibrationHaptics : public engine::DesktopHaptics {
 protected:
  void Recorded(const engine::HapticCall& call) override;
};

}  // namespace citysiege
