// The level-end assault at its peak, on a real level scene: the biggest city of the game
// scenes, difficulty at its top (reached level 50), the field filled with as many enemies
// as the enemy pools hold, all walking on the navigation mesh, the top weapon (rocket gun,
// fastest fire rate, full burst) firing its explosive shots into them, and then every
// building of the city and every prop breaking in the same frame. Each frame after that is
// timed (logic + physics + navigation: the whole headless frame, one thread) and its heap
// allocations counted. That assault is played twice on fresh loads of the level: the
// first warms the process up, the second is measured.
//
// With LEVEL_END_AUDIO=1 the sound goes to the audio device (SDL's disk driver writing to
// /dev/null, unless SDL_AUDIODRIVER and SDL_DISKAUDIOFILE say otherwise) through a backend
// that times the game thread's calls into it; the device reports its mixing thread's CPU.
//
// usage: level_end_city_peak [frames from the break on, default 340]
// stdout: peak frames=<n> median_ms=<x> p95_ms=<y> max_ms=<z> allocs_per_frame=<a>
//         break_ms=<b> break_allocs=<c> enemies_walking=<e> pieces_loose=<p> ...
//         allocs_after_break=<t> first_break_ms=<d> first_break_allocs=<f>
//         first_allocs_per_frame=<g> (the warm-up)
//         and with audio: audio cue_calls_per_frame=<c> cue_ms_per_frame=<m> cue_ms_max=<x>
//         voices_busy_max=<v> mix_buffers=<b> mix_cpu_ms_per_buffer=<u> mix_cpu_share=<s>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/AllocationStacks.h"
#include "engine/EngineTypes.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/GameTypes.h"
#include "game/core/Manager.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/framework/ObjectPooler.h"
#include "game/levelend/Building.h"
#include "game/levelend/BuildingParts.h"
#include "game/levelend/EnemyMovement.h"
#include "game/levelend/EnemySpawner.h"
#include "game/levelend/EnvironmentExplosion.h"
#include "game/levelend/LevelEndCityController.h"
#include "game/levelend/LevelEndCityReference.h"
#include "game/levelend/LevelEndEnemy.h"
#include "engine/core/Layers.h"
#include "game/tools/AutoPlayer.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/WeaponType.h"
#include "tests/support/HeadlessEngine.h"

namespace {

constexpr int kBiggestCity = 2;   // City3: 11 buildings, about a thousand pieces
constexpr int kTopLevel = 50;     // the spawner's counts and pace stop growing here
constexpr int kFastestFire = 57;  // a pause of 0 between volleys
constexpr int kFullBurst = 12;
constexpr int kRocketGun = 6;
constexpr int kLevelFrames = 60 * 120;  // the runner of the first level takes about 35 s
constexpr int kWarmUpFrames = 60;       // after the field is filled: agents walking

double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// The device, with the time the game thread spends in it counted.
class TimedAudio : public engine::AudioBackend {
 public:
  explicit TimedAudio(std::unique_ptr<engine::AudioBackend> device) : device_(std::move(device)) {}
  bool Load(int id, const std::string& name, const std::filesystem::path& file, float& seconds,
            std::string& error) override {
    return device_->Load(id, name, file, seconds, error);
  }
  void UnloadAll() override { device_->UnloadAll(); }
  void PlayVoice(int voice, int id, const engine::EffectParams& params, double time) override {
    const double t0 = NowMs();
    device_->PlayVoice(voice, id, params, time);
    Count(t0);
  }
  void StopVoice(int voice) override {
    const double t0 = NowMs();
    device_->StopVoice(voice);
    Count(t0);
  }
  void PlayMusic(int id, float volume, float fade, double time) override {
    const double t0 = NowMs();
    device_->PlayMusic(id, volume, fade, time);
    Count(t0);
  }
  void StopMusic(float fade, double time) override {
    const double t0 = NowMs();
    device_->StopMusic(fade, time);
    Count(t0);
  }
  engine::AudioDeviceStats DeviceStats() const override { return device_->DeviceStats(); }

  double ms = 0;
  long calls = 0;

 private:
  void Count(double t0) {
    ms += NowMs() - t0;
    ++calls;
  }
  std::unique_ptr<engine::AudioBackend> device_;
};
TimedAudio* g_audio = nullptr;

// Brings the whole city down from inside a frame, so that the break is part of a timed frame.
class CityBreaker : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "CityBreaker"; }
  game::LevelEndCityReference* city = nullptr;
  bool armed = false;

  void Update() override {
    if (!armed) return;
    armed = false;
    // A rocket's line through each building first (it shows the breakable model, as the
    // first shot on a building does), then the rest of its health at once.
    const engine::LayerMask pieces = engine::LayerMask::GetMask({"BuildingPart"});
    for (auto& ref : city->Buildings) {
      game::Building* building = ref.get();
      if (!building || building->isCameApart()) continue;
      const glm::vec3 front = building->transform().position() + glm::vec3(0, 2, -8);
      building->TakeBullet(game::WeaponType::ROCKET_GUN, front, {0, 0, 1}, pieces);
      if (!building->isCameApart()) building->TakeDamage(building->currentHp() + 1);
    }
    for (game::EnvironmentExplosionPart* part : engine::FindObjectsOfType<game::EnvironmentExplosionPart>())
      part->TakeApartBuildingPart();
  }
};

// Every enemy copy of every enemy pool, sent out of the buildings in turn as the spawner
// sends them, too tough to fall during the run.
int FillTheField(game::LevelEndCityReference& city, game::EnemySpawner& spawner) {
  game::ObjectPooler* pooler = game::ObjectPooler::Instance();
  std::vector<game::Building*> exits;
  for (auto& ref : city.Buildings)
    if (ref && ref->enemySpawnPosition) exits.push_back(ref.get());
  if (!pooler || exits.empty()) return 0;
  int sent = 0;
  for (const auto& pool : pooler->Pools) {
    for (int i = 0; i < pool.Size; ++i) {
      engine::GameObject* copy = pooler->Spawn(pool.Tag, exits[size_t(sent) % exits.size()]->transform().position());
      auto* enemy = copy ? copy->GetComponent<game::LevelEndEnemy>() : nullptr;
      if (!enemy) break;  // not an enemy pool
      game::Building& from = *exits[size_t(sent) % exits.size()];
      enemy->currentHp = 1e6f;
      enemy->Movement()->Warp(from.enemySpawnPosition->position());
      if (spawner.enemyTarget) enemy->Movement()->SetDestination(spawner.enemyTarget->transform());
      ++sent;
    }
  }
  return sent;
}

// One level-end assault on a fresh load of GameScene1, from the tap to `frames` frames after
// the break. The frames' times and allocations, and what was on the field at the end.
struct Assault {
  std::vector<double> ms;
  std::vector<long long> allocs;
  std::vector<double> cueMs;
  std::vector<long> cueCalls;
  int busyVoices = 0;
  engine::AudioDeviceStats mixBefore, mixAfter;
  int enemies = 0, walking = 0, hit = 0, pieces = 0, allPieces = 0, flying = 0;
  size_t buildings = 0;
  std::string city;
};

std::optional<Assault> PlayAssault(engine::Engine& e, int frames, bench_support::AllocationStacks* stacks) {
  // Each assault starts from the same store: the top city, whole.
  game::PlayerPrefKeys::SetReachedLevel(kTopLevel);
  game::PlayerPrefKeys::SetLastCityIndex(kBiggestCity);
  game::PlayerPrefKeys::SetCurrentFireRateLevel(kFastestFire);
  game::PlayerPrefKeys::SetCurrentBulletBurstLevel(kFullBurst);
  game::PlayerPrefKeys::SetCurrentBulletCaliberLevel(kRocketGun);
  if (!e.scenes().LoadScene("GameScene1")) {
    std::fprintf(stderr, "GameScene1 does not load\n");
    return std::nullopt;
  }
  e.StepFrame();
  auto* controller = engine::FindObjectOfType<game::LevelEndCityController>();
  game::LevelEndCityReference* city = controller ? controller->levelEndCity.get() : nullptr;
  game::EnemySpawner* spawner = game::EnemySpawner::Instance();
  if (!city || !spawner || controller->lastCity != kBiggestCity) {
    std::fprintf(stderr, "GameScene1 has no level-end city %d\n", kBiggestCity + 1);
    return std::nullopt;
  }

  // The level end as the final gate starts it, with the finger on the glass from then on:
  // the weapon fires a second later, the spawner starts sending.
  // The built-in player plays the level to its end: the runner, the gates, the final gate;
  // there it aims as a fair player does, dragging the crosshair onto the enemy nearest to
  // it with the finger kept down. Its own look at the scene is not timed.
  game::AutoPlayer player(nullptr);
  auto play = [&](int count) {
    for (int f = 0; f < count; ++f) {
      player.BeforeFrame();
      e.StepFrame();
    }
  };
  auto assaulting = [&player] {
    const auto& seen = player.milestones();
    return std::find(seen.begin(), seen.end(), "level_end_assault") != seen.end();
  };
  for (int f = 0; f < kLevelFrames && !assaulting(); ++f) play(1);
  if (!assaulting()) {
    std::fprintf(stderr, "the level did not reach its end\n");
    return std::nullopt;
  }
  Assault out;
  out.enemies = FillTheField(*city, *spawner);
  play(kWarmUpFrames);

  auto* breaker = engine::GameObject::Create("CityBreaker")->AddComponent<CityBreaker>();
  breaker->city = city;
  breaker->armed = true;
  out.ms.resize(static_cast<size_t>(frames));
  out.allocs.resize(static_cast<size_t>(frames));
  out.cueMs.resize(static_cast<size_t>(frames));
  out.cueCalls.resize(static_cast<size_t>(frames));
  if (g_audio) out.mixBefore = g_audio->DeviceStats();
  for (int f = 0; f < frames; ++f) {
    player.BeforeFrame();
    const double cue0 = g_audio ? g_audio->ms : 0;
    const long calls0 = g_audio ? g_audio->calls : 0;
    const long long a0 = bench_support::Allocations();
    if (stacks && f > 0) stacks->Start();
    const double t0 = NowMs();
    e.StepFrame();
    out.ms[size_t(f)] = NowMs() - t0;
    if (stacks && f > 0) stacks->Stop();
    out.allocs[size_t(f)] = bench_support::Allocations() - a0;
    if (g_audio) {
      out.cueMs[size_t(f)] = g_audio->ms - cue0;
      out.cueCalls[size_t(f)] = g_audio->calls - calls0;
      out.busyVoices = std::max(out.busyVoices, e.GetSubsystem<engine::AudioSystem>().busyVoices());
    }
  }
  if (g_audio) out.mixAfter = g_audio->DeviceStats();

  for (auto* enemy : engine::FindObjectsOfType<game::LevelEndEnemy>()) {
    auto* agent = enemy->Movement() ? enemy->Movement()->MeshAgent() : nullptr;
    if (enemy->IsAlive() && agent && agent->isActiveAndEnabled() && agent->hasPath()) ++out.walking;
  }
  for (auto* enemy : engine::FindObjectsOfType<game::LevelEndEnemy>(true)) out.hit += enemy->currentHp < 1e6f;
  for (auto& ref : city->Buildings)
    if (ref)
      for (auto& part : ref->BuildingParts()) {
        out.pieces += part && part->isHitBullet();
        ++out.allPieces;
      }
  for (auto* bullet : engine::FindObjectsOfType<game::Bullet>()) out.flying += bullet != nullptr;
  out.buildings = city->Buildings.size();
  out.city = city->name();
  // The finger leaves the glass with the player, so the next assault's first touch is a tap.
  engine::Input::Get().Inject(engine::PointerPhase::Up, glm::vec2(0));
  e.StepFrame();
  return out;
}

// Heap allocations in the frames after the break frame.
long long AllocsAfterBreak(const Assault& a) {
  long long sum = 0;
  for (size_t f = 1; f < a.allocs.size(); ++f) sum += a.allocs[f];
  return sum;
}
double AllocsPerFrameAfterBreak(const Assault& a) { return double(AllocsAfterBreak(a)) / double(a.allocs.size() - 1); }

}  // namespace

int main(int argc, char** argv) {
  // 5.7 s: the pieces fall, lie for 5 s, shrink away and are put back; no enemy has
  // arrived yet.
  const int frames = argc > 1 ? std::max(2, std::atoi(argv[1])) : 340;
  engine::RegisterEngineTypes();
  game::RegisterGameTypes();
  std::unique_ptr<TimedAudio> audio;
  if (const char* wanted = std::getenv("LEVEL_END_AUDIO"); wanted && std::string(wanted) == "1") {
    setenv("SDL_AUDIODRIVER", "disk", 0);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
    std::string error;
    std::unique_ptr<engine::AudioBackend> device = engine::OpenAudioDevice(error);
    if (!device) {
      std::fprintf(stderr, "no audio device: %s\n", error.c_str());
      return 1;
    }
    audio = std::make_unique<TimedAudio>(std::move(device));
    g_audio = audio.get();
  }

  testing_support::HeadlessEngine headless(engine::EngineServices{.audio = g_audio});
  engine::Engine& e = headless.engine();
  // The first assault of the process is the warm-up: its break fills the pools (waits,
  // tweens, routine frames, contact records) that 342 pieces falling at once need. A
  // session breaks a city every level, so the second assault, on a fresh load of the same
  // level, is the one measured; the first one's allocations are reported on their own.
  const std::optional<Assault> first = PlayAssault(e, frames, nullptr);
  if (!first) return 1;
  // LEVEL_END_ALLOC_STACKS=N: the N most frequent allocating stacks of the measured frames
  // after the break (those that allocs_per_frame counts).
  const char* stacksWanted = std::getenv("LEVEL_END_ALLOC_STACKS");
  std::optional<bench_support::AllocationStacks> stacks;
  if (stacksWanted) stacks.emplace(size_t(1) << 20);
  const std::optional<Assault> run = PlayAssault(e, frames, stacks ? &*stacks : nullptr);
  if (!run) return 1;
  std::fprintf(stderr, "city=%s buildings=%zu pieces=%d bullets_active=%d\n", run->city.c_str(), run->buildings,
               run->allPieces, run->flying);

  // The break frame on its own; the frames after it are the falling city.
  std::vector<double> after(run->ms.begin() + 1, run->ms.end());
  std::sort(after.begin(), after.end());
  const size_t n = after.size();
  const double median = n % 2 ? after[n / 2] : (after[n / 2 - 1] + after[n / 2]) / 2;
  const double p95 = after[size_t(std::max(0, int(std::ceil(0.95 * double(n))) - 1))];
  std::printf(
      "peak frames=%zu median_ms=%.3f p95_ms=%.3f max_ms=%.3f allocs_per_frame=%.2f break_ms=%.3f "
      "break_allocs=%lld enemies_sent=%d enemies_walking=%d enemies_hit=%d pieces_loose=%d "
      "allocs_after_break=%lld first_break_ms=%.3f first_break_allocs=%lld first_allocs_per_frame=%.2f\n",
      n, median, p95, after.back(), AllocsPerFrameAfterBreak(*run), run->ms[0], run->allocs[0], run->enemies,
      run->walking, run->hit, run->pieces, AllocsAfterBreak(*run), first->ms[0], first->allocs[0],
      AllocsPerFrameAfterBreak(*first));
  if (g_audio) {
    double cueSum = 0, cueMax = 0;
    long calls = 0;
    for (size_t f = 1; f < run->cueMs.size(); ++f) {
      cueSum += run->cueMs[f];
      cueMax = std::max(cueMax, run->cueMs[f]);
      calls += run->cueCalls[f];
    }
    const double frames1 = double(run->cueMs.size() - 1);
    const auto buffers = run->mixAfter.buffersMixed - run->mixBefore.buffersMixed;
    const double cpu = run->mixAfter.mixCpuSeconds - run->mixBefore.mixCpuSeconds;
    std::printf(
        "audio cue_calls_per_frame=%.2f cue_ms_per_frame=%.4f cue_ms_max=%.4f break_cue_calls=%ld break_cue_ms=%.4f "
        "voices_busy_max=%d mix_buffers=%lld mix_cpu_ms_per_buffer=%.4f mix_cpu_share=%.4f\n",
        double(calls) / frames1, cueSum / frames1, cueMax, run->cueCalls[0], run->cueMs[0], run->busyVoices,
        static_cast<long long>(buffers), buffers ? cpu * 1e3 / double(buffers) : 0.0,
        buffers ? cpu / (double(buffers) * run->mixAfter.bufferSeconds) : 0.0);
  }
  if (stacks) stacks->Print(stderr, size_t(std::max(1, std::atoi(stacksWanted))));
  return 0;
}
