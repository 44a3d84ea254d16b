#include "engine/platform/Store.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

SqliteStore::SqliteStore(const std::string& path) : path_(path) {
  if (!Open()) {
    // A file we cannot read as a store is moved aside; the game starts from defaults.
    Close();
    MoveAside();
    if (!Open()) {
      Close();
      Log::Error("Store: cannot open " + path_ + "; progress will not be kept");
    }
  }
}

SqliteStore::~SqliteStore() { Close(); }

bool SqliteStore::Exec(const char* sql) {
  char* err = nullptr;
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
  if (err) sqlite3_free(err);
  return rc == SQLITE_OK;
}

bool SqliteStore::Open() {
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    return false;
  sqlite3_busy_timeout(db_, 2000);
  // quick_check reads every page header: it is what catches a file that is not a database.
  sqlite3_stmt* check = nullptr;
  bool healthy = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
                 sqlite3_step(check) == SQLITE_ROW &&
                 std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  sqlite3_finalize(check);
  if (!healthy) return false;
  // WAL + FULL sync: one fsync per commit, and a commit survives a killed process.
  if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL")) return false;
  if (!Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)")) return false;
  return sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1", -1, &get_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_, "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                            -1, &set_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &delete_, nullptr) == SQLITE_OK;
}

void SqliteStore::Close() {
  sqlite3_finalize(get_);
  sqlite3_finalize(set_);
  sqlite3_finalize(delete_);
  get_ = set_ = delete_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void SqliteStore::MoveAside() {
  if (path_ == ":memory:" || path_.empty()) return;
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;
  std::string target;
  for (int n = 1;; ++n) {
    target = path_ + ".corrupt-" + std::to_string(n);
    if (!fs::exists(target, ec)) break;
  }
  fs::rename(path_, target, ec);
  if (ec) {
    Log::Error("Store: " + path_ + " is corrupt and could not be moved aside: " + ec.message());
    return;
  }
  for (const char* side : {"-wal", "-shm"}) {
    if (fs::exists(path_ + side, ec)) fs::rename(path_ + side, target + side, ec);
  }
  movedAside_ = target;
  Log::Warning("Store: " + path_ + " was corrupt or not a database; moved to " + target + ", starting from defaults");
}

int SqliteStore::GetInt(const std::string& key, int defaultValue) {
  if (auto it = known_.find(key); it != known_.end()) {
    return it->second ? static_cast<int>(cache_[key]) : defaultValue;
  }
  if (!db_) return defaultValue;
  sqlite3_reset(get_);
  sqlite3_bind_text(get_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  bool found = sqlite3_step(get_) == SQLITE_ROW;
  int64_t value = found ? sqlite3_column_int64(get_, 0) : 0;
  sqlite3_reset(get_);
  known_[key] = found;
  if (found) cache_[key] = value;
  return found ? static_cast<int>(value) : defaultValue;
}

void SqliteStore::SetInt(const std::string& key, int value) {
  known_[key] = true;
  cache_[key] = value;
  if (!db_) return;
  sqlite3_reset(set_);
  sqlite3_bind_text(set_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(set_, 2, value);
  if (sqlite3_step(set_) != SQLITE_DONE) Log::Error("Store: could not save \"" + key + "\": " + sqlite3_errmsg(db_));
  sqlite3_reset(set_);
}

bool SqliteStore::HasKey(const std::string& key) {
  GetInt(key, 0);
  return known_[key];
}

void SqliteStore::DeleteKey(const std::string& key) {
  known_[key] = false;
  cache_.erase(key);
  if (!db_) return;
  sqlite3_reset(delete_);
  sqlite3_bind_text(delete_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_step(delete_);
  sqlite3_reset(delete_);
}

void SqliteStore::DeleteAll() {
  cache_.clear();
  known_.clear();
  if (db_) Exec("DELETE FROM prefs");
}

namespace {
KeyValueStore* g_store = nullptr;

KeyValueStore& Current() {
  if (!g_store) {
    // Nothing installed (a tool, a stray test): keep values for this run only.
    static SqliteStore memory(":memory:");
    g_store = &memory;
  }
  return *g_store;
}
}  // namespace

void Prefs::SetStore(KeyValueStore* store) { g_store = store; }
KeyValueStore* Prefs::store() { return &Current(); }
int Prefs::GetInt(const std::string& key, int defaultValue) { return Current().GetInt(key, defaultValue); }
void Prefs::SetInt(const std::string& key, int value) { Current().SetInt(key, value); }
bool Prefs::HasKey(const std::string& key) { return Current().HasKey(key); }
void Prefs::DeleteKey(const std::string& key) { Current().DeleteKey(key); }
void Prefs::DeleteAll() { Current().DeleteAll(); }

}  // namespace engine
