// The reference physics load ("level-end peak", shared/perf/README.md) built through the
// engine's own API: 600 dynamic boxes, 60 kinematic capsules herding them with
// MovePosition, 200 sphere casts a step from FixedUpdate, stepped by engine frames.
//
// stdout: peer=citysiege median_ms=<x> p95_ms=<y> steps=<n>
// stderr: detail line (total, setup, hits, sleeping boxes, mean box height)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// Builds a seeded, repeatable scene of falling boxes, a ring of capsules and a precomputed list of
// casts, then times each engine frame on its own and reduces the times to a median and a 95th
// percentile. Load drives the work: main fills its arrays before the first timed frame, and
// FixedUpdate consumes one block of kCastsPerStep casts per step. The arrays hold exactly one
// block per requested step, so a frame must not run more than one fixed step. Boxes and casts draw
// from one Lcg in that order, so an extra draw for a box shifts every cast after it.
constexpr int kCapsules = 60;
constexpr int kCastsPerStep = 200;
constexpr float kDt = 0.02f;

struct Lcg {  // the generator every peer uses
  uint32_t s;
  double next() {
    // Unsigned overflow supplies the modulo 2^32, and the division maps the state to [0, 1). From
    // the seed 12345 the first state is 87628868, which returns about 0.0204.
    s = s * 1664525u + 1013904223u;
    return s / 4294967296.0;
  }
};

double nowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Moves the capsules and runs the step's casts, as the game's enemies and bullets would.
class Load : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "Load"; }

  std::vector<engine::Rigidbody*> capsules;
  std::vector<glm::vec3> castFrom, castDir;
  int step = 0;
  long hits = 0;

  void FixedUpdate() override {
    const glm::vec3 target(0, 0.9f, 0);
    for (engine::Rigidbody* c : capsules) {
      glm::vec3 p = c->position();
      glm::vec3 d = target - p;
      float dist = glm::length(d);
      // Moves at 1 unit a second but stops 1.5 from the target: at distance 12 the step is 0.02,
      // at 1.51 it is only 0.01. The distance test also keeps the division away from zero.
      if (dist > 1.5f) c->MovePosition(p + d * (std::min(kDt * 1.0f, dist - 1.5f) / dist));
    }
    engine::RaycastHit hit;
    for (int k = 0; k < kCastsPerStep; ++k) {
      // Step 3 with k = 5 reads entry 605. The cast to size_t comes before the multiplication, so
      // the product is not computed in int.
      const size_t i = static_cast<size_t>(step) * kCastsPerStep + static_cast<size_t>(k);
      if (engine::Physics::SphereCast(castFrom[i], 0.3f, castDir[i], hit, 2.0f, engine::Physics::AllLayers())) ++hits;
    }
    ++step;
  }
};

}  // namespace

int main(int argc, char** argv) {
  const int steps = argc > 1 ? std::atoi(argv[1]) : 500;
  engine::RegisterEngineTypes();
  // Type registration is left out of the setup time, while creating the engine is included.
  const double t0 = nowMs();

  testing_support::HeadlessEngine headless;
  engine::Engine& engine = headless.engine();
  // Must equal the delta given to StepFrame, so that frames and fixed steps advance together.
  engine.time().settings.fixedDeltaTime = kDt;
  engine.StepFrame(kDt);  // the first frame only starts the clock
  engine::Physics::SetGravity({0, -9.8f, 0});

  // The ground: a wide slab whose top is y = 0.
  engine::GameObject* ground = engine::GameObject::Create("Ground");
  ground->transform().SetPosition({0, -5, 0});
  ground->AddComponent<engine::BoxCollider>()->SetSize({400, 10, 400});

  Lcg rng{12345u};
  std::vector<engine::Rigidbody*> boxes;
  for (int layer = 0; layer < 6; ++layer)
    for (int ix = 0; ix < 10; ++ix)
      for (int iz = 0; iz < 10; ++iz) {
        // The jitter is at most 0.3 either way on a spacing of 2, so boxes 0.5 wide start at least
        // 0.9 apart and none overlap. x is drawn before z, and swapping them would change the
        // scene.
        const double x = -9 + 2 * ix + (rng.next() - 0.5) * 0.6;
        const double z = -9 + 2 * iz + (rng.next() - 0.5) * 0.6;
        const double y = 1 + 1.8 * layer;
        engine::GameObject* go = engine::GameObject::Create("Box");
        go->transform().SetPosition(glm::vec3(x, y, z));
        go->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.5f));
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->SetAngularDrag(0);
        boxes.push_back(rb);
      }

  engine::GameObject* driver = engine::GameObject::Create("Driver");
  Load* load = driver->AddComponent<Load>();
  for (int i = 0; i < kCapsules; ++i) {
    const double a = 2 * M_PI * i / kCapsules;
    engine::GameObject* go = engine::GameObject::Create("Enemy");
    // One capsule every 6 degrees on a circle of radius 12. The height 0.9 is half of the
    // capsule's 1.8, so it stands on the ground, and it matches the target's height in Load, so
    // the herding is horizontal.
    go->transform().SetPosition(glm::vec3(12 * std::cos(a), 0.9, 12 * std::sin(a)));
    auto* capsule = go->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.4f);
    capsule->SetHeight(1.8f);
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->SetIsKinematic(true);
    load->capsules.push_back(rb);
  }

  // Casts are generated up front to keep the random number work out of the timed frames.
  load->castFrom.resize(static_cast<size_t>(steps) * kCastsPerStep);
  load->castDir.resize(load->castFrom.size());
  for (size_t i = 0; i < load->castFrom.size(); ++i) {
    const double x = (rng.next() * 2 - 1) * 10;
    const double z = (rng.next() * 2 - 1) * 10;
    const double y = 0.5 + rng.next() * 2.5;
    const double yaw = rng.next() * 2 * M_PI;
    const double pitch = -rng.next() * 0.5;
    load->castFrom[i] = glm::vec3(x, y, z);
    // The direction has unit length by construction. Pitch lies between -0.5 and 0 radians, so
    // casts go level or downwards.
    load->castDir[i] = glm::vec3(std::cos(pitch) * std::cos(yaw), std::sin(pitch), std::cos(pitch) * std::sin(yaw));
  }
  engine::Physics::SyncTransforms();  // bodies enter the world as part of the setup

  const double setupMs = nowMs() - t0;
  std::vector<double> stepMs(static_cast<size_t>(steps));
  for (int s = 0; s < steps; ++s) {
    const double ts = nowMs();
    engine.StepFrame(kDt);  // one frame = one fixed step: FixedUpdate, then the physics step
    stepMs[static_cast<size_t>(s)] = nowMs() - ts;
  }

  double total = 0;
  for (double v : stepMs) total += v;
  std::vector<double> sorted = stepMs;
  std::sort(sorted.begin(), sorted.end());
  const int n = steps;
  const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
  // Nearest-rank percentile: 500 steps give ceil(475) - 1 = 474, the 475th smallest time.
  const double p95 = sorted[static_cast<size_t>(std::max(0, static_cast<int>(std::ceil(0.95 * n)) - 1))];

  int sleeping = 0;
  double meanY = 0;
  for (engine::Rigidbody* b : boxes) {
    sleeping += b->IsSleeping();
    meanY += b->position().y;
  }
  meanY /= static_cast<double>(boxes.size());

  std::printf("peer=citysiege median_ms=%.3f p95_ms=%.3f steps=%d\n", median, p95, n);
  // steps_run counts FixedUpdate calls, so a value other than steps shows that frames and fixed
  // steps did not match one to one.
  std::fprintf(stderr,
               "detail peer=citysiege total_ms=%.1f setup_ms=%.1f max_ms=%.3f cast_hits=%ld/%d "
               "boxes_sleeping=%d/%zu mean_box_y=%.3f steps_run=%d\n",
               total, setupMs, sorted.back(), load->hits, n * kCastsPerStep, sleeping, boxes.size(), meanY, load->step);
  return 0;
}
