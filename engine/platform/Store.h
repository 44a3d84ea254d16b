#pragma once
// The persistent integer key-value store: progress, money, settings.
//
// SqliteStore keeps it in <data dir>/prefs.sqlite, table prefs(key TEXT PRIMARY KEY, value
// INTEGER NOT NULL). Every SetInt and DeleteKey is committed durably before it returns, so a
// killed process loses nothing that returned. A file that is corrupt or not a database is
// moved aside (renamed with a ".corrupt-<n>" suffix), logged, and replaced by an empty store.
#include <cstdint>
#include <memory>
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
};

class SqliteStore : public KeyValueStore {
 public:
  // path ":memory:" makes a private in-memory store (tests).
  explicit SqliteStore(const std::string& path);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  bool ok() const { return db_ != nullptr; }
  const std::string& path() const { return path_; }
  // Where a corrupt file was moved, empty when none was.
  const std::string& movedAside() const { return movedAside_; }

  int GetInt(const std::string& key, int defaultValue = 0) override;
  void SetInt(const std::string& key, int value) override;
  bool HasKey(const std::string& key) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;

 private:
  bool Open();
  void Close();
  bool Exec(const char* sql);
  void MoveAside();

  std::string path_;
  std::string movedAside_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  // Values read or written so far; the database stays the truth on disk.
  std::unordered_map<std::string, int64_t> cache_;
  std::unordered_map<std::string, bool> known_;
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

}  // namespace engine
