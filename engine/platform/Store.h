#pragma once
// The persistent integer key-value store: progress, money, settings.
//
// SqliteStore keeps it in <data dir>/prefs.sqlite, table prefs(key TEXT PRIMARY KEY, value
// INTEGER NOT NULL). Every SetInt and DeleteKey is committed before it returns, so a killed
// process loses nothing that returned. The write-ahead log is synced at its checkpoints, not
// at every commit: a power loss can cost the changes since the last checkpoint (a few dozen
// at most), never the file. The log is kept small; a commit that finds the disk full cuts
// the log back and is tried once more.
//
// Only a file that is not a database, or fails its integrity check, is corrupt: it is moved
// aside (renamed with a ".corrupt-<n>" suffix), logged, and replaced by an empty store. A
// file that merely cannot be used now is never moved or changed:
// - locked by another process: waited on for up to busyWaitMs; still locked, the run plays
//   on from defaults, in memory, and leaves the file alone (its progress is not known, so
//   nothing may overwrite it);
// - read-only, or on a full disk: the stored values are read, and changes are kept in
//   memory, reported, and tried again with every later change and when the store closes.
//   (A WAL file whose shared-memory file cannot be made is read in exclusive locking mode.)
// Stored values that are not integers read as missing; integers past an int are clamped.
// Both are logged as warnings.
//
// A change of the game that writes several keys (a purchase, a won level, the city's state)
// opens a StoreTransaction around them: its changes reach the file in one commit when the
// outermost transaction closes, so a process stopped at any moment leaves all or none of them.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual int GetInt(const std::string& key, int defaultValue = 0) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual bool HasKey(const std::string& key) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Changes between Begin and End are committed together when the outermost End runs.
  virtual void BeginTransaction() {}
  virtual void EndTransaction() {}
};

class SqliteStore : public KeyValueStore {
 public:
  static constexpr int kDefaultBusyWaitMs = 5000;
  // path ":memory:" makes a private in-memory store (tests).
  explicit SqliteStore(const std::string& path, int busyWaitMs = kDefaultBusyWaitMs);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  // Values come from the file (false: this run keeps them in memory only).
  bool ok() const { return db_ != nullptr; }
  // Changes can reach the file: it was read and is not known to be read-only.
  bool writable() const { return db_ != nullptr && !readOnly_; }
  const std::string& path() const { return path_; }
  // Where a corrupt file was moved, empty when none was.
  const std::string& movedAside() const { return movedAside_; }
  // Changes made but not yet written to the file.
  size_t unsavedCount() const { return unsaved_.size(); }
  // Tries again to write the unsaved changes; true when none is left.
  bool Flush();

  int GetInt(const std::string& key, int defaultValue = 0) override;
  void SetInt(const std::string& key, int value) override;
  bool HasKey(const std::string& key) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  void BeginTransaction() override { ++transactionDepth_; }
  void EndTransaction() override;

  // Tests: called before each row of a commit is written, with its key (to stop a process
  // between the writes of one change).
  void SetBeforeWriteHook(std::function<void(const std::string& key)> hook) { beforeWrite_ = std::move(hook); }
  // Commits written to the file so far.
  uint64_t commitCount() const { return commits_; }

 private:
  // Unreadable: neither corrupt nor locked, and worth one more try in exclusive locking mode.
  enum class Opened { Ready, Corrupt, Unreadable, Unusable };
  Opened Open(bool exclusive = false);
  void Close();
  int Exec(const char* sql);
  void MoveAside();
  // Reads the row into the cache; false when the key is missing or its value unusable.
  bool Read(const std::string& key, int64_t& value);
  // One row; SQLITE_OK, or the error with why.
  int Write(const std::string& key, const std::optional<int64_t>& value, std::string& why);
  // Writes every unsaved change in one transaction; SQLITE_OK, or the error with why.
  int Commit(std::string& why, std::string& failedKey);
  std::string JournalMode();
  void Changed(const std::string& key, std::optional<int64_t> value);

  std::string path_;
  int busyWaitMs_;
  std::string movedAside_;
  sqlite3* db_ = nullptr;
  std::string unreadable_;  // why the first reading failed, when it did
  std::string unwritable_;  // why the file's table cannot take writes, when it cannot
  bool readOnly_ = false;
  bool failing_ = false;  // the last write failed; retries do not wait on locks
  int transactionDepth_ = 0;
  uint64_t commits_ = 0;
  std::function<void(const std::string&)> beforeWrite_;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  // Values read or written so far; the database stays the truth on disk.
  std::unordered_map<std::string, int64_t> cache_;
  std::unordered_map<std::string, bool> known_;
  // Changes the file does not have yet: a value, or nullopt for a deletion.
  std::map<std::string, std::optional<int64_t>> unsaved_;
};

// The store game code reads and writes; the app (or a test) installs one.
class Prefs {
 public:
  static void SetStore(KeyValueStore* store);
  static KeyValueStore* store();
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
};

// Groups the store changes made during its lifetime into one commit (nests).
class StoreTransaction {
 public:
  StoreTransaction() : store_(Prefs::store()) { store_->BeginTransaction(); }
  ~StoreTransaction() { store_->EndTransaction(); }
  StoreTransaction(const StoreTransaction&) = delete;
  StoreTransaction& operator=(const StoreTransaction&) = delete;

 private:
  KeyValueStore* store_;
};

}  // namespace engine
