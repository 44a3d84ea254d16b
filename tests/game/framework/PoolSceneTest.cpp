#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/ObjectPooler.h"
#include "game/framework/ParticlePooler.h"
#include "tests/support/EngineFixture.h"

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
ENGINE_REGISTER_COMPONENT(PoolStartProbe);

class PoolSceneTest : public testing_support::EngineFixture {
 protected:
  PoolSceneTest() {
    const std::string prefabs = CITYSIEGE_FIXTURES_DIR "/prefabs/";
    file = std::filesystem::temp_directory_path() / "citysiege_pool_scene.json";
    std::ofstream(file) << R"({ "objects": [
        { "name": "Probe", "components": [ { "type": "PoolStartProbe" } ] },
        { "name": "Pools", "components": [
            { "type": "ObjectPooler", "Pools": [ { "Tag": "Cube", "Template": ")" + prefabs + R"(PoolCube.json", "Size": 2 } ] },
            { "type": "ParticlePooler", "Pools": [ { "Tag": "Blast", "Template": ")" + prefabs +
                               R"(PoolEffect.json", "Size": 1, "AutoDeactivate": true } ] } ] } ] })";
    engine().scenes().RegisterScene("PoolScene", file.string());
  }
  ~PoolSceneTest() override { std::filesystem::remove(file); }
  std::filesystem::path file;
};

TEST_F(PoolSceneTest, ScenePoolsAreReadyForEveryStartAndLiveUnderThePoolerObject) {
  ASSERT_TRUE(engine().scenes().LoadScene("PoolScene"));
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
