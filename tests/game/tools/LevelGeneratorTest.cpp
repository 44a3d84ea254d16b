/*
 * Tests the level generator from gene lists to road objects, plus the check of its data asset and
 * one generated scene. MakeGenerator sets up the script, BuildRoad or GenerateRoad turns genes
 * into road points with obstacles, collectables and a finish line as children, and the helpers
 * read those back. The script works on the shared asset, so a test that edits the asset must undo
 * the edit or work on a copy.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/road/RoadGenerator.h"
#include "game/runner/Player.h"
#include "game/runner/RoadPathLimiter.h"
#include "game/tools/GeneratedLevel.h"
#include "game/tools/LevelGeneratorAIScript.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr const char* kData = "levelgen/LevelGeneratorData";

class LevelGeneratorTest : public testing_support::EngineFixture {
 protected:
  game::LevelGeneratorAIScript* MakeGenerator(glm::vec3 at = glm::vec3(0)) {
    engine::GameObject* go = engine::GameObject::Create("LevelGenerator");
    // The data path has to be set before the script is enabled, because enabling is also what
    // seeds it.
    go->SetActive(false);
    go->transform().SetPosition(at);
    auto* script = go->AddComponent<game::LevelGeneratorAIScript>();
    script->levelGeneratorData.path = kData;
    go->SetActive(true);
    return script;
  }

  static std::vector<glm::vec3> PointPositions(const engine::RoadGenerator& road) {
    std::vector<glm::vec3> out;
    for (engine::RoadPoint* p : road.NavigationPoints()) out.push_back(p->transform().position());
    return out;
  }

  // Looks at direct children and exact names, so nested parts of a template are not counted.
  static int CountChildren(const engine::RoadGenerator& road, const std::string& name) {
    int n = 0;
    for (engine::Transform* c : road.transform().children()) n += c->gameObject().name() == name;
    return n;
  }
};

TEST_F(LevelGeneratorTest, BuildRoadFollowsTheBendGenesAndPlacesTheTemplates) {
  auto* data = engine::Resources::Load<game::LevelGeneratorSO>(kData);
  ASSERT_NE(data, nullptr);
  // Genes 3 and 4 move the road vertically by this amount, so a value of 2 makes them visible in
  // the positions.
  data->verticalStepCurve = 2;
  auto* script = MakeGenerator({1, 0, 5});
  // right, left, up, down, then straight; obstacle on step 1, collectables on 0 and 5.
  script->BuildRoad({game::Individual({1, 2, 3, 4, 0, 0})}, {game::Individual({1, 0, 0, 0, 0, 4})},
                    {game::Individual({0, 2, 0, 0, 0, 0})});
  // The asset stays loaded for other tests, so it is put back before the first check that could
  // end this one early.
  data->verticalStepCurve = 0;
  ASSERT_EQ(script->roads().size(), 1u);
  engine::RoadGenerator& road = *script->roads()[0];
  EXPECT_EQ(road.gameObject().name(), "GeneratedRoad-1");
  EXPECT_EQ(road.transform().position(), glm::vec3(1, 0, 5));
  EXPECT_FLOAT_EQ(road.width, 10.0f);
  EXPECT_EQ(road.subdivision, 25);
  EXPECT_EQ(road.pointControl, engine::RoadPointControl::Automatic);
  // From (1, 0, 5) a step advances z by 10. Gene 1 adds 10 to x and gene 2 takes it off again,
  // giving x = 11 then 1; gene 3 lifts y to 2 and gene 4 lowers it to 0; the zeros go straight on.
  const std::vector<glm::vec3> expected{{11, 0, 15}, {1, 0, 25}, {1, 2, 35}, {1, 0, 45}, {1, 0, 55}, {1, 0, 65}};
  EXPECT_EQ(PointPositions(road), expected);
  EXPECT_EQ(CountChildren(road, "ObstacleNode"), 1);
  EXPECT_EQ(CountChildren(road, "CollectableNode"), 2);
  int finishLines = 0;
  for (engine::Transform* c : road.transform().children()) {
    const std::string& n = c->gameObject().name();
    if (n == "ObstacleNode") {
      // The obstacle gene is at index 1, so the node sits on that step's point.
      EXPECT_EQ(c->position(), expected[1]);
    }
    // Matched by part of the name, since the finish line is named after its template and not by a
    // fixed node name.
    if (n.find("FinalGateRow") != std::string::npos) {
      ++finishLines;
      EXPECT_EQ(c->position(), expected[4]);  // the second-to-last step
    }
  }
  EXPECT_EQ(finishLines, 1);
  auto* renderer = road.gameObject().GetComponent<engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  // Compares pointers: the road must share the asset's material, not hold a copy.
  EXPECT_EQ(renderer->sharedMaterial(), data->roadMaterial.get());
  EXPECT_FALSE(road.mesh()->vertices.empty());
}

TEST_F(LevelGeneratorTest, AFreshlyEnabledGeneratorRepeatsItsRoads) {
  auto* first = MakeGenerator();
  first->GenerateRoad();
  ASSERT_EQ(first->roads().size(), 1u);
  // Kept by value, because enabling the generator again empties its list of roads.
  std::vector<glm::vec3> once = PointPositions(*first->roads()[0]);
  EXPECT_EQ(once.size(), 40u);
  EXPECT_EQ(CountChildren(*first->roads()[0], "CollectableNode"), 25);  // the asset's count
  EXPECT_EQ(CountChildren(*first->roads()[0], "ObstacleNode"), 3);

  first->gameObject().SetActive(false);
  first->gameObject().SetActive(true);  // enabling again reseeds and forgets the roads
  EXPECT_TRUE(first->roads().empty());
  first->GenerateRoad();
  ASSERT_EQ(first->roads().size(), 1u);
  // The number in the name starts again at 1 as well.
  EXPECT_EQ(first->roads()[0]->gameObject().name(), "GeneratedRoad-1");
  EXPECT_EQ(PointPositions(*first->roads()[0]), once);
}

TEST_F(LevelGeneratorTest, DataProblemsNameTheFields) {
  // A copy, so the broken values below do not reach the shared asset.
  game::LevelGeneratorSO data = *engine::Resources::Load<game::LevelGeneratorSO>(kData);
  EXPECT_TRUE(game::LevelDataProblems(data).empty());
  data.roadLenght = 5;  // shorter than the 10 collectables
  data.numberOfRoadToBeGenerated = 101;
  data.finishlineTemplate = {};
  // Problems come in a fixed order, which the indexes below rely on. The short road is reported
  // under collectableCount, the field that no longer fits it.
  auto problems = game::LevelDataProblems(data);
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_NE(problems[0].find("numberOfRoadToBeGenerated"), std::string::npos);
  EXPECT_NE(problems[1].find("collectableCount"), std::string::npos);
  EXPECT_NE(problems[2].find("finishlineTemplate"), std::string::npos);
}

// The committed generated level loads cleanly and keeps the runner on its road.
TEST_F(LevelGeneratorTest, GeneratedLevelLoadsAndItsRoadCarriesTheRunner) {
  ASSERT_TRUE(engine().scenes().LoadScene("GeneratedGameScene1"));
  // Anything above Info fails and prints its text, so the cause shows in the test output.
  for (const auto& e : log().entries()) EXPECT_EQ(e.level, engine::LogLevel::Info) << e.text;
  Step();
  auto* road = engine::FindObjectOfType<engine::RoadGenerator>();
  ASSERT_NE(road, nullptr);
  EXPECT_EQ(road->NavigationPoints().size(), 40u);
  auto* player = game::Player::Instance();
  ASSERT_NE(player, nullptr);
  auto* limiter = player->GetComponent<game::RoadPathLimiter>();
  ASSERT_NE(limiter, nullptr);
  EXPECT_FLOAT_EQ(limiter->border, 4.0f);

  // It starts on the road, wherever the road lies across the world.
  EXPECT_NEAR(limiter->OffsetFromCentre(player->transform().position()), 0.0f, 0.05f);

  // Far off to the side where the road has bent: brought back within the border.
  engine::RoadPoint* late = road->NavigationPoints()[36];
  glm::vec3 centre = late->transform().position();
  // 9 units to the left is well past the border of 4, so a single frame must pull the runner back
  // to an offset of -4.
  player->transform().SetPosition(centre + glm::vec3(-9, 0, 0));
  Step();
  EXPECT_NEAR(limiter->OffsetFromCentre(player->transform().position()), -4.0f, 0.05f);
  // The tolerance is looser here because x is a world axis while the offset is measured from the
  // road's centre.
  EXPECT_NEAR(player->transform().position().x, centre.x - 4.0f, 0.1f);
}

}  // namespace
