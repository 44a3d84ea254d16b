#include <sqlite3.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Store.h"

namespace {

namespace fs = std::filesystem;

class StoreTest : public ::testing::Test {
 protected:
  StoreTest() {
    engine::Log::SetStderrEnabled(false);
    // The test's name is part of the path, so tests running side by side do not share a file.
    // Leftovers of an earlier run are removed before the directory is made.
    dir = fs::temp_directory_path() / ("citysiege-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = (dir / "prefs.sqlite").string();
  }
  ~StoreTest() override { fs::remove_all(dir); }
  fs::path dir;
  std::string file;
};

TEST_F(StoreTest, ValuesSurviveReopen) {
  {
    // The inner scope closes this store, so the values read below must come from the file.
    engine::SqliteStore s(file);
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.GetInt("CurrentLevel", 1), 1);
    // Reading with a default must not create the key.
    EXPECT_FALSE(s.HasKey("CurrentLevel"));
    s.SetInt("CurrentLevel", 4);
    s.SetInt("Money", -7);
    s.SetInt("Money", 250);
  }
  engine::SqliteStore s(file);
  EXPECT_EQ(s.GetInt("CurrentLevel", 1), 4);
  EXPECT_EQ(s.GetInt("Money"), 250);
  EXPECT_TRUE(s.HasKey("Money"));
}

TEST_F(StoreTest, DeleteKeyAndDeleteAllAreDurable) {
  {
    engine::SqliteStore s(file);
    s.SetInt("a", 1);
    s.SetInt("b", 2);
    s.SetInt("c", 3);
    s.DeleteKey("a");
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetInt("a", 9), 9);
  }
  {
    engine::SqliteStore s(file);
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetInt("b"), 2);
    s.DeleteAll();
  }
  engine::SqliteStore s(file);
  EXPECT_FALSE(s.HasKey("b"));
  EXPECT_FALSE(s.HasKey("c"));
}

TEST_F(StoreTest, KeysAreDataNotSql) {
  engine::SqliteStore s(file);
  // Spliced into a statement, this key would end the string literal and drop the table. The second
  // key is written afterwards and would be lost with it.
  const std::string nasty = "x'); DROP TABLE prefs; --";
  s.SetInt(nasty, 5);
  s.SetInt("other", 6);
  engine::SqliteStore again(file);
  EXPECT_EQ(again.GetInt(nasty), 5);
  EXPECT_EQ(again.GetInt("other"), 6);
}

TEST_F(StoreTest, SetReturnsOnlyWhenOnDisk) {
  // A second connection sees the value at once: it was committed, not buffered.
  engine::SqliteStore writer(file);
  writer.SetInt("Level", 12);
  // The writer is still open, so the value cannot come from work done on closing.
  engine::SqliteStore reader(file);
  EXPECT_EQ(reader.GetInt("Level"), 12);
}

// A change of several keys that is stopped between its writes leaves all of it or none.
TEST_F(StoreTest, ATransactionStoppedBetweenItsWritesLeavesAllOrNothing) {
  {
    engine::SqliteStore s(file);
    s.SetInt("Money", 1000);
    s.SetInt("1_3", 0);
  }
  // stopAfter: how many rows the child writes before it dies; 0 dies before committing any.
  for (int stopAfter : {0, 1, 2}) {
    SCOPED_TRACE(stopAfter);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      engine::SqliteStore s(file);
      engine::Prefs::SetStore(&s);
      int written = 0;
      s.SetBeforeWriteHook([&](const std::string&) {
        if (written++ == stopAfter) _exit(7);
      });
      {
        engine::StoreTransaction purchase;
        engine::Prefs::SetInt("Money", 0);
        engine::Prefs::SetInt("1_3", 1);
        engine::Prefs::SetInt("Cluster_1", 2);
      }
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    engine::SqliteStore s(file);
    bool committed = WEXITSTATUS(status) == 0;
    EXPECT_EQ(committed, stopAfter >= 3);
    EXPECT_EQ(s.GetInt("Money"), committed ? 0 : 1000);
    EXPECT_EQ(s.GetInt("1_3"), committed ? 1 : 0);
    EXPECT_EQ(s.HasKey("Cluster_1"), committed);
  }
}

TEST_F(StoreTest, ATransactionReachesTheFileOnlyWhenItsOutermostScopeCloses) {
  engine::SqliteStore writer(file);
  engine::Prefs::SetStore(&writer);
  {
    engine::StoreTransaction outer;
    engine::Prefs::SetInt("CurrentLevel", 3);
    {
      engine::StoreTransaction inner;
      engine::Prefs::SetInt("Money", 40);
    }
    EXPECT_EQ(writer.GetInt("Money"), 40);  // this process sees its own change at once
    engine::SqliteStore reader(file);
    EXPECT_FALSE(reader.HasKey("Money"));
    EXPECT_FALSE(reader.HasKey("CurrentLevel"));
  }
  engine::SqliteStore reader(file);
  EXPECT_EQ(reader.GetInt("Money"), 40);
  EXPECT_EQ(reader.GetInt("CurrentLevel"), 3);
  engine::Prefs::SetStore(nullptr);
}

TEST_F(StoreTest, CorruptFileIsMovedAsideAndDefaultsApply) {
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // store opens the file.
  std::ofstream(file) << "this is not a database, just some text that fills a page........................";
  engine::LogCapture log;
  engine::SqliteStore s(file);
  ASSERT_TRUE(s.ok());
  EXPECT_EQ(s.GetInt("CurrentLevel", 1), 1);
  EXPECT_FALSE(s.movedAside().empty());
  EXPECT_TRUE(fs::exists(s.movedAside()));
  EXPECT_TRUE(log.ContainsPart("was corrupt or not a database"));
  s.SetInt("CurrentLevel", 2);
  engine::SqliteStore again(file);
  EXPECT_EQ(again.GetInt("CurrentLevel", 1), 2);
}

// A second connection to the file, as another process would hold it.
class RawDb {
 public:
  explicit RawDb(const std::string& file) { sqlite3_open(file.c_str(), &db_); }
  ~RawDb() { sqlite3_close(db_); }
  // Returns SQLite's result code; without a callback, result rows are dropped.
  int Exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }

 private:
  sqlite3* db_ = nullptr;
};

// A store in the old rollback-journal mode, as another tool or an older build leaves it.
void WriteRollbackStore(const std::string& file) {
  RawDb db(file);
  // The journal mode matters to the lock tests: in rollback mode BEGIN EXCLUSIVE shuts out readers
  // as well, while in WAL mode they could go on reading. The connection closes on return, so no
  // lock is left behind.
  db.Exec("PRAGMA journal_mode=DELETE");
  db.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
  db.Exec("INSERT INTO prefs VALUES('CurrentLevel', 7), ('PlayerMoney', 450)");
}

bool NothingMovedAside(const fs::path& dir) {
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().string().find(".corrupt") != std::string::npos) return false;
  return true;
}

TEST_F(StoreTest, ALockHeldPastTheWaitLeavesTheFileAlone) {
  WriteRollbackStore(file);
  RawDb other(file);
  ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
  engine::LogCapture log;
  {
    // The wait is kept short, since the lock is not released until this store is gone.
    engine::SqliteStore s(file, 200);
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.movedAside().empty());
    EXPECT_EQ(s.GetInt("CurrentLevel", 1), 1);  // unknown this run: defaults, in memory
    s.SetInt("CurrentLevel", 2);
    EXPECT_EQ(s.GetInt("CurrentLevel", 1), 2);
  }
  EXPECT_TRUE(log.ContainsPart("locked by another process"));
  EXPECT_TRUE(log.ContainsPart("could not be saved"));
  // Committed only after the store's scope has ended, so the store had no chance to write its 2
  // late, not even while closing.
  other.Exec("COMMIT");
  EXPECT_TRUE(NothingMovedAside(dir));
  engine::SqliteStore again(file);
  EXPECT_EQ(again.GetInt("CurrentLevel", 1), 7);  // the run's 2 never overwrote the real progress
  EXPECT_EQ(again.GetInt("PlayerMoney"), 450);
}

TEST_F(StoreTest, ALockReleasedWithinTheWaitIsWaitedFor) {
  WriteRollbackStore(file);
  RawDb other(file);
  ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
  // The store's constructor blocks this thread while the lock is held, so another thread has to
  // release it. It does so after about 300 ms, well within the wait of 5000.
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other.Exec("COMMIT");
  });
  engine::SqliteStore s(file, 5000);
  // Joined before the checks: destroying a joinable thread would end the process, and the thread
  // uses the local connection.
  release.join();
  EXPECT_TRUE(s.writable());
  EXPECT_EQ(s.GetInt("CurrentLevel", 1), 7);
  s.SetInt("CurrentLevel", 8);
  EXPECT_EQ(s.unsavedCount(), 0u);
}

// Runs in a child process: root writes through file modes, so it opens the store as nobody.
void OpenReadOnlyStore(const std::string& file) {
  // An ordinary user skips setuid. A failed switch exits with 3, which cannot be mistaken for a
  // pass (0) or a failed check (1).
  if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
  // The fixture switched stderr logging off, but EXPECT_EXIT matches its text against the child's
  // stderr.
  engine::Log::SetStderrEnabled(true);
  engine::SqliteStore s(file);
  bool read = s.ok() && !s.writable() && s.GetInt("CurrentLevel", 1) == 7;
  s.SetInt("PlayerMoney", 500);
  // The change is readable for the rest of the run and counted as unsaved.
  bool kept = s.GetInt("PlayerMoney") == 500 && s.unsavedCount() == 1;
  _exit(read && kept && s.movedAside().empty() ? 0 : 1);
}

// Whether every folder down to path lets others through (user nobody must reach the file).
bool EveryoneCanReach(const fs::path& path) {
  for (fs::path p = fs::absolute(path); ; p = p.parent_path()) {
    std::error_code ec;
    if ((fs::status(p, ec).permissions() & fs::perms::others_exec) == fs::perms::none) return false;
    if (p == p.root_path()) return true;
  }
}

// A folder of the test's own that user nobody can reach, for when the test's temp dir sits
// in a private one (a clone inside a 0700 folder); empty when none can be made.
fs::path FolderEveryoneCanReach() {
  for (const char* base : {"/tmp", "/var/tmp", "/dev/shm"}) {
    std::string pattern = std::string(base) + "/citysiege-store-readonly-XXXXXX";
    if (!EveryoneCanReach(base) || !mkdtemp(pattern.data())) continue;
    fs::permissions(pattern, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    return pattern;
  }
  return {};
}

TEST_F(StoreTest, AReadOnlyFileIsReadAndNeverChanged) {
  fs::path folder = dir;
  if (geteuid() == 0 && !EveryoneCanReach(dir)) {
    folder = FolderEveryoneCanReach();
    if (folder.empty()) GTEST_SKIP() << "user nobody can reach neither " << dir << " nor a folder made in /tmp, /var/tmp or /dev/shm";
  }
  struct Cleanup {
    fs::path own;
    ~Cleanup() {
      if (!own.empty()) fs::remove_all(own);
    }
  } cleanup{folder == dir ? fs::path() : folder};
  const std::string readOnly = (folder / "prefs.sqlite").string();
  WriteRollbackStore(readOnly);
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EXIT(OpenReadOnlyStore(readOnly), ::testing::ExitedWithCode(0), "is read-only");
  EXPECT_TRUE(NothingMovedAside(folder));
  fs::permissions(readOnly, fs::perms::owner_write, fs::perm_options::add);
  engine::SqliteStore again(readOnly);
  EXPECT_EQ(again.GetInt("CurrentLevel", 1), 7);
  EXPECT_EQ(again.GetInt("PlayerMoney"), 450);
}

// Runs in a child process, whose file size limit stands in for a full disk.
void FillTheDiskWhileSaving(const std::string& file) {
  engine::Log::SetStderrEnabled(true);
  // By default this signal kills a process that writes past its file size limit. Ignored, it lets
  // the write fail with an error the store can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  engine::SqliteStore s(file);
  // This first write creates the -wal file whose size is taken as the limit below.
  s.SetInt("CurrentLevel", 3);
  rlimit full{};
  full.rlim_cur = static_cast<rlim_t>(fs::file_size(file + "-wal"));  // no file may grow any more
  // The hard limit stays open so that the soft one can be raised again further down.
  full.rlim_max = RLIM_INFINITY;
  setrlimit(RLIMIT_FSIZE, &full);
  s.SetInt("CurrentLevel", 4);
  s.SetInt("PlayerMoney", 90);
  bool kept = s.unsavedCount() == 2 && s.GetInt("CurrentLevel") == 4 && s.movedAside().empty();
  full.rlim_cur = RLIM_INFINITY;
  setrlimit(RLIMIT_FSIZE, &full);
  s.SetInt("CurrentLeague", 1);  // every change retries those that waited
  _exit(kept && s.unsavedCount() == 0 ? 0 : 1);
}

TEST_F(StoreTest, AFullDiskKeepsChangesInMemoryAndWritesThemWhenThereIsRoom) {
  EXPECT_EXIT(FillTheDiskWhileSaving(file), ::testing::ExitedWithCode(0), "could not save");
  engine::SqliteStore again(file);
  // 4 rather than 3 shows that the delayed change was written, not just the one made before the
  // limit.
  EXPECT_EQ(again.GetInt("CurrentLevel"), 4);
  EXPECT_EQ(again.GetInt("PlayerMoney"), 90);
  EXPECT_EQ(again.GetInt("CurrentLeague"), 1);
}

// A disk so full that not even the small shared-memory file beside a WAL file can grow: the
// file is a link to /dev/full, where every write fails for want of space.
TEST_F(StoreTest, AWalFileWhoseSharedMemoryFileCannotBeMadeIsStillReadAndWritten) {
  {
    engine::SqliteStore s(file);
    s.SetInt("CurrentLevel", 7);
    s.SetInt("PlayerMoney", 450);
  }
  // The link below cannot be created while a file of that name exists.
  ASSERT_FALSE(fs::exists(file + "-shm")) << "a closed store leaves no shared-memory file";
  fs::create_symlink("/dev/full", file + "-shm");
  engine::LogCapture log;
  {
    engine::SqliteStore s(file);
    EXPECT_TRUE(s.ok());
    EXPECT_EQ(s.GetInt("CurrentLevel", 1), 7);
    EXPECT_EQ(s.GetInt("PlayerMoney"), 450);
    s.SetInt("PlayerMoney", 500);
    EXPECT_EQ(s.unsavedCount(), 0u);
  }
  EXPECT_TRUE(log.ContainsPart("without the shared-memory file"));
  EXPECT_FALSE(log.ContainsPart("cannot be used"));
  EXPECT_TRUE(NothingMovedAside(dir));
  // Removes the link, not its target, so the last store opens under normal conditions.
  fs::remove(file + "-shm");
  engine::SqliteStore again(file);
  EXPECT_EQ(again.GetInt("CurrentLevel", 1), 7);
  EXPECT_EQ(again.GetInt("PlayerMoney"), 500);
}

TEST_F(StoreTest, APathThatIsNoFileIsNeverMovedAside) {
  fs::create_directories(file);
  engine::SqliteStore s(file);
  EXPECT_FALSE(s.ok());
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_TRUE(NothingMovedAside(dir));
}

TEST_F(StoreTest, StoredValuesAreRangeCheckedBeforeTheyBecomeInts) {
  {
    RawDb db(file);
    // The value column has no type and no NOT NULL, so each row keeps the type it was inserted
    // with and NULL is accepted.
    db.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    db.Exec("INSERT INTO prefs VALUES('big', 1099511627776), ('low', -1099511627776), ('wrap', 4294967299),"
            "('text', 'abc'), ('null', NULL), ('real', 2.5), ('blob', x'00ff'), ('fine', 12)");
  }
  engine::LogCapture log;
  engine::SqliteStore s(file);
  // Integers out of range are clamped to the nearer end, and values that are not integers give the
  // default. "wrap" is 2^32 + 3: cut to 32 bits it would pass for a harmless 3, so it must come
  // out as the largest int.
  struct Case {
    const char* key;
    int expected;  // with a default of -5
  } cases[] = {{"big", std::numeric_limits<int>::max()},
               {"low", std::numeric_limits<int>::min()},
               {"wrap", std::numeric_limits<int>::max()},
               {"text", -5},
               {"null", -5},
               {"real", -5},
               {"blob", -5},
               {"fine", 12}};
  for (const Case& c : cases) EXPECT_EQ(s.GetInt(c.key, -5), c.expected) << c.key;
  EXPECT_TRUE(log.ContainsPart("\"big\" holds 1099511627776, past what an int holds"));
  EXPECT_TRUE(log.ContainsPart("\"text\" holds \"abc\", not an integer"));
  EXPECT_TRUE(log.ContainsPart("\"blob\" holds \"\\x00"));
  // A value in range must not be reported.
  EXPECT_FALSE(log.ContainsPart("\"fine\""));
}

// A store whose table has another shape takes no writes and says why, not "not an error".
TEST_F(StoreTest, AStoreOfAnotherShapeSaysWhyItsChangesAreNotSaved) {
  struct Case {
    const char* name;
    const char* schema;
    const char* reason;  // part of the warning
  } cases[] = {
      {"a view", "CREATE TABLE t(key TEXT PRIMARY KEY, value INTEGER); CREATE VIEW prefs AS SELECT * FROM t",
       "cannot modify prefs because it is a view"},
      {"no primary key", "CREATE TABLE prefs(key TEXT, value INTEGER)", "ON CONFLICT clause does not match"},
      {"another column", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER, owner TEXT NOT NULL)",
       "NOT NULL constraint failed: prefs.owner"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(file);
    {
      RawDb db(file);
      db.Exec(c.schema);
    }
    engine::LogCapture log;
    engine::SqliteStore s(file);
    s.SetInt("PlayerMoney", 5);
    EXPECT_EQ(s.unsavedCount(), 1u);
    EXPECT_EQ(s.GetInt("PlayerMoney"), 5);
    EXPECT_TRUE(log.ContainsPart(c.reason));
    EXPECT_FALSE(log.ContainsPart("not an error"));
    EXPECT_TRUE(NothingMovedAside(dir));
  }
}

// The log is cut back as it grows: thousands of changes leave it a fraction of its old
// unchecked size.
TEST_F(StoreTest, TheWriteAheadLogStaysSmall) {
  engine::SqliteStore s(file);
  for (int i = 0; i < 3000; ++i) s.SetInt("key" + std::to_string(i % 150), i);
  EXPECT_LT(fs::file_size(file + "-wal"), 200u * 1024u);
  EXPECT_EQ(s.unsavedCount(), 0u);
}

// Runs in a child: mounts a tmpfs of 200 KB (in a namespace of its own) and plays three
// levels' worth of changes on it. Exits 77 when no such mount can be made here.
[[noreturn]] void SaveOnATinyDisk(const fs::path& mountPoint) {
  if (unshare(CLONE_NEWNS) != 0) {
    uid_t uid = getuid();
    gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) _exit(77);
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
    std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
  }
  if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("citysiege-test", mountPoint.c_str(), "tmpfs", 0, "size=200k") != 0)
    _exit(77);
  const std::string file = (mountPoint / "prefs.sqlite").string();
  int saved = 0;
  {
    engine::SqliteStore s(file);
    for (int i = 0; i < 1200; ++i) {
      s.BeginTransaction();
      s.SetInt("isBuildingHarmed" + std::to_string(i % 16) + "_" + std::to_string(i % 40), i);
      s.SetInt("PlayerMoney", i);
      s.EndTransaction();
    }
    saved = s.unsavedCount() == 0 ? 1 : 0;
  }
  engine::SqliteStore again(file);
  _exit(saved && again.GetInt("PlayerMoney") == 1199 ? 0 : 1);
}

TEST_F(StoreTest, ATinyDiskKeepsEveryChange) {
  fs::path mountPoint = dir / "tiny";
  fs::create_directories(mountPoint);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) SaveOnATinyDisk(mountPoint);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no tmpfs can be mounted here (no mount namespace)";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "changes were lost on a 200 KB disk";
}

}  // namespace
