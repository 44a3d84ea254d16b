/*
 * Loads a scene whose JSON holds both poolers and a probe, and checks that the pools can already
 * be used when the probe's Start runs. The probe keeps what it spawned in its fields, and the test
 * reads them after one frame. It also checks that the authored records arrive in the components
 * unchanged.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/ObjectPooler.h"
#include "game/framework/ParticlePooler.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempScene.h"

namespace {

// Spawns from both pools in its Start, as weapons and buildings do at level start.
class PoolStartProbe : public engine::Behaviour {
  ENGINE_COMPONENT(PoolStartProbe)

 public:
  engine::GameObject* cube = nullptr;
  engine::ParticleSystem* blast = nullptr;
  void Start() override {
    cube = game::ObjectPooler::Instance()->Spawn("Cube", glm::vec3(1, 2, 3));
    blast = game::ParticlePooler::Instance()->Spawn("Blast", glm::vec3(0));
  }
};
class PoolSceneTest : public testing_support::EngineFixture {
 protected:
  // The scene names the probe by its type string, so the type has to be registered before
  // LoadScene builds the object.
  PoolSceneTest() { engine::TypeRegistry::RegisterComponent<PoolStartProbe>(); }
  static std::string Json() {
    const std::string prefabs = CITYSIEGE_FIXTURES_DIR "/prefabs/";
    return R"({ "objects": [
        { "name": "Probe", "components": [ { "type": "PoolStartProbe" } ] },
        { "name": "Pools", "components": [
            { "type": "ObjectPooler", "Pools": [ { "Tag": "Cube", "Template": ")" + prefabs + R"(PoolCube.json", "Size": 2 } ] },
            { "type": "ParticlePooler", "Pools": [ { "Tag": "Blast", "Template": ")" + prefabs +
           R"(PoolEffect.json", "Size": 1, "AutoDeactivate": true } ] } ] } ] })";
  }
  testing_support::TempScene scene_{"PoolScene", Json()};
};

TEST_F(PoolSceneTest, ScenePoolsAreReadyForEveryStartAndLiveUnderThePoolerObject) {
  ASSERT_TRUE(engine().scenes().LoadScene("PoolScene"));
  // The probe's pointers are filled in its Start, so a frame has to run before they are read.
  Step();
  auto* probe = engine().FindObjectOfType<PoolStartProbe>();
  ASSERT_NE(probe, nullptr);
  ASSERT_NE(probe->cube, nullptr);
  ASSERT_NE(probe->blast, nullptr);
  EXPECT_EQ(probe->cube->transform().position(), glm::vec3(1, 2, 3));
  EXPECT_EQ(probe->cube->transform().parent()->gameObject().name(), "Pools");
  EXPECT_TRUE(probe->blast->isPlaying());
  auto* pooler = game::ObjectPooler::Instance();
  ASSERT_EQ(pooler->Pools.size(), 1u);
  EXPECT_EQ(pooler->Pools[0].Size, 2);
  EXPECT_TRUE(game::ParticlePooler::Instance()->Pools[0].AutoDeactivate);
}

}  // namespace
