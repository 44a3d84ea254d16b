// How long a level scene takes to load. A first load in a fresh process reads and parses
// every prefab, model and data asset the scene names (cold: each run first forgets what the
// process keeps across engines, the parsed files, decoded models and navigation meshes);
// loading the same scene again in that engine finds them in its asset cache (warm; this
// time includes unloading the scene it replaces, as a level retry does).
//
// usage: scene_load [runs, default 5] [scene, default GameScene1]
// stdout: scene_load scene=<name> objects=<n> cold_ms=<c> warm_ms=<w> runs=<r>
//         (the medians of the runs; a run is one fresh engine loading the scene twice)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SharedFiles.h"
#include "game/GameTypes.h"
#include "tests/support/HeadlessEngine.h"

namespace {

double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

size_t CountObjects(const engine::GameObject& go) {
  size_t n = 1;
  for (engine::Transform* c : go.transform().children()) n += CountObjects(c->gameObject());
  return n;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::string scene = argc > 2 ? argv[2] : "GameScene1";
  engine::RegisterEngineTypes();
  game::RegisterGameTypes();
  std::vector<double> cold, warm;
  size_t objects = 0;
  for (int i = 0; i < runs; ++i) {
    engine::ForgetSharedFileProducts();
    testing_support::HeadlessEngine headless;
    engine::SceneManager& scenes = headless.engine().scenes();
    double t0 = NowMs();
    if (!scenes.LoadScene(scene)) {
      std::fprintf(stderr, "scene_load: %s cannot be loaded\n", scene.c_str());
      return 1;
    }
    double t1 = NowMs();
    scenes.LoadScene(scene);
    double t2 = NowMs();
    cold.push_back(t1 - t0);
    warm.push_back(t2 - t1);
    objects = 0;
    for (engine::GameObject* root : scenes.GetSceneByName(scene)->roots()) objects += CountObjects(*root);
  }
  std::printf("scene_load scene=%s objects=%zu cold_ms=%.2f warm_ms=%.2f runs=%d\n", scene.c_str(), objects,
              Median(cold), Median(warm), runs);
  return 0;
}
