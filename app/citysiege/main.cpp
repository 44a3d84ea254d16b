// citysiege: the game. Loads the first scene and runs the frame loop: in a window on the
// real clock, headless on a simulated 60 frames per second clock, or offscreen on the
// simulated clock to write one screenshot.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <filesystem>
#include <optional>
#include <fstream>
#include <random>

#include "app/ContentDir.h"
#include "app/citysiege/Options.h"
#include "app/citysiege/Recording.h"
#include "app/citysiege/RunSummary.h"
#include "engine/EngineTypes.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/input/Input.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DataDirLock.h"
#include "engine/platform/JsonLinesAnalytics.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/SimulatedAds.h"
#include "engine/platform/Store.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "game/GameTypes.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/tools/AutoPlayer.h"
#include "game/tools/FrameTimeReadout.h"

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include "app/citysiege/browser/BrowserPlatform.h"
#endif

namespace {

constexpr const char* kAppName = "City Siege";

// Told to each engine the app makes; main fills it in.
engine::EngineSettings g_engineSettings;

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


// A scene that cannot load ends the run: the game cannot go on from there.
std::string g_failedScene;

// The levels completed so far, and those of them whose whole flow is over (--levels).
int g_completedLevels = 0;
int g_levelFlowsDone = 0;

bool SceneFailed() { return !g_failedScene.empty(); }

int ReportFailedScene() {
  std::fprintf(stderr, "citysiege: the scene \"%s\" could not be loaded (the log says why); stopping\n",
               g_failedScene.c_str());
  return 1;
}

// 0 when loaded; 2 for a --scene that does not exist (a bad flag), 1 for a scene that fails.
int LoadFirstScene(engine::Engine& engine, const citysiege::Options& options) {
  // A completed level's flow ends when the scene after it has loaded (its level-end screen,
  // leaderboard and interstitial are behind it): --levels counts whole flows.
  engine.scenes().sceneLoaded.Add([](engine::Scene&) { g_levelFlowsDone = g_completedLevels; });
  engine.scenes().sceneLoadFailed.Add([](const std::string& name) {
    if (g_failedScene.empty()) g_failedScene = name;
  });
  const std::string first = options.scene.empty() ? kFirstScene : options.scene;
  if (!engine.scenes().HasScene(first)) {
    std::fprintf(stderr, "citysiege: there is no scene \"%s\" in content/scenes\n", first.c_str());
    return options.scene.empty() ? 1 : 2;
  }
  if (engine.scenes().LoadScene(first)) {
    if (options.fps) game::FrameTimeReadout::Create();
    return 0;
  }
  std::fprintf(stderr, "citysiege: the first scene \"%s\" could not be loaded\n", first.c_str());
  return 1;
}

// The built-in player of --autoplay.
game::AutoPlayer* g_autoplay = nullptr;
double g_secondsPlayed = 0;  // simulated, of the headless run

void BeforeFrame() {
  if (g_autoplay) g_autoplay->BeforeFrame();
}

// --record and --replay: the session's recorder, or the check of a replayed one.
std::unique_ptr<citysiege::SessionRecorder> g_recorder;
std::unique_ptr<citysiege::SessionReplay> g_replay;

// Called once the run's engine exists (and has its window), before its first frame.
void EngineReady(engine::Engine& engine, bool windowed) {
  if (g_recorder) g_recorder->Attach(engine);
  if (g_replay) g_replay->Attach(engine, windowed);
}

// A replay goes fresh data dir: the one given must hold no store yet, else one is made.
bool ReplayDataDir(citysiege::Options& options, std::string& error) {
  if (options.dataDir.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "citysiege-replay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      error = "--replay: cannot make a data dir in " + std::filesystem::temp_directory_path().string();
      return false;
    }
    options.dataDir = pattern;
    std::printf("citysiege: replaying in %s\n", pattern.c_str());
    return true;
  }
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::path(options.dataDir) / "prefs.sqlite", ec)) {
    error = "--replay needs a fresh data dir, and " + options.dataDir + " holds a store (prefs.sqlite)";
    return false;
  }
  return true;
}

// Takes what the recording says the session played from; the recording itself, or nullopt
// (and a message) when it cannot be read.
std::optional<citysiege::Recording> PrepareReplay(citysiege::Options& options, std::string& error) {
  auto recording = citysiege::Recording::Load(options.replay, error);
  if (!recording) return std::nullopt;
  options.seed = recording->seed;
  options.ads = recording->ads;
  options.levelScene = recording->levelScene;
  if (!options.frames && !options.seconds && !options.levels && recording->end) options.seconds = *recording->end;
  if (!ReplayDataDir(options, error)) return std::nullopt;
  return recording;
}

// Whether --frames, --seconds, --levels (or the hour-long default of unattended runs) says stop.
bool LimitReached(const citysiege::Options& o, long frame, double seconds) {
  if (o.levels && g_levelFlowsDone >= *o.levels) return true;
  if (g_replay && g_replay->differs()) return true;
  if (o.frames && frame >= *o.frames) return true;
  if (o.seconds && seconds >= *o.seconds - 1e-9) return true;
  return !o.frames && !o.seconds && frame >= 60L * 60 * 60;
}

// Draws the next frame into file; the window's renderer is off otherwise.
bool DrawFrameTo(engine::Engine& engine, engine::ManualClock& clock, engine::Window& window,
                 const std::filesystem::path& file) {
  auto& renderer = engine.GetSubsystem<engine::RenderSystem>();
  renderer.SetRenderingEnabled(true);
  BeforeFrame();
  clock.Advance(kHeadlessFrame);
  engine.Frame();
  renderer.SetRenderingEnabled(false);
  std::string error;
  if (window.SavePng(file.string(), error)) return true;
  engine::Log::Warning("citysiege: " + error);
  return false;
}

// window: with --summary, an offscreen window that draws only the pictures the summary asks
// for (may be null).
int RunHeadless(const citysiege::Options& options, std::optional<engine::InputScript> script, engine::Window* window,
                citysiege::RunSummary* summary) {
  auto clock = std::make_unique<engine::ManualClock>();
  engine::ManualClock* manual = clock.get();
  engine::Engine engine(g_engineSettings, std::move(clock));
  engine::Time::SetTargetFrameRate(60);
  if (script) engine.GetSubsystem<engine::Input>().Play(std::move(*script));
  if (window) {
    window->Attach(engine);
    engine.GetSubsystem<engine::RenderSystem>().SetRenderingEnabled(false);
  }
  EngineReady(engine, false);
  long frame = 0;
  int result = LoadFirstScene(engine, options);
  if (result == 0) {
    for (; !SceneFailed() && !LimitReached(options, frame, frame * kHeadlessFrame); ++frame) {
      // Only a summary with a window to draw in wants pictures.
      if (summary && summary->WantsPicture(frame * kHeadlessFrame)) {
        summary->PictureTaken(DrawFrameTo(engine, *manual, *window, summary->picturePath()));
        continue;
      }
      BeforeFrame();
      manual->Advance(kHeadlessFrame);
      engine.Frame();
    }
    if (SceneFailed()) result = ReportFailedScene();
    else if (window && summary && summary->WantsFinalPicture())
      summary->FinalPictureTaken(DrawFrameTo(engine, *manual, *window, summary->finalPicturePath()));
  }
  if (window) window->Detach(engine);
  g_secondsPlayed = frame * kHeadlessFrame;
  return result;
}

// Simulated clock; only the frame that reaches the asked second is drawn.
int RunScreenshot(const citysiege::Options& options, engine::Window& window, std::optional<engine::InputScript> script) {
  auto clock = std::make_unique<engine::ManualClock>();
  engine::ManualClock* manual = clock.get();
  engine::Engine engine(g_engineSettings, std::move(clock));
  engine::Time::SetTargetFrameRate(60);
  if (script) engine.GetSubsystem<engine::Input>().Play(std::move(*script));
  window.Attach(engine);
  auto& renderer = engine.GetSubsystem<engine::RenderSystem>();
  int result = LoadFirstScene(engine, options);
  if (result == 0) {
    long last = std::max(1L, long(std::ceil(options.screenshotAt / kHeadlessFrame - 1e-6)));
    for (long frame = 1; frame <= last && !SceneFailed(); ++frame) {
      renderer.SetRenderingEnabled(frame == last);
      BeforeFrame();
      manual->Advance(kHeadlessFrame);
      engine.Frame();
    }
    std::string error;
    if (SceneFailed()) {
      result = ReportFailedScene();
    } else if (!window.SavePng(options.screenshot, error)) {
      std::fprintf(stderr, "citysiege: %s\n", error.c_str());
      result = 1;
    } else {
      engine::Log::Info("Screenshot at " + std::to_string(options.screenshotAt) + " s written to " + options.screenshot);
    }
  }
  window.Detach(engine);
  return result;
}

#ifndef __EMSCRIPTEN__
// The real clock; vsync paces the loop, or the target frame rate when there is none. A
// recorded or replayed session steps the game a fixed 60th of a second a frame instead, so
// that it plays the same in a window and headless.
int RunWindow(const citysiege::Options& options, engine::Window& window, std::optional<engine::InputScript> script) {
  const bool fixedStep = !options.record.empty() || !options.replay.empty();
  std::unique_ptr<engine::Clock> clock;
  engine::ManualClock* manual = nullptr;
  if (fixedStep) {
    auto stepped = std::make_unique<engine::ManualClock>();
    manual = stepped.get();
    clock = std::move(stepped);
  } else {
    clock = std::make_unique<engine::SteadyClock>();
  }
  engine::Engine engine(g_engineSettings, std::move(clock));
  engine::Time::SetTargetFrameRate(60);
  if (script) engine.GetSubsystem<engine::Input>().Play(std::move(*script));
  window.Attach(engine);
  engine.GetSubsystem<engine::Input>().KeepScreenSize(true);  // the window's own size, whatever a script says
  engine.GetSubsystem<engine::AudioSystem>().LoadSounds();  // before the first frame
  EngineReady(engine, true);
  int result = LoadFirstScene(engine, options);
  if (result == 0) {
    auto next = std::chrono::steady_clock::now();
    long frame = 0;
    for (; !SceneFailed() && !LimitReached(options, frame, engine::Time::time()); ++frame) {
      if (!window.PollEvents()) break;  // also feeds the mouse and touches to the input
      BeforeFrame();
      if (manual) manual->Advance(kHeadlessFrame);
      engine.Frame();
      window.Present();
      int fps = engine::Time::targetFrameRate();
      if (fps > 0) {
        next += std::chrono::microseconds(1000000 / fps);
        auto now = std::chrono::steady_clock::now();
        if (next > now) std::this_thread::sleep_until(next);
        else next = now;
      }
    }
    if (SceneFailed()) result = ReportFailedScene();
    g_secondsPlayed = manual ? frame * kHeadlessFrame : engine::Time::time();
  }
  window.Detach(engine);
  return result;
}
#else
// The browser calls a frame at the display's rate. The game steps a fixed 1/60 s of
// simulated time, as headless runs do (a seed plays the same game), as many steps as the
// real time since the last frame asks for, at most four; only the last is drawn. With
// --headless it steps as fast as it can, drawing one frame every kHeadlessFrameBudgetMs.
// Time while the tab is hidden is not played, and a hidden tab's store is copied to
// IndexedDB.
struct BrowserRun {
  const citysiege::Options* options = nullptr;
  engine::Window* window = nullptr;
  std::unique_ptr<engine::Engine> engine;
  engine::ManualClock* clock = nullptr;
  double lastMs = 0;  // the page's clock at the last frame
  double owed = 0;    // real seconds not yet simulated
  long frame = 0;
  bool limited = false;
  bool shown = false;  // a frame has been presented
};

constexpr int kMaxStepsPerFrame = 4;
constexpr double kHeadlessFrameBudgetMs = 50;

BrowserRun g_browserRun;

void EndBrowserRun(BrowserRun& run) {
  emscripten_cancel_main_loop();
  g_secondsPlayed = run.frame * kHeadlessFrame;
  if (SceneFailed()) ReportFailedScene();
  if (g_autoplay) g_autoplay->Finish();
  g_autoplay = nullptr;
  std::printf("citysiege: the run ended after %ld frames\n", run.frame);
  std::fflush(stdout);
  citysiege::PersistDataDir();
}

void BrowserFrame(void* arg) {
  BrowserRun& run = *static_cast<BrowserRun*>(arg);
  double nowMs = emscripten_get_now();
  run.owed = std::min(run.owed + (nowMs - run.lastMs) / 1000.0, kMaxStepsPerFrame * kHeadlessFrame);
  run.lastMs = nowMs;
  run.window->PollEvents();  // Escape and the window's close mean nothing in a page
  auto& renderer = run.engine->GetSubsystem<engine::RenderSystem>();
  int steps = std::max(1, int(run.owed / kHeadlessFrame + 1e-6));
  run.owed = std::max(0.0, run.owed - steps * kHeadlessFrame);
  bool fast = run.options->headless;
  for (int step = 1; fast || step <= steps; ++step) {
    if (SceneFailed() || (run.limited && LimitReached(*run.options, run.frame, run.frame * kHeadlessFrame)))
      return EndBrowserRun(run);
    bool last = fast ? emscripten_get_now() - nowMs > kHeadlessFrameBudgetMs : step == steps;
    renderer.SetRenderingEnabled(last);
    BeforeFrame();
    run.clock->Advance(kHeadlessFrame);
    run.engine->Frame();
    ++run.frame;
    if (last) break;
  }
  run.window->Present();
  if (!run.shown) {
    run.shown = true;
    EM_ASM(Module['citysiegeFirstFrameMs'] = performance.now());  // for the page's benchmark
  }
}

EM_BOOL BrowserVisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void* arg) {
  BrowserRun& run = *static_cast<BrowserRun*>(arg);
  if (event->hidden) citysiege::PersistDataDir();
  else run.lastMs = emscripten_get_now();  // the hidden time is not owed
  return EM_FALSE;
}

// Starts the page's frames and returns to the browser; main's objects stay alive (the app
// is built without exception unwinding, so leaving main this way runs no destructor).
int RunBrowser(const citysiege::Options& options, engine::Window& window, std::optional<engine::InputScript> script) {
  BrowserRun& run = g_browserRun;
  auto clock = std::make_unique<engine::ManualClock>();
  run.clock = clock.get();
  run.engine = std::make_unique<engine::Engine>(g_engineSettings, std::move(clock));
  run.options = &options;
  run.window = &window;
  // A player's page plays on; limits are for runs that ask for them, as autoplay does.
  run.limited = options.frames || options.seconds || options.levels || options.autoplay;
  engine::Time::SetTargetFrameRate(60);
  if (script) run.engine->GetSubsystem<engine::Input>().Play(std::move(*script));
  EngineReady(*run.engine, true);
  window.Attach(*run.engine);
  run.engine->GetSubsystem<engine::Input>().KeepScreenSize(true);
  int result = LoadFirstScene(*run.engine, options);
  if (result != 0) return result;
  run.lastMs = emscripten_get_now();
  emscripten_set_visibilitychange_callback(&run, EM_FALSE, BrowserVisibilityChanged);
  emscripten_set_main_loop_arg(BrowserFrame, &run, 0, EM_TRUE);
  return 0;
}
#endif

}  // namespace

#ifdef __EMSCRIPTEN__
// The page's benchmark (web/bench_browser.py): the moment an ended run stopped at, held
// still and drawn n times, each finished before the next; milliseconds a frame.
extern "C" EMSCRIPTEN_KEEPALIVE double citysiege_draw_held_frames(int n) {
  BrowserRun& run = g_browserRun;
  if (!run.engine || n <= 0) return -1;
  engine::Time::SetTimeScale(0);
  run.engine->GetSubsystem<engine::RenderSystem>().SetRenderingEnabled(true);
  double start = emscripten_get_now();
  for (int i = 0; i < n; ++i) {
    run.clock->Advance(kHeadlessFrame);
    run.engine->Frame();
    run.window->Present();
    glFinish();
  }
  return (emscripten_get_now() - start) / n;
}
#endif

int main(int argc, char** argv) {
  engine::RegisterEngineTypes();
  game::RegisterGameTypes();
  std::string error;
  auto options = citysiege::ParseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "citysiege: %s\n%s", error.c_str(), citysiege::Usage());
    return 2;
  }
  if (options->help || options->version) {
    std::fputs(options->help ? citysiege::Usage() : citysiege::Version(), stdout);
    return 0;
  }
  std::optional<engine::InputScript> script;
  if (!options->inputFile.empty()) {
    script = engine::InputScript::Load(options->inputFile, error);
    if (!script) {
      std::fprintf(stderr, "citysiege: --input: %s\n", error.c_str());
      return 2;
    }
  }
  std::optional<citysiege::Recording> recording;
  if (!options->replay.empty()) {
    recording = PrepareReplay(*options, error);
    if (!recording) {
      std::fprintf(stderr, "citysiege: --replay: %s\n", error.c_str());
      return 2;
    }
    script = recording->input;
  }
  // A recorded session is seeded, so that its replay draws the same numbers.
  if (!options->record.empty() && !options->seed) options->seed = std::random_device{}();
  if (!options->levelScene.empty()) {
    std::filesystem::path file = citysiege::ContentDirFromEnvironment() / "scenes" / (options->levelScene + ".json");
    if (!std::filesystem::is_regular_file(file)) {
      std::fprintf(stderr, "citysiege: --level-scene: there is no scene \"%s\" in content/scenes\n",
                   options->levelScene.c_str());
      return 2;
    }
    game::GameManager::SetLevelSceneOverride(options->levelScene);
  }
  std::filesystem::path dataDir =
      options->dataDir.empty() ? engine::DefaultDataDir("citysiege") : std::filesystem::path(options->dataDir);
  if (!PrepareDataDir(dataDir, error)) {
    std::fprintf(stderr, "citysiege: %s\n", error.c_str());
    return 2;
  }
  std::unique_ptr<engine::DataDirLock> dataDirLock = engine::DataDirLock::Acquire(dataDir, error);
  if (!dataDirLock) {
    std::fprintf(stderr, "citysiege: %s\n", error.c_str());
    return 2;
  }
  g_engineSettings = {citysiege::ContentDirFromEnvironment(), dataDir, kAppName, options->seed, {}};
  g_engineSettings.physicsThreads = options->physicsThreads;
  if (std::string why; !engine::Log::OpenFile((dataDir / "citysiege.log").string(), &why))
    std::fprintf(stderr, "citysiege: no log file this run: %s\n", why.c_str());
  // The terminal gets what needs a look; the file in the data dir gets every line.
  engine::Log::SetStderrLevel(options->verbose ? engine::LogLevel::Debug : engine::LogLevel::Warning);

  if (recording && !recording->remoteConfig.empty() &&
      !engine::WriteTextFileAtomically((dataDir / "remote_config.json").string(), recording->remoteConfig + "\n", error)) {
    std::fprintf(stderr, "citysiege: --replay: %s\n", error.c_str());
    return 2;
  }
  engine::SqliteStore store((dataDir / "prefs.sqlite").string());
#ifdef __EMSCRIPTEN__
  citysiege::BrowserStore browserStore(store);
  engine::Prefs::SetStore(&browserStore);
#else
  engine::Prefs::SetStore(&store);
#endif
  if (recording) {
    citysiege::RestoreStore(*recording);
    g_replay = std::make_unique<citysiege::SessionReplay>(recording->levelEnds, recording->screen);
  }
  if (!options->record.empty()) {
    g_recorder = citysiege::SessionRecorder::Open(options->record, *options->seed, options->ads, options->levelScene,
                                                  dataDir, error);
    if (!g_recorder) {
      std::fprintf(stderr, "citysiege: %s\n", error.c_str());
      return 2;
    }
  }
#ifdef __EMSCRIPTEN__
  citysiege::VibrationHaptics vibration;
  g_engineSettings.services.haptics = &vibration;
  engine::JsonLinesAnalytics analytics(stdout, "the console");
#else
  engine::JsonLinesAnalytics analytics(dataDir / "analytics.jsonl");
#endif
  engine::JsonRemoteConfig remoteConfig(dataDir / "remote_config.json");
  engine::SimulatedAds ads;
  ads.fill = options->ads;
  g_engineSettings.services.analytics = &analytics;
  g_engineSettings.services.remoteConfig = &remoteConfig;
  g_engineSettings.services.ads = &ads;

  // With a summary on stdout, the autoplay milestones go to a file beside the log.
  std::filesystem::path milestones;
  std::FILE* milestonesFile = nullptr;
  if (options->autoplay && options->summary) {
    milestones = dataDir / "autoplay.jsonl";
    milestonesFile = std::fopen(milestones.string().c_str(), "w");
    if (!milestonesFile) {
      std::fprintf(stderr, "citysiege: cannot write %s\n", milestones.string().c_str());
      return 2;
    }
  }
  std::unique_ptr<game::AutoPlayer> autoplay;
  if (options->autoplay)
    autoplay = std::make_unique<game::AutoPlayer>(milestonesFile ? milestonesFile : stdout, options->buyUpgrades, &ads);
  g_autoplay = autoplay.get();
  int levelsId = game::LevelManager::LevelComplete().Add([] { ++g_completedLevels; });

  int exitCode = 0;
  std::unique_ptr<engine::Window> window;
#ifdef __EMSCRIPTEN__
  bool windowed = true;  // the page draws what it plays, --headless or not
#else
  bool windowed = !options->headless || !options->screenshot.empty();
#endif
  if (windowed && options->screenshot.empty() && !engine::Window::HasDisplay())
    std::fprintf(stderr,
                 "citysiege: no display found: the game plays offscreen, on the real clock, showing nothing, "
                 "until stopped (Ctrl+C, or --seconds S; --headless --autoplay --summary plays a quick run)\n");
  // Sound in a window on the real clock; headless and screenshot runs record the cues.
  std::unique_ptr<engine::AudioBackend> audioDevice;
  if (windowed && options->screenshot.empty()) {
    audioDevice = engine::OpenAudioDevice(error);
    // Offscreen, where nobody listens, it is no news worth a warning.
    const std::string silent = "citysiege: no audio device (" + error + "); playing without sound";
    if (audioDevice) g_engineSettings.services.audio = audioDevice.get();
    else if (engine::Window::HasDisplay()) engine::Log::Warning(silent);
    else engine::Log::Info(silent);
  }
  if (windowed) {
    engine::WindowOptions wo;
    wo.title = kAppName;
    wo.gles = options->gles;
    wo.offscreen = !options->screenshot.empty();
    window = engine::Window::Open(wo, error);
    if (!window) {
      std::fprintf(stderr, "citysiege: %s\n", error.c_str());
      exitCode = 3;
    } else {
      engine::Log::Info("Drawing with " + window->glVersion());
    }
  }
  // A headless summary draws its pictures offscreen; without a GL context it goes without.
  std::unique_ptr<engine::Window> pictures;
  if (exitCode == 0 && options->summary && !windowed) {
    engine::WindowOptions wo;
    wo.title = kAppName;
    wo.gles = options->gles;
    wo.offscreen = true;
    pictures = engine::Window::Open(wo, error);
    if (!pictures) engine::Log::Info("No pictures for the summary: " + error);
  }
  std::unique_ptr<citysiege::RunSummary> summary;
  if (options->summary) summary = std::make_unique<citysiege::RunSummary>(dataDir, pictures != nullptr);
  if (exitCode == 0) {
    if (!options->screenshot.empty())
      exitCode = RunScreenshot(*options, *window, std::move(script));
#ifdef __EMSCRIPTEN__
    else if (window)
      exitCode = RunBrowser(*options, *window, std::move(script));
#else
    else if (window)
      exitCode = RunWindow(*options, *window, std::move(script));
#endif
    else
      exitCode = RunHeadless(*options, std::move(script), pictures.get(), summary.get());
  }
  window.reset();
  pictures.reset();
  g_engineSettings.services = {};  // none of them outlives this
  audioDevice.reset();
  if (g_recorder) g_recorder->Finish(g_secondsPlayed);
  g_recorder.reset();
  if (g_replay && exitCode == 0) exitCode = g_replay->Report(stdout);
  g_replay.reset();
  game::LevelManager::LevelComplete().Remove(levelsId);
  if (autoplay) autoplay->Finish();
  if (milestonesFile) std::fclose(milestonesFile);
  if (summary && exitCode == 0) summary->Print(stdout, g_secondsPlayed, milestones);
  g_autoplay = nullptr;
  engine::Prefs::SetStore(nullptr);
  engine::Log::CloseFile();
  return exitCode;
}
