#include "engine/platform/Store.h"

#include <sqlite3.h>

#include <filesystem>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool IsCorruption(int rc) {
  // SQLite keeps the primary code in the low byte and details above it: 267, SQLITE_CORRUPT_VTAB,
  // masks to 11, SQLITE_CORRUPT.
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool IsBusy(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool IsFull(int rc) { return (rc & 0xff) == SQLITE_FULL; }

// The write-ahead log is copied into the database and cut back once it holds this many
// pages (the game's store is a few pages): a small disk is never filled by the log.
constexpr int kLogCheckpointPages = 32;
constexpr int kLogKeptBytes = 64 * 1024;

}  // namespace

SqliteStore::SqliteStore(const std::string& path, int busyWaitMs) : path_(path), busyWaitMs_(busyWaitMs) {
  Opened opened = Open();
  if (opened == Opened::Corrupt) {
    // Only a file that is not a store is moved aside; the game starts from defaults.
    Close();
    MoveAside();
    // If the file could not be moved the result stays Corrupt, and the store ends up closed,
    // working from memory alone.
    if (!movedAside_.empty()) opened = Open();
  }
  if (opened == Opened::Unreadable) {
    // A WAL file is read through a shared-memory file beside it; where that cannot be made
    // (a full disk) the one connection keeps that index in its own memory instead.
    Close();
    Log::Warning("Store: " + path_ + " cannot be read as usual (" + unreadable_ +
                 "); reading it again without the shared-memory file beside it");
    opened = Open(true);
  }
  if (opened == Opened::Ready) return;
  Close();
  Log::Error("Store: " + path_ + " cannot be used; progress of this run will not be kept");
}

SqliteStore::~SqliteStore() {
  if (!unsaved_.empty() && db_) {
    // Failed saves during play leave the busy timeout at 0. It is restored for one last try that
    // can wait for a lock, and clearing failing_ lets that try log its own reason.
    failing_ = false;
    sqlite3_busy_timeout(db_, busyWaitMs_);
    Flush();
  }
  if (!unsaved_.empty()) {
    std::string keys;
    for (auto& [key, value] : unsaved_) keys += (keys.empty() ? "\"" : ", \"") + Excerpt(key, 40) + "\"";
    Log::Error("Store: " + std::to_string(unsaved_.size()) + " change(s) could not be saved to " + path_ + ": " + keys);
  }
  Close();
}

int SqliteStore::Exec(const char* sql) {
  char* err = nullptr;
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
  if (err) sqlite3_free(err);
  return rc;
}

SqliteStore::Opened SqliteStore::Open(bool exclusive) {
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    Close();
    Log::Error("Store: cannot open " + path_ + ": " + why);
    return IsCorruption(rc) ? Opened::Corrupt : Opened::Unusable;
  }
  sqlite3_busy_timeout(db_, busyWaitMs_);
  if (exclusive) Exec("PRAGMA locking_mode=EXCLUSIVE");
  // quick_check reads every page header: it is what catches a file that is not a database.
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
  std::string verdict;
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(check);
    if (rc == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(check, 0);
      verdict = text ? reinterpret_cast<const char*>(text) : "";
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(check);
  if (IsCorruption(rc) || (rc == SQLITE_OK && verdict != "ok")) return Opened::Corrupt;
  if (rc != SQLITE_OK) {
    std::string why = IsBusy(rc) ? "it is locked by another process (waited " + std::to_string(busyWaitMs_) + " ms)"
                                 : std::string(sqlite3_errmsg(db_));
    Close();
    if (!IsBusy(rc) && !exclusive) {
      unreadable_ = why;
      return Opened::Unreadable;
    }
    Log::Error("Store: cannot read " + path_ + ": " + why + "; it is left as it is");
    return Opened::Unusable;
  }
  readOnly_ = sqlite3_db_readonly(db_, "main") == 1;
  // A file that cannot take WAL now (read-only, disk full) keeps its journal mode.
  if (!readOnly_) Exec("PRAGMA journal_mode=WAL");
  // In WAL a commit is in the log (the system's page cache) when it returns, so a killed
  // process loses nothing; NORMAL syncs the log only at checkpoints, which a power loss can
  // cost the commits since the last one, never the file's consistency. A rollback journal
  // keeps FULL.
  Exec(JournalMode() == "wal" ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL");
  Exec(("PRAGMA wal_autocheckpoint=" + std::to_string(kLogCheckpointPages)).c_str());
  Exec(("PRAGMA journal_size_limit=" + std::to_string(kLogKeptBytes)).c_str());
  rc = Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
  if (IsCorruption(rc)) return Opened::Corrupt;
  if (rc != SQLITE_OK && !readOnly_) {
    readOnly_ = true;
    Log::Warning("Store: " + path_ + " cannot be written (" + sqlite3_errmsg(db_) +
                 "); playing on, changes are kept in memory and tried again");
  } else if (readOnly_) {
    Log::Warning("Store: " + path_ + " is read-only; playing on, changes are kept in memory");
  }
  // Without the table (a read-only empty file) nothing is stored yet: every read is a default.
  if (sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1", -1, &get_, nullptr) != SQLITE_OK) get_ = nullptr;
  // A "prefs" of another shape (a view, no unique key, other columns) is read where it can
  // be but never written: the reason is said once here and with every change not saved.
  if (sqlite3_prepare_v2(db_, "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                              "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                         -1, &set_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &delete_, nullptr) != SQLITE_OK) {
    unwritable_ = std::string("its table \"prefs\" is not the store's (") + sqlite3_errmsg(db_) + ")";
    if (!readOnly_)
      Log::Warning("Store: " + path_ + " cannot be written: " + unwritable_ + "; playing on, changes are kept in memory");
  }
  return Opened::Ready;
}

void SqliteStore::Close() {
  // Statements go first because sqlite3_close refuses while any is left. Finalizing null does
  // nothing, so Close can be called repeatedly.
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
  if (!fs::is_regular_file(path_, ec)) return;
  std::string target;
  for (int n = 1;; ++n) {
    // Takes the first free number, so earlier copies are kept: with .corrupt-1 present the file
    // becomes .corrupt-2.
    target = path_ + ".corrupt-" + std::to_string(n);
    if (!fs::exists(target, ec)) break;
  }
  fs::rename(path_, target, ec);
  if (ec) {
    Log::Error("Store: " + path_ + " is corrupt and could not be moved aside: " + ec.message());
    return;
  }
  // A leftover log or journal could be taken for part of the new database at the old path. Renamed
  // to match, it stays paired with the file it belongs to.
  for (const char* side : {"-wal", "-shm", "-journal"}) {
    if (fs::exists(path_ + side, ec)) fs::rename(path_ + side, target + side, ec);
  }
  movedAside_ = target;
  Log::Warning("Store: " + path_ + " was corrupt or not a database; moved to " + target + ", starting from defaults");
}

bool SqliteStore::Read(const std::string& key, int64_t& value) {
  if (!get_) return false;
  sqlite3_reset(get_);
  sqlite3_bind_text(get_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  int rc = sqlite3_step(get_);
  bool found = false;
  if (rc == SQLITE_ROW) {
    // An INTEGER column in SQLite still stores text that does not look like a number, so the type
    // is checked per row. On a false return value is left untouched.
    int type = sqlite3_column_type(get_, 0);
    if (type == SQLITE_INTEGER) {
      value = sqlite3_column_int64(get_, 0);
      found = true;
    } else {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(get_, 0));
      std::string shown = bytes ? Excerpt({bytes, static_cast<size_t>(sqlite3_column_bytes(get_, 0))}, 40) : "NULL";
      Log::Warning("Store: \"" + Excerpt(key, 40) + "\" holds \"" + shown + "\", not an integer; reading it as missing");
    }
  } else if (rc != SQLITE_DONE) {
    Log::Error("Store: could not read \"" + Excerpt(key, 40) + "\" from " + path_ + ": " + sqlite3_errmsg(db_));
  }
  // Ends the read; a statement left on its row would keep its read lock on the file.
  sqlite3_reset(get_);
  return found;
}

int SqliteStore::GetInt(const std::string& key, int defaultValue) {
  auto it = known_.find(key);
  if (it == known_.end()) {
    int64_t value = 0;
    bool found = db_ && Read(key, value);
    // Absence is remembered too, so a missing key costs one query. The default is not cached,
    // since callers may pass different ones.
    it = known_.emplace(key, found).first;
    if (found) cache_[key] = value;
  }
  if (!it->second) return defaultValue;
  int64_t value = cache_[key];
  if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) {
    int clamped = value > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    Log::Warning("Store: \"" + Excerpt(key, 40) + "\" holds " + std::to_string(value) +
                 ", past what an int holds; reading " + std::to_string(clamped));
    // 3000000000 reads as 2147483647. Caching the clamped number makes the warning appear once;
    // the file keeps its own value.
    cache_[key] = clamped;
    return clamped;
  }
  return static_cast<int>(value);
}

std::string SqliteStore::JournalMode() {
  sqlite3_stmt* query = nullptr;
  std::string mode;
  if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode", -1, &query, nullptr) == SQLITE_OK && sqlite3_step(query) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(query, 0);
    if (text) mode = reinterpret_cast<const char*>(text);
  }
  sqlite3_finalize(query);
  return mode;
}

int SqliteStore::Write(const std::string& key, const std::optional<int64_t>& value, std::string& why) {
  sqlite3_stmt* statement = value ? set_ : delete_;
  if (!statement) {
    why = unwritable_;
    return SQLITE_MISUSE;
  }
  sqlite3_reset(statement);
  sqlite3_bind_text(statement, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (value) sqlite3_bind_int64(statement, 2, *value);
  int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) why = sqlite3_errmsg(db_);
  sqlite3_reset(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int SqliteStore::Commit(std::string& why, std::string& failedKey) {
  int rc = Exec("BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) why = sqlite3_errmsg(db_);
  for (auto it = unsaved_.begin(); rc == SQLITE_OK && it != unsaved_.end(); ++it) {
    if (beforeWrite_) beforeWrite_(it->first);
    rc = Write(it->first, it->second, why);
    if (rc != SQLITE_OK) failedKey = it->first;
  }
  if (rc == SQLITE_OK) {
    rc = Exec("COMMIT");
    if (rc != SQLITE_OK) why = sqlite3_errmsg(db_);
  }
  if (rc != SQLITE_OK && !sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
  return rc;
}

bool SqliteStore::Flush() {
  // A file that could not be read must not take this run's values over its own.
  if (!db_) return unsaved_.empty();
  if (unsaved_.empty()) return true;
  // Every waiting change goes in one commit: a change of several keys is all or nothing.
  std::string why, failedKey;
  int rc = Commit(why, failedKey);
  if (IsFull(rc)) {
    // The disk is full: the log is copied into the database and cut to nothing, which is
    // often room enough for the change.
    Exec("PRAGMA wal_checkpoint(TRUNCATE)");
    why.clear();
    failedKey.clear();
    rc = Commit(why, failedKey);
  }
  if (rc != SQLITE_OK) {
    if (!failing_) {
      std::string what = failedKey.empty() ? std::to_string(unsaved_.size()) + " change(s)"
                                           : "\"" + Excerpt(failedKey, 40) + "\"";
      Log::Warning("Store: could not save " + what + " to " + path_ + " (" + why +
                   "); kept in memory, trying again with the next change");
      // Retries during play must not stall a frame on a lock; closing waits again.
      failing_ = true;
      sqlite3_busy_timeout(db_, 0);
    }
    return false;
  }
  unsaved_.clear();
  ++commits_;
  if (failing_) {
    Log::Info("Store: the changes that had waited are saved to " + path_);
    failing_ = false;
    sqlite3_busy_timeout(db_, busyWaitMs_);
  }
  return true;
}

void SqliteStore::EndTransaction() {
  if (transactionDepth_ > 0 && --transactionDepth_ == 0) Flush();
}

void SqliteStore::Changed(const std::string& key, std::optional<int64_t> value) {
  known_[key] = value.has_value();
  if (value) cache_[key] = *value;
  else cache_.erase(key);
  unsaved_[key] = value;
  if (transactionDepth_ == 0) Flush();
}

void SqliteStore::SetInt(const std::string& key, int value) { Changed(key, value); }

bool SqliteStore::HasKey(const std::string& key) {
  // Called only to fill known_; the number it returns is not used.
  GetInt(key, 0);
  return known_[key];
}

void SqliteStore::DeleteKey(const std::string& key) { Changed(key, std::nullopt); }

void SqliteStore::DeleteAll() {
  cache_.clear();
  known_.clear();
  // Waiting changes are dropped as well, or a later Flush would write old values into the emptied
  // table.
  unsaved_.clear();
  if (db_ && Exec("DELETE FROM prefs") != SQLITE_OK)
    Log::Error("Store: could not empty " + path_ + ": " + sqlite3_errmsg(db_));
}

namespace {
KeyValueStore* g_store = nullptr;

KeyValueStore& Current() {
  if (!g_store) {
    // Nothing installed (a tool, a stray test): keep values for this run only.
    static SqliteStore memory(":memory:");
    // The store lives until the program ends, so after SetStore(nullptr) the next use returns to
    // this same one with the values it had. An installed store is not owned and must outlive its
    // use here.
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
