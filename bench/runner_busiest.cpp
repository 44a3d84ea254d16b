// Frame cost (logic and physics, headless) of the runner at its busiest: a 25-bullet volley
// every frame, 30 enemies in range, a 40-bundle chain swinging behind the pivot. Heap
// allocations per frame are counted; once warm, bullets, waits and effects come from pools.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "bench/support/FrameLoop.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"
#include "engine/core/Prefab.h"
#include "engine/input/Input.h"
#include "game/core/Manager.h"
#include "game/framework/HapticManager.h"
#include "game/runner/CollectableMoney.h"
#include "game/runner/MoneyStackManager.h"
#include "game/runner/MoveRigidbodyVelocityStraight.h"
#include "game/runner/Player.h"
#include "game/runner/RunnerEnemy.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/WeaponInformation.h"
#include "game/weapons/WeaponValues.h"
#include "tests/support/HeadlessEngine.h"

namespace {

void BM_RunnerBusiest(benchmark::State& state) {
  testing_support::HeadlessEngine headless;
  engine::Engine& e = headless.engine();
  // The first game scene, with a bullet pool large enough for every bullet to fly its
  // whole way (25 a frame for 0.67 s) instead of being taken again in flight.
  std::string error;
  auto scene = engine::ReadJsonFile((engine::ContentDir() / "scenes/GameScene1.json").string(), error);
  if (!scene) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto& object : (*scene)["objects"]) {
    if (object.value("prefab", "") != "prefabs/runner/Pools.json") continue;
    object["components"] = engine::Json::array(
        {{{"type", "ObjectPooler"},
          {"Pools", engine::Json::array({{{"Tag", "M4A1"}, {"Template", "prefabs/runner/bullets/M4A1.json"}, {"Size", 1100}},
                                         {{"Tag", "FloatingDamageText"}, {"Template", "prefabs/runner/FloatingDamageText.json"}, {"Size", 10}}})}}});
  }
  const auto file = std::filesystem::temp_directory_path() / "runner_busiest_scene.json";
  std::ofstream(file) << scene->dump();
  e.scenes().RegisterScene("RunnerBusiest", file.string());
  if (!e.scenes().LoadScene("RunnerBusiest")) {
    state.SkipWithError("the bench scene does not load");
    return;
  }
  e.StepFrame();
  engine::Input::Get().Inject(engine::PointerPhase::Down, {270, 620});
  e.StepFrame();
  game::Player* player = game::Player::Instance();
  // Over the stored levels the scene started from.
  game::WeaponValues::FireRateLevel = 57;     // a pause of 0: one volley a frame
  game::WeaponValues::BulletBurstLevel = 13;  // 25 bullets
  game::WeaponValues::BulletCaliberLevel = 4;
  game::Manager::Instance()->PrepareGame();
  // The run stays at its start, so that no gate takes the chain during the measurement.
  player->PlayerMovement()->StopRun();

  auto enemyPrefab = engine::Prefab::Load("prefabs/runner/EnemyMedium.json");
  auto bundlePrefab = engine::Prefab::Load("prefabs/runner/MoneyBundle.json");
  for (int i = 0; i < 30; ++i) {
    auto* enemy = engine::Instantiate(*enemyPrefab, {-4.0f + static_cast<float>(i % 6) * 1.6f, 0, 12.0f + (i / 6) * 6.0f},
                                      glm::quat(1, 0, 0, 0), &player->transform())
                      ->GetComponent<game::RunnerEnemy>();
    enemy->currentHp = 1e6f;  // they stand through the whole run
  }
  for (int i = 0; i < 40; ++i) {
    auto* bundle = engine::Instantiate(*bundlePrefab, {0, 0.6f, -5.0f - i}, glm::quat(1, 0, 0, 0));
    player->StackManager()->CollectMoney(*bundle->GetComponent<game::CollectableMoney>());
  }
  player->WeaponController()->Information()->SetIsShooting(true);
  e.StepFrames(120);  // warm up: pools cycled, waits pooled
  bench_support::StepFramesCountingAllocations(state, e);
  state.counters["bullets_per_frame"] = 2 * player->WeaponController()->Information()->BulletBurst() + 1;
  state.counters["chain"] = player->StackManager()->MoneyCount();
  int hurt = 0;
  for (auto* enemy : engine::FindObjectsOfType<game::RunnerEnemy>()) hurt += enemy->currentHp < 1e6f ? 1 : 0;
  state.counters["enemies_hit"] = hurt;
  state.counters["bullets_flying"] = static_cast<double>(engine::FindObjectsOfType<game::Bullet>().size());
}
BENCHMARK(BM_RunnerBusiest)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

