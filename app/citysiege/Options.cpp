/*
 * Turns the command line into an Options value and holds the program's usage and version texts.
 * ParseOptions walks argv once, checking each value as it is stored, and then tests the
 * combinations of flags, which has to wait until all are known because they may come in any order.
 * The first problem ends the parse with a message in error and no Options at all. Nothing here
 * prints or acts on a flag; that is left to the caller.
 */
#include "app/citysiege/Options.h"

#include <cstring>

#include "engine/core/CharConv.h"
#include "engine/platform/SimulatedAds.h"

namespace citysiege {
namespace {

// Succeeds only when the whole text was consumed, so "10s" is refused. There is no test for NaN
// here, so callers must write their range checks in a form that NaN fails. After false, out may
// hold a partial result.
template <class T>
bool ParseNumber(const char* text, T& out) {
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = engine::FromChars(text, end, out);
  return ec == std::errc() && ptr == end;
}

// Simulated time a run can be asked for: well past any soak, and far from where frame
// counts stop fitting their integers.
constexpr double kMaxSeconds = 1e7;
// 10000000 seconds at 60 frames each give 600000000, the figure that the usage text and the
// --frames message spell out by hand. Change them together.
constexpr long kMaxFrames = static_cast<long>(kMaxSeconds) * 60;
// Small enough for an int, which the cast of --levels below relies on. The usage text and the
// error message repeat the figure.
constexpr long kMaxLevels = 1000000;

}  // namespace

// Adjacent string literals are joined at compile time, so CITYSIEGE_VERSION must be defined as a
// quoted string, not a bare number.
const char* Version() { return "citysiege " CITYSIEGE_VERSION "\n"; }

// One string literal, so the pointer stays valid for the whole run and must not be freed. The
// limits in it are typed out and do not follow the constants above.
const char* Usage() {
  return "usage: citysiege [-h|--help] [--version] [--headless] [--data-dir DIR] [--seed N]\n"
         "                 [--frames N] [--seconds S] [--input FILE] [--screenshot FILE [--at S]]\n"
         "                 [--gles] [--autoplay [--buy-upgrades]] [--levels N] [--verbose] [--summary]\n"
         "                 [--fps] [--ads fill|nofill|skip|fail] [--scene NAME] [--level-scene NAME]\n"
         "                 [--record FILE | --replay FILE] [--physics-threads N]\n"
         "  -h, --help       print this and exit\n"
         "  --version        print the version and exit\n"
         "  --headless       no window; 60 simulated frames per second, as fast as the CPU runs\n"
         "  --data-dir DIR   store, logs and analytics (default $XDG_DATA_HOME/citysiege)\n"
         "  --seed N         seeds the random generator\n"
         "  --frames N       stop after N frames (at most 600000000)\n"
         "  --seconds S      stop after S simulated seconds (at most 10000000)\n"
         "  --input FILE     replay input, one event a line: <seconds> down|move|up <x> <y> (the\n"
         "                   pointer, in pixels of the 540x960 window from the top-left) or\n"
         "                   <seconds> key <name> down|up (space, return, escape, tab, backspace,\n"
         "                   left, right, up, down, a to z, 0 to 9)\n"
         "  --screenshot FILE  render offscreen and write a PNG at simulated second --at S, then exit\n"
         "  --at S           when --screenshot captures (default 0, at most 10000000)\n"
         "  --gles           draw with OpenGL ES 3.0 instead of OpenGL 3.3 core\n"
         "  --autoplay       a built-in player plays; it reports on stdout as JSON lines\n"
         "  --buy-upgrades   with --autoplay: the player also spends its money on the start screen's\n"
         "                   upgrade buttons, the cheapest first\n"
         "  --levels N       stop after N completed levels, each with its whole flow: its level-end\n"
         "                   screen, its leaderboard and the next level loaded (at most 1000000)\n"
         "  --verbose        also show the log's info and debug lines on stderr (the log file in the\n"
         "                   data dir always has them; by default stderr shows warnings and errors)\n"
         "  --fps            show the frame time on screen: the mean and the worst frame of each half\n"
         "                   second of wall-clock time, and the frames per second\n"
         "  --summary        at exit, say what happened: levels won or lost, money, time played,\n"
         "                   where the log and a picture of the last level end are (autoplay\n"
         "                   milestones then go to autoplay.jsonl in the data dir)\n"
         "  --ads MODE       the simulated ad network: fill (default: every ad plays until closed),\n"
         "                   nofill (no ad is ever ready), skip (videos are skipped), fail (videos fail)\n"
         "  --scene NAME     start in that scene instead of the splash, to look at one screen\n"
         "                   (the splash's game-wide objects are then missing)\n"
         "  --level-scene NAME  every level plays content/scenes/NAME.json (a generated level, a sample)\n"
         "  --record FILE    write the session's pointer and key events, seed and starting store, and\n"
         "                   each level end's state hash, for a bug report\n"
         "  --replay FILE    play a recording again from its store (in a fresh data dir) and check\n"
         "                   every level end against it; exit 1 at the first that differs\n"
         "  --physics-threads N  step physics on N threads (1 to 64; default 1); more than one needs\n"
         "                   a build with ENGINE_PHYSICS_THREADS, and changes no result\n";
}

// A flag given twice keeps its last value. --help and --version are only noted, not acted on, so
// an unknown flag after them is still an error.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options o;
  // Needed because 0 is both the default of screenshotAt and a legal value: from the number alone,
  // "--at 0" could not be told from no --at.
  bool sawAt = false;
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    // Steps i onto the value, so the loop's own ++i then lands on the next flag; call it at most
    // once per flag. The word is taken as it is: in "--data-dir --headless" the directory is named
    // "--headless". On null, error is already set.
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) {
        error = flag + " needs a value";
        return nullptr;
      }
      return argv[++i];
    };
    // A value that must not be empty (a file or directory name).
    auto name = [&](const char* what) -> const char* {
      // A null from value() is passed on with its message kept; an empty word gets a message of
      // its own. Without this, an empty name would look like a flag that was never given, since
      // Options uses empty strings for that.
      const char* v = value();
      if (v && !*v) {
        error = flag + " needs " + what;
        return nullptr;
      }
      return v;
    };
    if (flag == "-h" || flag == "--help") {
      o.help = true;
    } else if (flag == "--version") {
      o.version = true;
    } else if (flag == "--headless") {
      o.headless = true;
    } else if (flag == "--data-dir") {
      const char* v = name("a directory");
      if (!v) return std::nullopt;
      o.dataDir = v;
    } else if (flag == "--seed") {
      const char* v = value();
      // The type itself sets the range, so no separate test follows as it does for the other
      // numbers. The message gives the limits of a 32-bit unsigned.
      unsigned seed = 0;
      if (!v) return std::nullopt;
      if (!ParseNumber(v, seed)) {
        error = std::string("--seed: not an integer from 0 to 4294967295: ") + v;
        return std::nullopt;
      }
      o.seed = seed;
    } else if (flag == "--frames") {
      const char* v = value();
      long frames = 0;
      if (!v) return std::nullopt;
      // Zero is allowed. The number is parsed as a long, and the upper limit is kMaxFrames.
      if (!ParseNumber(v, frames) || frames < 0 || frames > kMaxFrames) {
        error = std::string("--frames: not an integer from 0 to 600000000: ") + v;
        return std::nullopt;
      }
      o.frames = frames;
    } else if (flag == "--seconds") {
      const char* v = value();
      double seconds = 0;
      if (!v) return std::nullopt;
      // Written as a negated range because every comparison with NaN is false: the inner test
      // fails and the value is refused. The form "seconds < 0 || seconds > kMaxSeconds" would let
      // NaN through.
      if (!ParseNumber(v, seconds) || !(seconds >= 0 && seconds <= kMaxSeconds)) {
        error = std::string("--seconds: not a number from 0 to 10000000: ") + v;
        return std::nullopt;
      }
      o.seconds = seconds;
    } else if (flag == "--screenshot") {
      const char* v = name("a file name");
      if (!v) return std::nullopt;
      o.screenshot = v;
    } else if (flag == "--at") {
      const char* v = value();
      if (!v) return std::nullopt;
      // Parses straight into the result, which is harmless on failure because o is then dropped as
      // a whole. The negated range refuses NaN, as for --seconds.
      if (!ParseNumber(v, o.screenshotAt) || !(o.screenshotAt >= 0 && o.screenshotAt <= kMaxSeconds)) {
        error = std::string("--at: not a number from 0 to 10000000: ") + v;
        return std::nullopt;
      }
      sawAt = true;
    } else if (flag == "--gles") {
      o.gles = true;
    } else if (flag == "--input") {
      const char* v = name("a file");
      if (!v) return std::nullopt;
      o.inputFile = v;
    } else if (flag == "--autoplay") {
      o.autoplay = true;
    } else if (flag == "--buy-upgrades") {
      o.buyUpgrades = true;
    } else if (flag == "--verbose") {
      o.verbose = true;
    } else if (flag == "--fps") {
      o.fps = true;
    } else if (flag == "--summary") {
      o.summary = true;
    } else if (flag == "--scene") {
      const char* v = name("a scene name");
      if (!v) return std::nullopt;
      o.scene = v;
    } else if (flag == "--levels") {
      const char* v = value();
      long levels = 0;
      if (!v) return std::nullopt;
      // Zero is refused here, unlike for --frames: a run that stops after completed levels needs
      // at least one.
      if (!ParseNumber(v, levels) || levels < 1 || levels > kMaxLevels) {
        error = std::string("--levels: not an integer from 1 to 1000000: ") + v;
        return std::nullopt;
      }
      // Nothing is lost in the cast, since the value is between 1 and 1000000 by now.
      o.levels = static_cast<int>(levels);
    } else if (flag == "--physics-threads") {
      const char* v = value();
      long threads = 0;
      if (!v) return std::nullopt;
      // Only the range is checked. Whether the build can step physics on more than one thread is
      // not looked at here.
      if (!ParseNumber(v, threads) || threads < 1 || threads > 64) {
        error = std::string("--physics-threads: not an integer from 1 to 64: ") + v;
        return std::nullopt;
      }
      o.physicsThreads = static_cast<int>(threads);
    } else if (flag == "--level-scene") {
      const char* v = name("a scene name");
      if (!v) return std::nullopt;
      o.levelScene = v;
    } else if (flag == "--record" || flag == "--replay") {
      // Both flags share this branch; the conditional below yields the field itself, so the
      // assignment goes to record or to replay.
      const char* v = name("a file");
      if (!v) return std::nullopt;
      (flag == "--record" ? o.record : o.replay) = v;
    } else if (flag == "--ads") {
      const char* v = value();
      if (!v) return std::nullopt;
      // Recording::Load reads a recording's ad mode through the same function, so the command line
      // and recordings share one set of words.
      std::optional<engine::AdFill> fill = engine::ParseAdFill(v);
      if (!fill) {
        error = std::string("--ads: not one of fill, nofill, skip, fail: ") + v;
        return std::nullopt;
      }
      o.ads = *fill;
    } else {
      error = "unknown flag: " + flag;
      return std::nullopt;
    }
  }
  // Names only the first clash in the order of the chain, so with both --input and --autoplay the
  // message speaks of --input. The seed is tested for being present, not for its value, so "--seed
  // 0" clashes as well.
  if (!o.replay.empty()) {
    // The recording says what the session played from and what it did.
    const char* clash = !o.record.empty() ? "--record" : !o.inputFile.empty() ? "--input" : o.autoplay ? "--autoplay"
                        : o.seed ? "--seed" : !o.levelScene.empty() ? "--level-scene" : !o.screenshot.empty() ? "--screenshot"
                                                                                                            : nullptr;
    if (clash) {
      error = std::string("--replay plays what the recording holds; it cannot go with ") + clash;
      return std::nullopt;
    }
  }
  // A --replay with --screenshot has already been turned away above; this covers recording alone.
  if (!o.record.empty() && !o.screenshot.empty()) {
    error = "--record records a played session, not a --screenshot";
    return std::nullopt;
  }
  // Tested after the loop, so "--buy-upgrades --autoplay" is as good as the other order.
  if (o.buyUpgrades && !o.autoplay) {
    error = "--buy-upgrades needs --autoplay";
    return std::nullopt;
  }
  // Uses sawAt, so even an explicit "--at 0" without a screenshot is reported.
  if (sawAt && o.screenshot.empty()) {
    error = "--at needs --screenshot FILE";
    return std::nullopt;
  }
  return o;
}

}  // namespace citysiege
