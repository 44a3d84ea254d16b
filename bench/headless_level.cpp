// How fast a whole level plays headless: the built-in player plays the first game scene from
// the tap to the won level end (runner, gates, city assault) on the simulated 60 frames a
// second clock, as `citysiege --headless --autoplay --seed 1 --levels 1` does. Reports simulated
// seconds per wall second, and how the wall time splits between the player's look at the
// scene and the engine's frames.
//
// usage: headless_level [runs, default 3]
// stdout: level sim_s=<s> wall_ms=<w> sim_per_wall=<r> player_ms=<p> frames_ms=<f> result=<won|lost|unfinished>
//         (the medians of the runs) first_wall_ms=<w> first_sim_per_wall=<r> (the first run alone: the
//         process's caches of parsed scenes and navigation meshes are still empty, as for a level
//         played for the first time)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/GameTypes.h"
#include "game/core/LevelManager.h"
#include "game/tools/AutoPlayer.h"
#include "tests/support/HeadlessEngine.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kGiveUpAfter = 900;  // simulated seconds

double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

struct Run {
  double simSeconds = 0, wallMs = 0, playerMs = 0, framesMs = 0;
  const char* result = "unfinished";
};

Run PlayOneLevel() {
  Run run;
  testing_support::HeadlessEngine headless;
  engine::Engine& e = headless.engine();
  engine::Time::SetTargetFrameRate(60);
  engine::Random::InitState(1);  // as --seed 1: every run plays the same level
  std::FILE* quiet = std::fopen("/dev/null", "w");
  {
    game::AutoPlayer player(quiet);
    bool won = false, lost = false;
    const int completeId = game::LevelManager::LevelComplete().Add([&won] { won = true; });
    const int failId = game::LevelManager::LevelFail().Add([&lost] { lost = true; });
    const double start = NowMs();
    if (e.scenes().LoadScene("GameScene1")) {
      long frame = 0;
      for (; !won && !lost && frame * kFrame < kGiveUpAfter; ++frame) {
        const double t0 = NowMs();
        player.BeforeFrame();
        const double t1 = NowMs();
        e.StepFrame(kFrame);
        run.playerMs += t1 - t0;
        run.framesMs += NowMs() - t1;
      }
      run.simSeconds = static_cast<double>(frame) * kFrame;
    }
    run.wallMs = NowMs() - start;
    run.result = won ? "won" : lost ? "lost" : "unfinished";
    game::LevelManager::LevelComplete().Remove(completeId);
    game::LevelManager::LevelFail().Remove(failId);
  }
  std::fclose(quiet);
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  engine::RegisterEngineTypes();
  game::RegisterGameTypes();
  std::vector<Run> all;
  for (int i = 0; i < runs; ++i) all.push_back(PlayOneLevel());
  const Run first = all.front();
  std::sort(all.begin(), all.end(), [](const Run& a, const Run& b) { return a.wallMs < b.wallMs; });
  const Run& mid = all[all.size() / 2];
  std::printf(
      "level sim_s=%.1f wall_ms=%.0f sim_per_wall=%.1f player_ms=%.0f frames_ms=%.0f result=%s runs=%d "
      "first_wall_ms=%.0f first_sim_per_wall=%.1f\n",
      mid.simSeconds, mid.wallMs, mid.simSeconds * 1000 / mid.wallMs, mid.playerMs, mid.framesMs, mid.result, runs,
      first.wallMs, first.simSeconds * 1000 / first.wallMs);
  return 0;
}
