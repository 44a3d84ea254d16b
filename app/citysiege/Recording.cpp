/*
 * Writes a played session to a text file, reads it back and checks a replay against it. Input
 * events are plain script lines; everything else sits on lines that start with "# ", which
 * Recording::Load picks out itself. A recorder is opened before play with the seed and the
 * starting store, attached to the engine to log the screen size and events, told of each level
 * end, and finished with the closing time. LevelEndWatcher produces the level ends in the form
 * that both the recorder and the replay take, and the replay stops comparing at its first
 * difference.
 */
#include "app/citysiege/Recording.h"

#include <sqlite3.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/core/Paths.h"
#include "engine/input/Input.h"
#include "engine/input/Keys.h"
#include "engine/platform/Store.h"
#include "game/core/LevelManager.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/tools/StateHash.h"

namespace citysiege {

namespace {

// Written by Open and compared as a whole line by Load, so changing it makes existing recordings
// unreadable.
constexpr const char* kTitle = "# citysiege recording";

// These words must be ones engine::ParseAdFill accepts, because Load reads them back through it.
// The return after the switch serves a value outside the enumerators.
const char* AdFillName(engine::AdFill fill) {
  switch (fill) {
    case engine::AdFill::Fill: return "fill";
    case engine::AdFill::NoFill: return "nofill";
    case engine::AdFill::Skip: return "skip";
    case engine::AdFill::Fail: return "fail";
  }
  return "fill";
}

// The words of the input script, in which --input files are written as well; Load hands them to
// InputScript::Parse.
const char* PhaseName(engine::PointerPhase phase) {
  switch (phase) {
    case engine::PointerPhase::Down: return "down";
    case engine::PointerPhase::Move: return "move";
    case engine::PointerPhase::Up: return "up";
  }
  return "move";
}

// The rows of a prefs file, read without touching it; none when it cannot be read.
std::vector<std::pair<std::string, long long>> StoredValues(const std::filesystem::path& file) {
  std::vector<std::pair<std::string, long long>> rows;
  sqlite3* db = nullptr;
  // Read-only without the create flag, so a missing file fails to open instead of being made, and
  // the result is simply empty.
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* select = nullptr;
    // Sorted, so the same store always gives the same lines in the same order.
    if (sqlite3_prepare_v2(db, "select key, value from prefs order by key", -1, &select, nullptr) == SQLITE_OK) {
      while (sqlite3_step(select) == SQLITE_ROW) {
        // SQLite's text pointer is good only until the next step, so the row copies it into a
        // string. Rows with a null key or a value that is not an integer are skipped.
        const unsigned char* key = sqlite3_column_text(select, 0);
        if (key && sqlite3_column_type(select, 1) == SQLITE_INTEGER)
          rows.emplace_back(reinterpret_cast<const char*>(key), sqlite3_column_int64(select, 1));
      }
    }
    // Must come before the close, which fails while a statement is still open. It accepts the null
    // left by a failed prepare.
    sqlite3_finalize(select);
  }
  // Also needed after a failed open, since SQLite usually hands out a handle even then.
  sqlite3_close(db);
  return rows;
}

// The data dir's remote values on one line: compact JSON, or the text as it is when it is none.
std::string RemoteConfigLine(const std::filesystem::path& file) {
  std::string text, error;
  if (!std::filesystem::is_regular_file(file) || !engine::ReadTextFile(file.string(), text, error)) return "";
  // The false turns exceptions off, so bad text gives a discarded value instead. dump() without an
  // indent stays on one line, as line breaks inside strings are escaped.
  engine::Json json = engine::Json::parse(text, nullptr, false);
  if (!json.is_discarded()) return json.dump();
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text.empty() ? " " : text;
}

}  // namespace

// Goes over the same text twice: InputScript::Parse takes the events, then the loop takes the "# "
// lines. Lines with an unknown word after "# " are passed over.
std::optional<Recording> Recording::Load(const std::string& file, std::string& error) {
  std::string text;
  if (!engine::ReadTextFile(file, text, error)) return std::nullopt;
  Recording r;
  auto script = engine::InputScript::Parse(text, file, error);
  if (!script) return std::nullopt;
  r.input = std::move(*script);
  std::istringstream in(text);
  std::string line;
  int number = 0;
  bool titled = false;
  while (std::getline(in, line)) {
    ++number;
    // Lets a file with Windows line ends compare equal to the title and keeps the carriage return
    // out of the values.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("# ", 0) != 0) continue;
    auto fail = [&](const std::string& problem) {
      error = file + ":" + std::to_string(number) + ": " + problem;
      return std::nullopt;
    };
    std::istringstream fields(line.substr(2));
    std::string what;
    fields >> what;
    if (line == kTitle) {
      titled = true;
    } else if (what == "seed") {
      if (!(fields >> r.seed)) return fail("expected # seed N");
    } else if (what == "ads") {
      std::string mode;
      fields >> mode;
      auto fill = engine::ParseAdFill(mode);
      if (!fill) return fail("not an ad mode: " + mode);
      r.ads = *fill;
    } else if (what == "level-scene") {
      fields >> r.levelScene;
    } else if (what == "remote_config") {
      // sizeof counts the terminating null, hence the minus one. The rest of the line is taken
      // whole because JSON may contain blanks.
      constexpr size_t kPrefix = sizeof("# remote_config ") - 1;
      r.remoteConfig = line.size() > kPrefix ? line.substr(kPrefix) : "";
    } else if (what == "store") {
      long long value = 0;
      std::string key;
      // The value comes first so that the key can be the rest of the line, blanks included: "#
      // store 5 best score" gives 5 and "best score".
      if (!(fields >> value) || !std::getline(fields >> std::ws, key) || key.empty())
        return fail("expected # store VALUE KEY");
      r.store.emplace_back(key, value);
    } else if (what == "level_end") {
      LevelEnd end;
      std::string result;
      if (!(fields >> end.level >> result >> end.hash) || (result != "complete" && result != "fail"))
        return fail("expected # level_end LEVEL complete|fail HASH");
      end.complete = result == "complete";
      r.levelEnds.push_back(end);
    } else if (what == "screen") {
      glm::ivec2 size;
      if (!(fields >> size.x >> size.y) || size.x < 1 || size.y < 1 || size.x > 16384 || size.y > 16384)
        return fail("expected # screen WIDTH HEIGHT (pixels, 1 to 16384)");
      r.screen = size;
    } else if (what == "end") {
      double seconds = 0;
      // The negated form refuses NaN as well as negative times.
      if (!(fields >> seconds) || !(seconds >= 0)) return fail("expected # end SECONDS");
      r.end = seconds;
    }
  }
  if (!titled) {
    error = file + ": not a recording (its first line is not \"" + kTitle + "\")";
    return std::nullopt;
  }
  return r;
}

// The level number is taken at the start and kept for the end event, so the report does not depend
// on whether the stored number has moved on by then. The handlers hold this, so the watcher must
// stay where it is until its destructor removes them.
void LevelEndWatcher::Subscribe() {
  startId_ = game::LevelManager::LevelStart().Add([this] { level_ = game::PlayerPrefKeys::CurrentLevel(); });
  completeId_ = game::LevelManager::LevelComplete().Add([this] { onEnd_({level_, true, game::StateHash()}); });
  failId_ = game::LevelManager::LevelFail().Add([this] { onEnd_({level_, false, game::StateHash()}); });
}

LevelEndWatcher::~LevelEndWatcher() {
  game::LevelManager::LevelStart().Remove(startId_);
  game::LevelManager::LevelComplete().Remove(completeId_);
  game::LevelManager::LevelFail().Remove(failId_);
}

// Replaces an existing file. The store and remote values are copied as they stand at this call, so
// it has to come before the session changes them.
std::unique_ptr<SessionRecorder> SessionRecorder::Open(const std::string& file, unsigned seed, engine::AdFill ads,
                                                       const std::string& levelScene,
                                                       const std::filesystem::path& dataDir, std::string& error) {
  std::FILE* out = std::fopen(file.c_str(), "w");
  if (!out) {
    error = "--record: cannot write " + file;
    return nullptr;
  }
  std::fprintf(out, "%s\n# seed %u\n# ads %s\n", kTitle, seed, AdFillName(ads));
  if (!levelScene.empty()) std::fprintf(out, "# level-scene %s\n", levelScene.c_str());
  std::string remote = RemoteConfigLine(dataDir / "remote_config.json");
  if (!remote.empty()) std::fprintf(out, "# remote_config %s\n", remote.c_str());
  for (const auto& [key, value] : StoredValues(dataDir / "prefs.sqlite"))
    std::fprintf(out, "# store %lld %s\n", value, key.c_str());
  // Puts the header on disk at once, so that it survives a crash during play.
  std::fflush(out);
  return std::unique_ptr<SessionRecorder>(new SessionRecorder(out));
}

SessionRecorder::~SessionRecorder() { std::fclose(out_); }

void SessionRecorder::Attach(engine::Engine& engine) {
  const glm::ivec2 screen = engine.GetSubsystem<engine::Input>().ScreenSize();
  std::fprintf(out_, "# screen %d %d\n", screen.x, screen.y);
  engine::Input::Recorder recorder;
  recorder.pointer = [this](const engine::ScriptedPointerEvent& e) {
    // 17 significant digits bring a double back exactly and 9 do so for a float, so the replay
    // gets the very same times and positions. With fewer, a replay could drift from the recording.
    std::fprintf(out_, "%.17g %s %.9g %.9g", e.time, PhaseName(e.phase), static_cast<double>(e.window.x),
                 static_cast<double>(e.window.y));
    // Finger 0 is left out, which keeps the line in the plain four-field form.
    if (e.finger) std::fprintf(out_, " %d", e.finger);
    std::fputc('\n', out_);
  };
  recorder.screen = [this](const engine::ScriptedScreenEvent& e) {
    std::fprintf(out_, "%.17g screen %d %d\n", e.time, e.size.x, e.size.y);
  };
  recorder.key = [this](const engine::ScriptedKeyEvent& k) {
    std::fprintf(out_, "%.17g key %s %s\n", k.time, std::string(engine::KeyName(k.key)).c_str(), k.down ? "down" : "up");
  };
  // The callbacks write through this, so the recorder has to outlive the input's use of them.
  engine.GetSubsystem<engine::Input>().Record(std::move(recorder));
}

void SessionRecorder::Ended(const LevelEnd& end) {
  std::fprintf(out_, "# level_end %d %s %s\n", end.level, end.complete ? "complete" : "fail", end.hash.c_str());
  // Flushed at each level end, so a crash later on loses only what followed.
  std::fflush(out_);
}

void SessionRecorder::Finish(double seconds) {
  std::fprintf(out_, "# end %.17g\n", seconds);
  std::fflush(out_);
}

void SessionReplay::Attach(engine::Engine& engine, bool windowed) {
  // A window keeps its own size; only a run without one takes the recorded size.
  if (screen_ && !windowed) engine.GetSubsystem<engine::Input>().SetScreenSize(*screen_);
}

void SessionReplay::Ended(const LevelEnd& end) {
  // Once one end differs, later ones would mostly repeat the same cause, so only the first is
  // kept.
  if (differs()) return;
  const size_t index = seen_++;
  auto describe = [](const LevelEnd& e) {
    return std::string(e.complete ? "won" : "lost") + " on state " + e.hash;
  };
  if (index >= expected_.size()) {
    difference_ = "level " + std::to_string(end.level) + " ended (" + describe(end) +
                  ") where the recording ends no more levels";
  } else if (const LevelEnd& want = expected_[index];
             want.level != end.level || want.complete != end.complete || want.hash != end.hash) {
    // With equal levels this reads "level 3 differs: the recording won on state X, the replay lost
    // on state Y". If the replay ended level 4 instead, "ended level 4" comes before its result.
    difference_ = "level " + std::to_string(want.level) + " differs: the recording " + describe(want) +
                  ", the replay " + (want.level != end.level ? "ended level " + std::to_string(end.level) + " " : "") +
                  describe(end);
  }
}

// Returns the exit code. A stored difference goes first; otherwise a replay that ended too few
// levels fails too: with 5 expected and 3 seen, expected_[3], the fourth, is named.
int SessionReplay::Report(std::FILE* out) const {
  if (differs()) {
    std::fprintf(out, "citysiege: replay: %s\n", difference_.c_str());
    return 1;
  }
  if (seen_ < expected_.size()) {
    std::fprintf(out,
                 "citysiege: replay: level %d differs: the recording %s it on state %s, the replay had not ended "
                 "it when the recording stops\n",
                 expected_[seen_].level, expected_[seen_].complete ? "won" : "lost", expected_[seen_].hash.c_str());
    return 1;
  }
  std::fprintf(out, "citysiege: replay: the same as the recording, %zu level end%s alike\n", seen_,
               seen_ == 1 ? "" : "s");
  return 0;
}

// Sets only the keys the recording names and removes none, so other keys already in the data dir
// stay; that is why a replay wants a fresh one.
void RestoreStore(const Recording& recording) {
  engine::StoreTransaction transaction;
  for (const auto& [key, value] : recording.store) engine::Prefs::SetInt(key, static_cast<int>(value));
}

}  // namespace citysiege
