#pragma once
// Recordings of played sessions, for bug reports: --record FILE writes every pointer and key
// event in the --input format, headed by what else the session played from (seed, ads,
// level scene, remote values, the store as it was), and the state hash of every level end as
// it happens; --replay FILE plays it again from that store and checks each level end against
// the recording, stopping at the first that differs.
//
//   # citysiege recording
//   # seed 42
//   # ads fill
//   # remote_config {"InterFrequency":30}
//   # store 120 PlayerMoney
//   # screen 540 960
//   0.016666666666666666 down 270 620
//   0.5 down 100 700 1
//   2.25 screen 720 1280
//   # level_end 1 complete 2375f7b9179a9154
//   # end 61.5
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/platform/SimulatedAds.h"

namespace engine {
class Engine;
}

namespace citysiege {

struct LevelEnd {
  int level = 0;
  bool complete = false;
  std::string hash;
};

struct Recording {
  unsigned seed = 0;
  engine::AdFill ads = engine::AdFill::Fill;
  std::string levelScene;
  std::string remoteConfig;  // the file's text on one line; empty: none
  std::vector<std::pair<std::string, long long>> store;  // (key, value)
  engine::InputScript input;
  std::vector<LevelEnd> levelEnds;
  std::optional<double> end;  // s of game time the session lasted
  std::optional<glm::ivec2> screen;  // the game's pixels, which lay out its screens

  // On failure returns nullopt and sets error, naming the file and line.
  static std::optional<Recording> Load(const std::string& file, std::string& error);
};

// Follows the level events and hands each level end, with its state hash, to a handler.
class LevelEndWatcher {
 public:
  template <class F>
  explicit LevelEndWatcher(F&& onEnd) : onEnd_(std::forward<F>(onEnd)) {
    Subscribe();
  }
  ~LevelEndWatcher();
  LevelEndWatcher(const LevelEndWatcher&) = delete;
  LevelEndWatcher& operator=(const LevelEndWatcher&) = delete;

 private:
  void Subscribe();
  std::function<void(const LevelEnd&)> onEnd_;
  int level_ = 0;
  int startId_ = 0, completeId_ = 0, failId_ = 0;
};

// --record: the file is written as the session goes, each line flushed.
class SessionRecorder {
 public:
  // Writes the header; store: the prefs file of the data dir, as the session starts from it.
  static std::unique_ptr<SessionRecorder> Open(const std::string& file, unsigned seed, engine::AdFill ads,
                                               const std::string& levelScene, const std::filesystem::path& dataDir,
                                               std::string& error);
  ~SessionRecorder();
  // Records the screen and the events of this engine's input from now on.
  void Attach(engine::Engine& engine);
  void Finish(double seconds);

 private:
  explicit SessionRecorder(std::FILE* out) : out_(out), watcher_([this](const LevelEnd& e) { Ended(e); }) {}
  void Ended(const LevelEnd& end);
  std::FILE* out_;
  LevelEndWatcher watcher_;
};

// --replay: compares each level end with the recording's.
class SessionReplay {
 public:
  SessionReplay(std::vector<LevelEnd> expected, std::optional<glm::ivec2> screen)
      : expected_(std::move(expected)), screen_(screen), watcher_([this](const LevelEnd& e) { Ended(e); }) {}
  // Headless, the game takes the recorded screen's size (a window keeps its own).
  void Attach(engine::Engine& engine, bool windowed);
  // A level end differed: the run should stop.
  bool differs() const { return !difference_.empty(); }
  // Says how the replay went; the exit code: 0 alike, 1 not.
  int Report(std::FILE* out) const;

 private:
  void Ended(const LevelEnd& end);
  std::vector<LevelEnd> expected_;
  std::optional<glm::ivec2> screen_;
  size_t seen_ = 0;
  std::string difference_;
  LevelEndWatcher watcher_;
};

// The store of a fresh data dir takes the recording's values (in one commit).
void RestoreStore(const Recording& recording);

}  // namespace citysiege
