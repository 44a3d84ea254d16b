/*
 * Runs particle systems frame by frame inside the engine fixture and checks what can be read back
 * from them: play state, particle count, and each particle's position, velocity, size and colour.
 * Most tests get an inactive object from MakeBurst, change its modules and then activate it,
 * because activation starts playback and the settings have to be in place by then. Simulated time
 * moves through Step, StepSeconds or Simulate, so the durations and lifetimes are picked to fall
 * clearly between two checks. The later tests repeat one check over several emitter shapes, load
 * the modules from JSON, and create an effect from inside the physics phase.
 */
#include <cmath>
#include <utility>

#include <glm/gtc/constants.hpp>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/fx/ParticleSystem.h"
#include "tests/support/EngineFixture.h"

using engine::ParticleShapeType;
using engine::ParticleSimulationSpace;
using engine::ParticleSystem;

namespace {

class ParticleSystemTest : public testing_support::EngineFixture {
 protected:
  ParticleSystemTest() { Step(); }  // the first frame has no elapsed time

  // An effect that lives `duration` s and sheds `burst` particles of `lifetime` s at once.
  ParticleSystem* MakeBurst(float duration, float lifetime, int burst, bool loop = false) {
    auto* go = engine::GameObject::Create("Effect");
    // Deactivated before the component is added, so nothing plays while the fields still hold
    // their defaults. The caller activates the object once its own changes are made.
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main().duration = duration;
    ps->main().loop = loop;
    ps->main().startLifetime = lifetime;
    // With no steady rate the burst is the only automatic source, so tests can expect exact
    // counts.
    ps->emission().rateOverTime = 0;
    ps->emission().bursts = {{0, burst}};
    return ps;
  }
};

// The particles (1.5 s) outlive the cycle (1 s) on purpose. After about 1.2 s emission has ended
// but all ten still live, so the system counts as playing; after about 1.6 s they are dead and it
// turns to stopped without a call to Stop.
TEST_F(ParticleSystemTest, NonLoopingSystemPlaysUntilItsLastParticleDiesThenStops) {
  ParticleSystem* ps = MakeBurst(1.0f, 1.5f, 10);
  EXPECT_TRUE(ps->isStopped());
  ps->gameObject().SetActive(true);  // plays on enable
  EXPECT_TRUE(ps->isPlaying());
  Step();
  EXPECT_EQ(ps->particleCount(), 10);
  StepSeconds(1.2);  // the cycle is over, particles still live
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(ps->isStopped());
  StepSeconds(0.4);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, LoopingSystemRepeatsItsBurstsAndNeverStopsByItself) {
  ParticleSystem* ps = MakeBurst(0.5f, 0.2f, 4, true);
  ps->gameObject().SetActive(true);
  int bursts = 0;
  int last = 0;
  // Particles live 0.2 s and a cycle lasts 0.5 s, so the count falls back to zero before the next
  // burst and each rise marks one burst. The 170 frames have to end after 2.5 s and before 3 s for
  // the total to be six.
  for (int frame = 0; frame < 170; ++frame) {
    Step();
    if (ps->particleCount() > last) ++bursts;
    last = ps->particleCount();
    ASSERT_TRUE(ps->isPlaying());
  }
  EXPECT_EQ(bursts, 6);  // cycles start at 0, 0.5 ... 2.5 s
}

TEST_F(ParticleSystemTest, StopEndsEmissionAtOnceAndLetsLiveParticlesFinish) {
  ParticleSystem* ps = MakeBurst(5.0f, 1.0f, 8, true);
  ps->gameObject().SetActive(true);
  Step();
  ps->Stop();
  // After Stop with live particles none of the three states holds: not playing, not paused, not
  // yet stopped. This differs from a cycle that ran out, where isPlaying stays true until the last
  // particle dies.
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->isPaused());
  EXPECT_FALSE(ps->isStopped());  // particles still alive
  EXPECT_EQ(ps->particleCount(), 8);
  StepSeconds(1.1);
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, StopAndClearStopsAtOnce) {
  ParticleSystem* ps = MakeBurst(5.0f, 1.0f, 8, true);
  ps->gameObject().SetActive(true);
  Step();
  // The particles had almost their whole second left, so the empty, stopped state comes from the
  // clearing, and it holds without another step.
  ps->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PauseFreezesParticlesAndPlayResumesWhereItWas) {
  ParticleSystem* ps = MakeBurst(1.0f, 2.0f, 3);
  // A nonzero speed is needed here: particles at rest would keep their position even if the pause
  // did nothing.
  ps->main().startSpeed = 2.0f;
  ps->gameObject().SetActive(true);
  Step(6);
  ps->Pause();
  EXPECT_TRUE(ps->isPaused());
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->isStopped());
  glm::vec3 before = ps->particles()[0].position;
  float cycle = ps->time();
  Step(30);
  EXPECT_EQ(ps->particles()[0].position, before);
  EXPECT_FLOAT_EQ(ps->time(), cycle);
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  Step();
  EXPECT_NE(ps->particles()[0].position, before);
  EXPECT_GT(ps->time(), cycle);
}

TEST_F(ParticleSystemTest, PauseOfAStoppedSystemChangesNothing) {
  ParticleSystem* ps = MakeBurst(1.0f, 1.0f, 3);
  // The object was never activated, so there is no playback to freeze. Pause must not move a
  // stopped system into the paused state, where it would no longer report itself as stopped.
  ps->Pause();
  EXPECT_TRUE(ps->isStopped());
  EXPECT_FALSE(ps->isPaused());
}

TEST_F(ParticleSystemTest, ClearRemovesParticlesButKeepsEmitting) {
  ParticleSystem* ps = MakeBurst(1.0f, 2.0f, 5);
  ps->gameObject().SetActive(true);
  Step();
  // The 1 s cycle has only just begun. An empty system is therefore still playing as long as its
  // cycle runs; the particle count alone does not decide it.
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_TRUE(ps->isEmitting());
}

TEST_F(ParticleSystemTest, PlayRestartsAFinishedCycleButNotARunningOne) {
  ParticleSystem* ps = MakeBurst(0.5f, 2.0f, 5);
  ps->gameObject().SetActive(true);
  Step();
  ps->Play();  // still emitting: no new burst
  Step();
  EXPECT_EQ(ps->particleCount(), 5);
  StepSeconds(0.6);
  EXPECT_FALSE(ps->isEmitting());
  // The first five live 2 s and are only about 0.6 s old here, so the new burst adds to them: 5 +
  // 5 = 10.
  ps->Play();  // cycle over, particles alive: a new cycle with a new burst
  Step();
  EXPECT_EQ(ps->particleCount(), 10);
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsThatManyPerSecondUpToMaxParticles) {
  auto* go = engine::GameObject::Create("Rain");
  auto* ps = go->AddComponent<ParticleSystem>();
  // No particle can die during the test, so the count equals the number emitted: 30 per second for
  // 2 s gives 60, give or take one at the frame boundary. Two more seconds would bring 120, but
  // the cap of 70 lets in only the first few.
  ps->main().startLifetime = 100.0f;
  ps->main().duration = 10.0f;
  ps->emission().rateOverTime = 30;
  StepSeconds(2.0);
  EXPECT_NEAR(ps->particleCount(), 60, 1);
  ps->main().maxParticles = 70;
  StepSeconds(2.0);
  EXPECT_EQ(ps->particleCount(), 70);
}

TEST_F(ParticleSystemTest, DeactivationClearsAndReactivationPlaysAfresh) {
  ParticleSystem* ps = MakeBurst(1.0f, 5.0f, 4);
  ps->gameObject().SetActive(true);
  Step();
  // With a 5 s lifetime the particles could not have died by themselves, so the zero below comes
  // from deactivation. After reactivation the count is 4 and not 8, since nothing is carried over.
  ps->gameObject().SetActive(false);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_EQ(ps->particleCount(), 0);
  Step(3);  // not simulated while inactive
  ps->gameObject().SetActive(true);
  Step();
  EXPECT_EQ(ps->particleCount(), 4);
}

TEST_F(ParticleSystemTest, PlayStopAndPauseReachChildSystems) {
  ParticleSystem* root = MakeBurst(1.0f, 5.0f, 1);
  // Neither system may start on activation; otherwise the child's state would not show that the
  // calls on the root reached it.
  root->main().playOnAwake = false;
  auto* child = engine::GameObject::Create("Sparks", &root->transform());
  auto* sparks = child->AddComponent<ParticleSystem>();
  sparks->main().playOnAwake = false;
  root->gameObject().SetActive(true);
  EXPECT_TRUE(sparks->isStopped());
  root->Play();
  EXPECT_TRUE(sparks->isPlaying());
  root->Pause();
  EXPECT_TRUE(sparks->isPaused());
  // Passing false limits the call to the root, so the child keeps the paused state it got from the
  // call before.
  root->Play(false);
  EXPECT_TRUE(root->isPlaying());
  EXPECT_TRUE(sparks->isPaused());
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingEmitterLocalOnesFollowIt) {
  for (auto space : {ParticleSimulationSpace::World, ParticleSimulationSpace::Local}) {
    ParticleSystem* ps = MakeBurst(1.0f, 5.0f, 1);
    ps->main().startSpeed = 0.0f;
    // Without a shape and with zero speed the particle is born at the emitter's origin and stays
    // there, so its x shows which space it is kept in.
    ps->shape().enabled = false;
    ps->main().simulationSpace = space;
    ps->transform().SetPosition({10, 0, 0});
    ps->gameObject().SetActive(true);
    Step();
    ps->transform().SetPosition({20, 0, 0});
    Step();
    glm::vec3 p = ps->particles()[0].position;
    // Local positions are relative to the emitter and have to be transformed before comparing: the
    // particle's local x of 0 becomes 20 after the move, while a world-space one stays at 10.
    glm::vec3 world = space == ParticleSimulationSpace::World ? p : ps->transform().TransformPoint(p);
    EXPECT_NEAR(world.x, space == ParticleSimulationSpace::World ? 10.0f : 20.0f, 1e-4f);
  }
}

TEST_F(ParticleSystemTest, GravityModifierPullsParticlesDown) {
  ParticleSystem* ps = MakeBurst(1.0f, 5.0f, 1);
  ps->main().startSpeed = 0.0f;
  ps->main().gravityModifier = 2.0f;
  ps->gameObject().SetActive(true);
  StepSeconds(0.5);
  // Starting from rest, velocity is gravity times modifier times time: -9.81 * 2 * 0.5 = -9.81.
  EXPECT_NEAR(ps->particles()[0].velocity.y, -9.81f * 2.0f * 0.5f, 0.05f);
}

TEST_F(ParticleSystemTest, SizeAndColourFollowTheirCurvesOverEachParticlesLife) {
  ParticleSystem* ps = MakeBurst(1.0f, 1.0f, 1);
  ps->main().startSize = 2.0f;
  ps->main().startColor = {1, 0.5f, 0, 1};
  ps->sizeOverLifetime().enabled = true;
  ps->sizeOverLifetime().size = engine::AnimationCurve::Linear(0, 0.5f, 1, 1.5f);
  ps->colorOverLifetime().enabled = true;
  ps->colorOverLifetime().color = engine::ColorGradient({{0, {1, 1, 1, 0}}, {0.5f, {1, 1, 1, 1}}, {1, {0, 0, 0, 0}}});
  ps->gameObject().SetActive(true);
  ps->Emit(1);  // made outside a step: already at its age-0 look
  // The curve scales the start size: 2.0 * 0.5 = 1.0 at age 0. Alpha is likewise 1 * 0 = 0. No
  // step has run since activation, so the last particle is the one just emitted.
  EXPECT_FLOAT_EQ(ps->particles().back().size, 1.0f);
  EXPECT_FLOAT_EQ(ps->particles().back().color.a, 0.0f);
  ps->Clear();
  ps->Emit(1);
  StepSeconds(0.5);
  const engine::Particle& p = ps->particles()[0];
  EXPECT_NEAR(p.size, 2.0f, 0.1f);  // half its life: the curve's 1
  EXPECT_NEAR(p.color.a, 1.0f, 0.1f);
  EXPECT_NEAR(p.color.g, 0.5f, 0.05f);  // the gradient multiplies the start colour
  // The curve's result goes into size and leaves startSize alone, so scaling does not build up
  // from frame to frame.
  EXPECT_FLOAT_EQ(p.startSize, 2.0f);
}

TEST_F(ParticleSystemTest, RotationTurnsEachParticleAndDragSlowsIt) {
  ParticleSystem* ps = MakeBurst(1.0f, 5.0f, 1);
  ps->shape().enabled = false;
  ps->main().startSpeed = 10.0f;
  ps->main().startRotation = 90.0f;
  ps->rotationOverLifetime().enabled = true;
  ps->rotationOverLifetime().angularVelocity = 90.0f;
  ps->limitVelocityOverLifetime().enabled = true;
  ps->limitVelocityOverLifetime().drag = 2.0f;
  ps->gameObject().SetActive(true);
  Step();
  const float start = ps->particles()[0].rotation;
  // Rotation is authored in degrees and stored in radians. The tolerance covers the small turn
  // already made in the first step.
  EXPECT_NEAR(start, glm::radians(90.0f), 0.05f);
  StepSeconds(1.0);
  const engine::Particle& p = ps->particles()[0];
  // The remainder brings the difference into the range from minus to plus half a turn, so an angle
  // that wrapped around still compares equal to one that did not.
  EXPECT_NEAR(std::remainder(p.rotation - start - glm::radians(90.0f), glm::two_pi<float>()), 0.0f, 0.05f);  // kept within a turn
  // Drag slows the particle exponentially: after 1 s at drag 2 the speed is 10 * e^-2, about 1.35.
  EXPECT_NEAR(glm::length(p.velocity), 10.0f * std::exp(-2.0f), 0.1f);
}

struct ShapeCase {
  ParticleShapeType type;
  const char* name;
};

class ParticleShapeTest : public ParticleSystemTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ParticleShapeTest, ParticlesStartInsideTheShapeAndLeaveAlongIt) {
  ParticleSystem* ps = MakeBurst(1.0f, 5.0f, 200);
  // The size fields are set for every shape, and each case checks those that matter to it: radius
  // for sphere and cone, angle for the cone, boxSize for the box.
  ps->shape().shapeType = GetParam().type;
  ps->shape().radius = 2.0f;
  ps->shape().angle = 30.0f;
  ps->shape().boxSize = {1, 2, 3};
  ps->main().startSpeed = 1.0f;
  ps->gameObject().SetActive(true);
  ps->Pause();  // look at them where they were born
  ps->Play();
  // Just enough time to fire the burst at time 0. At speed 1 a particle moves no more than about a
  // millionth of a unit, so the positions below are practically the birth positions.
  ps->Simulate(1e-6f);
  ASSERT_EQ(ps->particleCount(), 200);
  for (const auto& p : ps->particles()) {
    glm::vec3 dir = glm::normalize(p.velocity);
    switch (GetParam().type) {
      case ParticleShapeType::Sphere:
        EXPECT_LE(glm::length(p.position), 2.0f + 1e-4f);
        // Very close to the centre the direction from the origin is poorly defined, and
        // normalizing a zero vector gives no usable result.
        if (glm::length(p.position) > 1e-3f) {
          EXPECT_GT(glm::dot(dir, glm::normalize(p.position)), 0.999f);
        }
        break;
      case ParticleShapeType::Cone:
        // The cone emits from a disc in the plane z = 0 and opens towards +z. A direction within
        // 30 degrees of that axis has z of at least cos 30, about 0.866.
        EXPECT_NEAR(p.position.z, 0.0f, 1e-4f);
        EXPECT_LE(glm::length(glm::vec2(p.position)), 2.0f + 1e-4f);
        EXPECT_GE(dir.z, std::cos(glm::radians(30.0f)) - 1e-4f);
        break;
      case ParticleShapeType::Box:
        // boxSize holds full edge lengths centred on the origin, so the limits are half of 1, 2
        // and 3.
        EXPECT_LE(std::abs(p.position.x), 0.5f + 1e-6f);
        EXPECT_LE(std::abs(p.position.y), 1.0f + 1e-6f);
        EXPECT_LE(std::abs(p.position.z), 1.5f + 1e-6f);
        EXPECT_NEAR(dir.z, 1.0f, 1e-5f);
        break;
    }
  }
}

// The last argument turns each case's name into the end of its test name, so a failure shows the
// shape. Such names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Shapes, ParticleShapeTest,
                         ::testing::Values(ShapeCase{ParticleShapeType::Sphere, "Sphere"},
                                           ShapeCase{ParticleShapeType::Cone, "Cone"},
                                           ShapeCase{ParticleShapeType::Box, "Box"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ParticleSystemTest, AuthoredFieldsLoadAndBadOnesAreReported) {
  auto* go = engine::GameObject::Create("Authored");
  go->SetActive(false);
  auto* ps = go->AddComponent<ParticleSystem>();
  engine::ReadContext ctx;
  ctx.file = "test.json";
  engine::ReadFields(*ps, engine::Json::parse(R"({"main": {"loop": false, "startLifetime": [1, 2],
      "simulationSpace": "World"}, "emission": {"bursts": [{"time": 0.5, "count": 3}]},
      "shape": {"shapeType": "Box"}, "sizeOverLifetime": {"enabled": true, "size": [[0, 1], [1, 0]]},
      "colorOverLifetime": {"enabled": true, "color": [[0, 1, 1, 1, 1], [1, 1, 0, 0, 0]]},
      "renderer": {"renderMode": "Stretched", "velocityScale": 0.1}})"),
                     ctx);
  EXPECT_TRUE(ctx.errors.empty());
  EXPECT_EQ(ps->renderer().renderMode, engine::ParticleRenderMode::Stretched);
  EXPECT_FLOAT_EQ(ps->renderer().velocityScale, 0.1f);
  // Halfway between the keys (1, 1, 1, 1) and (1, 0, 0, 0) each channel is averaged.
  EXPECT_EQ(ps->colorOverLifetime().color.Evaluate(0.5f), glm::vec4(1, 0.5f, 0.5f, 0.5f));
  EXPECT_FALSE(ps->main().loop);
  // A two-number array gives the lower and upper bound of a range.
  EXPECT_FLOAT_EQ(ps->main().startLifetime.min, 1.0f);
  EXPECT_FLOAT_EQ(ps->main().startLifetime.max, 2.0f);
  EXPECT_EQ(ps->main().simulationSpace, ParticleSimulationSpace::World);
  ASSERT_EQ(ps->emission().bursts.size(), 1u);
  EXPECT_EQ(ps->emission().bursts[0].count, 3);
  EXPECT_EQ(ps->shape().shapeType, ParticleShapeType::Box);

  engine::ReadContext bad;
  bad.file = "bad.json";
  engine::ReadFields(*ps, engine::Json::parse(R"({"main": {"startSize": [1, "x"]}, "shape": {"shapeType": "Star"},
      "colorOverLifetime": {"color": [[1, 1, 1, 1, 1], [0, 1, 1, 1, 1]]}, "renderer": {"lengthScale": -1}})"),
                     bad);
  // Reading goes on after a bad field, so one pass reports all four. The checks below go by index,
  // so the order of the reports matters too.
  ASSERT_EQ(bad.errors.size(), 4u);
  EXPECT_NE(bad.errors[0].find("startSize"), std::string::npos);
  EXPECT_NE(bad.errors[1].find("Star"), std::string::npos);
  EXPECT_NE(bad.errors[2].find("times must not decrease"), std::string::npos);
  EXPECT_NE(bad.errors[3].find("lengthScale"), std::string::npos);
}

}  // namespace

namespace {

// Stands in for physics: its step's contact callbacks show the first effect of the run.
struct ContactStep : engine::Subsystem {
  // Puts Run into the frame's physics phase, so the effect is created in the middle of a frame and
  // not between two frames as in the other tests.
  static constexpr std::array kPhases{engine::FramePhase::Physics};
  engine::ParticleSystem* shown = nullptr;
  void Run(engine::FramePhase) override {
    // Run is called again in later frames; only the first call creates an effect.
    if (shown) return;
    shown = engine::GameObject::Create("Hit")->AddComponent<engine::ParticleSystem>();
    shown->emission().bursts = {{0, 5}};
  }
};

TEST_F(ParticleSystemTest, AnEffectFirstShownInsideAPhysicsStepIsSimulatedFromThatFrame) {
  auto& contacts = engine().AddSubsystem<ContactStep>();
  StepSeconds(0.1);
  ASSERT_NE(contacts.shown, nullptr);
  // The burst sits at cycle time 0, so the count of five requires that this moment is not skipped
  // for a system that appears part-way through a frame.
  EXPECT_EQ(contacts.shown->particleCount(), 5);
}

}  // namespace
