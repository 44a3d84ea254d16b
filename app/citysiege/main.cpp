// citysiege: the game. Loads the first scene and runs the frame loop, in a window or
// headless on a simulated 60 frames per second clock.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/citysiege/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Store.h"

namespace {

constexpr const char* kFirstScene = "Splash";
constexpr double kHeadlessFrame = 1.0 / 60.0;

// Creates the data dir and checks that files can be written in it.
bool PrepareDataDir(const std::filesystem::path& dir, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (!std::filesystem::is_directory(dir, ec)) {
    error = "cannot create the data dir " + dir.string();
    return false;
  }
  std::filesystem::path probe = dir / ".write-test";
  {
    std::ofstream out(probe);
    if (!out || !(out << "ok")) {
      error = "the data dir " + dir.string() + " is not writable";
      return false;
    }
  }
  std::filesystem::remove(probe, ec);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = citysiege::ParseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "citysiege: %s\n%s", error.c_str(), citysiege::Usage());
    return 2;
  }
  std::optional<engine::InputScript> script;
  if (!options->inputFile.empty()) {
    script = engine::InputScript::Load(options->inputFile, error);
    if (!script) {
      std::fprintf(stderr, "citysiege: --input: %s\n", error.c_str());
      return 2;
    }
  }
  std::filesystem::path dataDir =
      options->dataDir.empty() ? engine::DefaultDataDir() : std::filesystem::path(options->dataDir);
  if (!PrepareDataDir(dataDir, error)) {
    std::fprintf(stderr, "citysiege: %s\n", error.c_str());
    return 2;
  }
  engine::SetDataDir(dataDir);
  engine::Log::OpenFile((dataDir / "citysiege.log").string());

  if (!options->headless) {
    // The window arrives with the renderer; until then the game runs on the simulated clock.
    engine::Log::Info("No window available yet: running headless");
    options->headless = true;
  }
  if (options->seed) engine::Random::InitState(*options->seed);

  engine::SqliteStore store((dataDir / "prefs.sqlite").string());
  engine::Prefs::SetStore(&store);

  int exitCode = 0;
  {
    auto clock = std::make_unique<engine::ManualClock>();
    engine::ManualClock* manual = clock.get();
    engine::Engine engine(std::move(clock));
    engine::Time::SetTargetFrameRate(60);
    if (script) engine.GetSubsystem<engine::Input>().Play(std::move(*script));
    if (!engine.scenes().LoadScene(kFirstScene)) {
      std::fprintf(stderr, "citysiege: the first scene \"%s\" could not be loaded\n", kFirstScene);
      exitCode = 1;
    } else {
      long frame = 0;
      while (true) {
        if (options->frames && frame >= *options->frames) break;
        if (options->seconds && frame * kHeadlessFrame >= *options->seconds - 1e-9) break;
        if (!options->frames && !options->seconds && frame >= 60L * 60 * 60) break;  // an hour of play
        manual->Advance(kHeadlessFrame);
        engine.Frame();
        ++frame;
      }
    }
  }
  engine::Prefs::SetStore(nullptr);
  engine::Log::CloseFile();
  return exitCode;
}
