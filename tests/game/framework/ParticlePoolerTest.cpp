/*
 * Follows pooled particle effects from their spawn to the moment a routine hides them. Spawning
 * activates and plays the least recently used copy; where the pool's record asks for it, the
 * effect is then checked at intervals and deactivated once a check finds it stopped. The
 * constructor sets up three pools that differ in looping and in that flag, and the tests step time
 * to either side of the checks.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/fx/ParticleSystem.h"
#include "game/framework/ParticlePooler.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using engine::ParticleSystem;
using game::ParticlePooler;

namespace {

class ParticlePoolerTest : public testing_support::EngineFixture {
 protected:
  ParticlePoolerTest() {
    Step();  // the first frame has no elapsed time
    auto* go = GameObject::Create("Particles");
    go->SetActive(false);
    pooler = go->AddComponent<ParticlePooler>();
    engine::ReadContext ctx;
    ctx.file = "test";
    std::string dir = CITYSIEGE_FIXTURES_DIR "/prefabs/";
    engine::ReadFields(*pooler, engine::Json::parse(R"({"Pools": [
        {"Tag": "Blast", "Template": ")" + dir + R"(PoolEffect.json", "Size": 2, "AutoDeactivate": true},
        {"Tag": "Smoke", "Template": ")" + dir + R"(PoolLoopingEffect.json", "Size": 1, "AutoDeactivate": true},
        {"Tag": "Hit", "Template": ")" + dir + R"(PoolEffect.json", "Size": 1}]})"),
                       ctx);
    EXPECT_TRUE(ctx.errors.empty());
    go->SetActive(true);
  }
  ParticlePooler* pooler;
};

TEST_F(ParticlePoolerTest, SpawnActivatesAndPlaysTheLeastRecentlySpawnedEffect) {
  ParticleSystem* a = pooler->Spawn("Blast", glm::vec3(1, 0, 0));
  ParticleSystem* b = pooler->Spawn("Blast", glm::vec3(2, 0, 0));
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_TRUE(a->gameObject().activeSelf());
  EXPECT_TRUE(a->isPlaying());
  // Blast has two copies, so the third spawn returns to the first, which is still playing, and
  // moves it from x = 1 to x = 3.
  EXPECT_EQ(pooler->Spawn("Blast", glm::vec3(3, 0, 0)), a);
  EXPECT_EQ(a->transform().position(), glm::vec3(3, 0, 0));
}

TEST_F(ParticlePoolerTest, AnUnknownTagWritesItsLineAndReturnsNothing) {
  EXPECT_EQ(pooler->Spawn("X", glm::vec3(0)), nullptr);
  EXPECT_TRUE(log().Contains("\"X\" tag doesn't exist!"));
}

TEST_F(ParticlePoolerTest, AnAutoDeactivatingOneSecondEffectIsHiddenAtTheSecondCheck) {
  ParticleSystem* blast = pooler->Spawn("Blast", glm::vec3(0));
  // By 1.2 s the effect has run out, but the next check is due only at 1.914 s, so it is stopped
  // and still active. The later steps look at 1.85 s and 1.95 s, just before and just after that
  // check.
  StepSeconds(1.2);
  EXPECT_TRUE(blast->isStopped());
  EXPECT_TRUE(blast->gameObject().activeSelf());  // first check at 0.5 s found it playing
  StepSeconds(1.85 - 1.2);
  EXPECT_TRUE(blast->gameObject().activeSelf());
  StepSeconds(0.1);  // 0.5 s + 1.414 s
  EXPECT_FALSE(blast->gameObject().activeSelf());
}

TEST_F(ParticlePoolerTest, LoopingAndNonAutomaticEffectsAreNeverHiddenByThePooler) {
  ParticleSystem* smoke = pooler->Spawn("Smoke", glm::vec3(0));
  ParticleSystem* hit = pooler->Spawn("Hit", glm::vec3(0));
  // Long enough for several checks. Smoke has the flag but never stops, while Hit stops but lacks
  // the flag; hiding needs both.
  StepSeconds(10);
  EXPECT_TRUE(smoke->gameObject().activeSelf());
  EXPECT_TRUE(hit->gameObject().activeSelf());
  EXPECT_TRUE(hit->isStopped());
}

TEST_F(ParticlePoolerTest, APausedEffectEndsTheRoutineWithoutBeingHidden) {
  ParticleSystem* blast = pooler->Spawn("Blast", glm::vec3(0));
  StepSeconds(0.2);
  blast->Pause();
  StepSeconds(1.0);  // the 0.5 s check finds it paused: the routine ends
  // Playing the effect again does not bring the checks back, so it runs to its end and stays
  // active.
  blast->Play();
  StepSeconds(5.0);
  EXPECT_TRUE(blast->isStopped());
  EXPECT_TRUE(blast->gameObject().activeSelf());
}

TEST_F(ParticlePoolerTest, ChecksRunInRealTimeWhileTheGameIsPaused) {
  ParticleSystem* blast = pooler->Spawn("Blast", glm::vec3(0));
  StepSeconds(1.2);
  // The effect has already run out, so only the check is still to come. It counts real time and
  // falls due at 1.914 s, within the 2.2 s stepped in total.
  engine::Time::SetTimeScale(0);
  StepSeconds(1.0);
  EXPECT_FALSE(blast->gameObject().activeSelf());
}

TEST_F(ParticlePoolerTest, APoolAddedAtRunTimeHasNoRecordAndIsNotHidden) {
  auto* go = GameObject::Create("Sparkle");
  go->SetActive(false);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main().loop = false;
  ps->main().duration = 0.5f;
  ps->main().startLifetime = 0.1f;
  pooler->AddToPool("Sparkle", *go, 1);
  ParticleSystem* copy = pooler->Spawn("Sparkle", glm::vec3(0));
  ASSERT_NE(copy, nullptr);
  StepSeconds(5);
  EXPECT_TRUE(copy->isStopped());
  EXPECT_TRUE(copy->gameObject().activeSelf());
}

TEST_F(ParticlePoolerTest, ATemplateWithoutParticleSystemIsReportedAndLeavesAnEmptyPool) {
  auto* plain = GameObject::Create("Plain");
  // The tag is registered although no copy could be made from the template, so the spawn below
  // reports an empty pool and not an unknown tag.
  pooler->AddToPool("Plain", *plain, 3);
  EXPECT_TRUE(log().Contains("Particles: the template of \"Plain\" cannot be pooled here"));
  EXPECT_EQ(pooler->Spawn("Plain", glm::vec3(0)), nullptr);
  EXPECT_TRUE(log().Contains("Particles: \"Plain\" pool is empty!"));
}

}  // namespace
