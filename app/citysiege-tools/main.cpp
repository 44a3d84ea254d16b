// citysiege-tools: the authoring program.
//
//   citysiege-tools generate --data ASSET --seed N --out content/scenes/NAME.json [field flags]
//   citysiege-tools balance --levels N --seeds A-B [--out DIR] [--jobs J] [--remote-config FILE]
//                           [--compare FILE_A FILE_B] [--ads MODE] [--timeout S]
//
// runs the level generator on a data asset (a resource path, "levelgen/LevelGeneratorData")
// and writes a playable level scene. The flags after --data change the asset's fields for
// this run only. Bad arguments: usage and exit 2; an output that cannot be written: exit 1.
// The file is written whole or not at all (a temporary file renamed into place).
//
// balance is the balance lab (game/tools/balance/lab.py): it plays the game built beside
// this program, many seeds at once, and writes levels.csv, charts and report.md.
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/ContentDir.h"
#include "engine/EngineTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "game/GameTypes.h"
#include "game/tools/GeneratedLevel.h"
#include "game/tools/LevelGeneratorSO.h"

namespace {

// UsageError prints this to stderr after the problem, and main prints it to stdout for --help. The
// flag list is plain text, so a flag added to the maps in Generate has to be added here by hand.
const char* kUsage =
    "usage: citysiege-tools generate --data ASSET --seed N --out FILE [options]\n"
    "       citysiege-tools balance --levels N --seeds A-B [--out DIR] [--jobs J] [--remote-config FILE]\n"
    "                               [--compare FILE_A FILE_B] [--ads MODE] [--timeout S] (--help: more)\n"
    "  --data ASSET           level generator data, a resource path (levelgen/LevelGeneratorData)\n"
    "  --seed N               random seed (the data's randomSeed)\n"
    "  --out FILE             the level scene to write (content/scenes/NAME.json; play it with\n"
    "                         citysiege --level-scene NAME)\n"
    "  --base-scene NAME      game scene whose player, cameras, gates and level end frame the road\n"
    "                         (default GameScene1)\n"
    "  changes to the data's fields for this run:\n"
    "  --roads N              numberOfRoadToBeGenerated (1 to 100)\n"
    "  --length N             roadLenght, steps per road (at least 2)\n"
    "  --width W              roadWidth\n"
    "  --curves N             curveCount, bends per road\n"
    "  --flat-step F          flatStep, forward length of a step\n"
    "  --horizontal-curve F   horizontalStepCurve, sideways offset of a left or right bend\n"
    "  --vertical-curve F     verticalStepCurve, height offset of an up or down bend\n"
    "  --collectables N       collectableCount\n"
    "  --obstacles N          obstacleCount\n"
    "  --collectable PREFAB   collectableTemplate (prefabs/...json)\n"
    "  --obstacle PREFAB      obstacleTemplate\n"
    "  --finish-line PREFAB   finishlineTemplate\n"
    "  --material PATH        roadMaterial (a material resource path)\n";

// Returns the exit code so that a caller can end with return UsageError(...). Generate also uses
// it for faults found after the engine has started, such as a missing asset or data that cannot
// make a level, so those exit with 2 as well.
int UsageError(const std::string& problem) {
  std::fprintf(stderr, "citysiege-tools: %s\n%s", problem.c_str(), kUsage);
  return 2;
}

// The whole text must be a number: "12" gives 12, while "12x" stops at the x, leaves ptr short of
// end and is refused, as is "1.5" for an int. An out-of-range value comes back as an error in ec.
// After false, out may still have been written, so callers must not use it.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // from_chars accepts "inf" and "nan" as floating-point text, and without this test they would
  // reach the road's dimensions. When nothing was parsed, out keeps the caller's 0, which is
  // finite, and the last line refuses the text.
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(out)) return false;
  }
  return ec == std::errc() && ptr == end && !text.empty();
}

// Reads every flag first, then starts the engine, loads the asset, applies the queued edits,
// checks the result, generates and writes. Flag and number mistakes are thus reported before any
// content is loaded.
int Generate(int argc, char** argv) {
  std::string dataPath, out, baseScene = "GameScene1";
  // Stays unset without --seed, and then the asset's own randomSeed is kept.
  std::optional<int> seed;
  // Field flags are applied once the asset is loaded, in the order given.
  std::vector<std::function<bool(game::LevelGeneratorSO&, std::string&)>> edits;

  // Parses at once, so a bad number is reported with its flag, but only queues the write because
  // there is no asset yet. The queued function captures field and n by value since it runs long
  // after this call has returned.
  auto intField = [&](const std::string& v, int game::LevelGeneratorSO::*field) -> bool {
    int n = 0;
    if (!ParseNumber(v, n)) return false;
    // The comma expression assigns and then yields true: the number was already checked, so this
    // edit cannot fail.
    edits.push_back([field, n](game::LevelGeneratorSO& d, std::string&) { return (d.*field = n), true; });
    return true;
  };
  auto floatField = [&](const std::string& v, float game::LevelGeneratorSO::*field) -> bool {
    float f = 0;
    if (!ParseNumber(v, f)) return false;
    edits.push_back([field, f](game::LevelGeneratorSO& d, std::string&) { return (d.*field = f), true; });
    return true;
  };
  // Unlike the number flags, nothing can be checked here: loading a prefab has to wait for the
  // engine, so a wrong path is only found when the edit runs.
  auto prefabField = [&](const std::string& flag, const std::string& v, engine::PrefabRef game::LevelGeneratorSO::*field) {
    edits.push_back([flag, v, field](game::LevelGeneratorSO& d, std::string& error) {
      (d.*field).prefab = engine::Prefab::Load(v);
      if (!(d.*field).prefab) error = flag + ": no prefab \"" + v + "\"";
      return static_cast<bool>((d.*field).prefab);
    });
  };
  // Pointers to members let one lambda serve all fields of a type. A further int field needs just
  // an entry here and a line in the usage text.
  const std::map<std::string, int game::LevelGeneratorSO::*> ints{{"--roads", &game::LevelGeneratorSO::numberOfRoadToBeGenerated},
                                                                   {"--length", &game::LevelGeneratorSO::roadLenght},
                                                                   {"--curves", &game::LevelGeneratorSO::curveCount},
                                                                   {"--collectables", &game::LevelGeneratorSO::collectableCount},
                                                                   {"--obstacles", &game::LevelGeneratorSO::obstacleCount}};
  const std::map<std::string, float game::LevelGeneratorSO::*> floats{
      {"--width", &game::LevelGeneratorSO::roadWidth},
      {"--flat-step", &game::LevelGeneratorSO::flatStep},
      {"--horizontal-curve", &game::LevelGeneratorSO::horizontalStepCurve},
      {"--vertical-curve", &game::LevelGeneratorSO::verticalStepCurve}};
  const std::map<std::string, engine::PrefabRef game::LevelGeneratorSO::*> prefabs{
      {"--collectable", &game::LevelGeneratorSO::collectableTemplate},
      {"--obstacle", &game::LevelGeneratorSO::obstacleTemplate},
      {"--finish-line", &game::LevelGeneratorSO::finishlineTemplate}};

  // Starts at 2, after the program name and the command. Each flag takes one value, so a round
  // consumes two words.
  for (int i = 2; i < argc; ++i) {
    std::string flag = argv[i];
    // Tested before the flag is looked up, so an unknown flag in last place is reported as needing
    // a value.
    if (i + 1 >= argc) return UsageError(flag + " needs a value");
    // The next word is taken as it is, even with a leading dash, which is what lets
    // "--vertical-curve -2" work.
    std::string v = argv[++i];
    if (flag == "--data") {
      dataPath = v;
    } else if (flag == "--out") {
      out = v;
    } else if (flag == "--base-scene") {
      baseScene = v;
    } else if (flag == "--seed") {
      int n = 0;
      if (!ParseNumber(v, n)) return UsageError("--seed: not an integer: " + v);
      seed = n;
    } else if (auto it = ints.find(flag); it != ints.end()) {
      if (!intField(v, it->second)) return UsageError(flag + ": not an integer: " + v);
    } else if (auto ft = floats.find(flag); ft != floats.end()) {
      if (!floatField(v, ft->second)) return UsageError(flag + ": not a number: " + v);
    } else if (auto pt = prefabs.find(flag); pt != prefabs.end()) {
      prefabField(flag, v, pt->second);
    } else if (flag == "--material") {
      // The path travels as a JSON string because that is the form FieldIO reads. A read that
      // succeeds but leaves the material null counts as a failure too.
      edits.push_back([v](game::LevelGeneratorSO& d, std::string& error) {
        engine::Json j = v;
        engine::ReadContext c;
        c.file = "--material";
        if (!engine::FieldIO<std::shared_ptr<engine::Material>>::Read(j, d.roadMaterial, c) || !d.roadMaterial) {
          error = "--material: no material \"" + v + "\"";
          return false;
        }
        return true;
      });
    } else {
      return UsageError("unknown flag: " + flag);
    }
  }
  if (dataPath.empty()) return UsageError("--data ASSET is needed");
  if (out.empty()) return UsageError("--out FILE is needed");
  if (baseScene.empty()) return UsageError("--base-scene needs a scene name");

  // Has to exist before Resources::Load and before the edits, which load prefabs and materials.
  engine::Engine engine({citysiege::ContentDirFromEnvironment(), {}, "City Siege tools", std::nullopt, {}},
                        std::make_unique<engine::ManualClock>());
  engine.scenes().CreateScene("Generated");
  // The edits below change this loaded object in memory, not the asset's file. GenerateLevel is
  // handed dataPath, not this pointer, so both calls must name the same path.
  auto* data = engine::Resources::Load<game::LevelGeneratorSO>(dataPath);
  if (!data) {
    return UsageError("--data: no level generator data \"" + dataPath + "\"");
  }
  std::string error;
  // Stops at the first edit that fails, which has put its message in error. A flag given twice is
  // applied twice, so the later value stands.
  for (auto& edit : edits)
    if (!edit(*data, error)) return UsageError(error);
  if (seed) data->randomSeed = *seed;
  // Checked after the edits and the seed, so the test sees the values this run will use.
  auto problems = game::LevelDataProblems(*data);
  if (!problems.empty()) {
    std::string all;
    // Joins the problems into one line: "a" and "b" become "a; b".
    for (const auto& p : problems) all += (all.empty() ? "" : "; ") + p;
    return UsageError("the data cannot make a level: " + all);
  }
  game::GeneratedLevel level = game::GenerateLevel(dataPath, baseScene);
  // A null scene is how GenerateLevel reports failure, with the reason in level.error.
  if (level.scene.is_null()) return UsageError(level.error);
  if (!engine::WriteTextFileAtomically(out, level.scene.dump(1) + "\n", error)) {
    std::fprintf(stderr, "citysiege-tools: %s\n", error.c_str());
    return 1;
  }
  std::printf("citysiege-tools: wrote %s\n", out.c_str());
  return 0;
}

// Hands the command line to the lab's script, with the game beside this program to play.
int Balance(int argc, char** argv) {
  std::error_code ec;
  // On Linux this link names the running binary. argv[0] is only the fallback, as it can be a bare
  // name found through PATH, whose parent path is empty.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::string game = (ec ? std::filesystem::path(argv[0]) : self).parent_path() / "citysiege";
  // Debian's python3, whose packages (matplotlib) the setup installs, before any other.
  const char* python = access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
  // The user's words follow unchanged: "balance --levels 5" runs python with the script, --game,
  // the game's path, --levels and 5. Checking them is left to the script.
  std::vector<std::string> args{python, CITYSIEGE_BALANCE_LAB, "--game", game};
  for (int i = 2; i < argc; ++i) args.emplace_back(argv[i]);
  // These pointers lead into the strings of args, so args must not change from here on. execvp
  // needs the closing null pointer.
  std::vector<char*> cargs;
  for (std::string& a : args) cargs.push_back(a.data());
  cargs.push_back(nullptr);
  // A successful execvp replaces the process, and text still in the stdio buffer would be lost.
  std::fflush(stdout);
  // Does not return on success, so the script's exit status becomes this program's. The lines
  // below run only when python could not be started.
  execvp(python, cargs.data());
  std::fprintf(stderr, "citysiege-tools: balance needs python3: %s\n", std::strerror(errno));
  return 1;
}

}  // namespace

// Types are registered before any command runs, so they are in place when Generate loads its
// asset. --help counts only as the first word; after balance it goes on to the script.
int main(int argc, char** argv) {
  engine::RegisterEngineTypes();
  game::RegisterGameTypes();
  if (argc < 2) return UsageError("a command is needed");
  std::string command = argv[1];
  if (command == "generate") return Generate(argc, argv);
  if (command == "balance") return Balance(argc, argv);
  if (command == "--help" || command == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  return UsageError("unknown command: " + command);
}
