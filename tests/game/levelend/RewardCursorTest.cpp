// The level-end reward cursor over a row of multiplier blocks, the material swap of a
// building mesh and the level-end gates' check.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/levelend/LevelEndGatesController.h"
#include "game/levelend/LevelEndMaterialController.h"
#include "game/levelend/LevelEndRewardedCursor.h"
#include "game/levelend/LevelEndRewardedMultiplyBlock.h"
#include "game/ui/LevelEndUI.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::LevelEndRewardedCursor;
using game::LevelEndRewardedMultiplyBlock;

constexpr int kEarned = 130;
constexpr const char* kUntouched = "untouched";

class RewardCursorTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    auto* screen = engine::GameObject::Create("LevelEndUI")->AddComponent<game::LevelEndUI>();
    screen->SetTotalCollectedDiamond(kEarned);
    row = engine::GameObject::Create("Row");
  }

  // A block of width 100 centred on x, lit by a highlight image and label of its own.
  LevelEndRewardedMultiplyBlock* Block(const std::string& name, float x, int multiplier) {
    engine::GameObject* go = engine::CreateUIObject(name, &row->transform());
    engine::RectTransform::Of(*go)->SetAnchoredPosition({x, 0});
    go->AddComponent<engine::BoxCollider2D>()->SetSize({100, 100});
    auto* block = go->AddComponent<LevelEndRewardedMultiplyBlock>();
    block->scaleUpVersion.Reset(engine::CreateUIObject("Lit", &go->transform())->AddComponent<engine::Image>());
    block->scaleUpText.Reset(engine::CreateUIObject("LitText", &go->transform()));
    block->multiplyAmount = multiplier;
    block->ScaleDownAnimation();
    return block;
  }

  // The marker, a 10 x 10 trigger starting at x; it sweeps from the moment it is made.
  LevelEndRewardedCursor* Cursor(float x) {
    engine::GameObject* go = engine::CreateUIObject("Cursor", &row->transform());
    go->SetActive(false);
    marker = engine::RectTransform::Of(*go);
    marker->SetAnchoredPosition({x, 0});
    auto* trigger = go->AddComponent<engine::BoxCollider2D>();
    trigger->SetSize({10, 10});
    trigger->SetIsTrigger(true);
    label = engine::CreateUIObject("Amount", &row->transform())->AddComponent<engine::Label>();
    label->text = kUntouched;
    auto* cursor = go->AddComponent<LevelEndRewardedCursor>();
    cursor->cursor.Reset(marker);
    cursor->rewardedDiamondAmountText.Reset(label);
    go->SetActive(true);
    return cursor;
  }

  static bool Lit(const LevelEndRewardedMultiplyBlock& block) {
    return block.scaleUpVersion->enabled() && block.scaleUpText->activeSelf();
  }

  engine::GameObject* row = nullptr;
  engine::RectTransform* marker = nullptr;
  engine::Label* label = nullptr;
};

TEST_F(RewardCursorTest, TheBlockEnteredLastSetsTheMultiplierAndLeavingOnlyDimsABlock) {
  // x3 alone on the left; x5 and x2 overlap between -10 and 50.
  LevelEndRewardedMultiplyBlock* blocks[] = {Block("x3", -100, 3), Block("x5", 0, 5), Block("x2", 40, 2)};
  LevelEndRewardedCursor* cursor = Cursor(-300);
  cursor->StopCursorMove();  // the marker goes where each case puts it
  struct Case {
    float x;
    int multiplier;
    const char* text;
    bool lit[3];
  };
  const Case cases[] = {
      {-300, 2, kUntouched, {false, false, false}},  // before any block: the default, no label yet
      {-100, 3, "390", {true, false, false}},
      {-20, 5, "650", {false, true, false}},
      {20, 2, "260", {false, true, true}},    // into the overlap: x2 came last
      {70, 2, "260", {false, false, true}},   // out of x5: it dims, the multiplier stays
      {20, 5, "650", {false, true, true}},    // back into x5: now it came last
      {300, 5, "650", {false, false, false}}, // past the row: the last block's multiplier stays
  };
  for (const Case& c : cases) {
    marker->SetAnchoredPosition({c.x, 0});
    Step(2);
    EXPECT_EQ(cursor->CurrentMultiplyAmount(), c.multiplier) << "at x " << c.x;
    EXPECT_EQ(label->text, c.text) << "at x " << c.x;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Lit(*blocks[i]), c.lit[i]) << "block " << i << " at x " << c.x;
  }
}

TEST_F(RewardCursorTest, TheMarkerSweepsToTheFarEndAndBackAndStopsWhereItIs) {
  Block("x2", -250, 2);
  Block("x5", 250, 5);
  LevelEndRewardedCursor* cursor = Cursor(-350);
  StepSeconds(1);  // half a leg: halfway, the ease being symmetric (and steepest: a frame is 23 units)
  EXPECT_NEAR(marker->anchoredPosition().x, 0, 30);
  StepSeconds(1);
  EXPECT_NEAR(marker->anchoredPosition().x, 350, 1);
  EXPECT_EQ(cursor->CurrentMultiplyAmount(), 5);
  StepSeconds(2);
  EXPECT_NEAR(marker->anchoredPosition().x, -350, 1);
  EXPECT_EQ(cursor->CurrentMultiplyAmount(), 2);
  StepSeconds(1.8);  // on the way back to the x5 block, past the middle
  cursor->StopCursorMove();
  const float stoppedAt = marker->anchoredPosition().x;
  const int multiplier = cursor->CurrentMultiplyAmount();
  StepSeconds(3);
  EXPECT_FLOAT_EQ(marker->anchoredPosition().x, stoppedAt);
  EXPECT_EQ(cursor->CurrentMultiplyAmount(), multiplier);
  EXPECT_EQ(label->text, std::to_string(kEarned * multiplier));
}

TEST_F(RewardCursorTest, OnlyTheNamedMaterialGivesWayOnABuildingMesh) {
  auto named = [](const char* name) {
    auto m = std::make_shared<engine::Material>("Lit");
    m->SetName(name);
    return m;
  };
  auto suburb = named("suburbBuilding1");
  auto roof = named("roof");
  auto restyled = named("restyled");
  engine::GameObject* mesh = engine::GameObject::Create("Building");
  mesh->SetActive(false);
  auto* renderer = mesh->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterials({suburb, roof, suburb, nullptr});
  auto* controller = mesh->AddComponent<game::LevelEndMaterialController>();
  controller->_material = restyled;
  mesh->SetActive(true);
  controller->ChangeMaterial();
  const std::vector<std::shared_ptr<engine::Material>> expected{restyled, roof, restyled, nullptr};
  EXPECT_EQ(renderer->sharedMaterials(), expected);
}

TEST_F(RewardCursorTest, GatesMissingFromTheControllerAreNotAtTheirMaximum) {
  auto* gates = engine::GameObject::Create("Gates")->AddComponent<game::LevelEndGatesController>();
  EXPECT_FALSE(gates->CheckIfAllGatesMax());
  EXPECT_EQ(game::LevelEndGatesController::Instance(), gates);
}

}  // namespace

namespace {

// Every level scene names its last gate row's three gates and carries the reward row.
class LevelSceneRewardTest : public testing_support::EngineFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(LevelSceneRewardTest, NamesItsLastGatesAndCarriesTheRewardRow) {
  ASSERT_TRUE(engine().scenes().LoadScene(GetParam()));
  Step();
  game::LevelEndGatesController* gates = game::LevelEndGatesController::Instance();
  ASSERT_NE(gates, nullptr);
  EXPECT_NE(gates->FireRateGate(), nullptr);
  EXPECT_NE(gates->BulletBurstGate(), nullptr);
  ASSERT_NE(gates->BulletCaliberGate(), nullptr);
  // Only the caliber gate has a maximum, so the three are never all at theirs.
  EXPECT_FALSE(gates->CheckIfAllGatesMax());
  auto* cursor = engine::FindObjectOfType<LevelEndRewardedCursor>(true);
  ASSERT_NE(cursor, nullptr);
  EXPECT_NE(cursor->cursor.get(), nullptr);
  EXPECT_NE(cursor->rewardedDiamondAmountText.get(), nullptr);
  EXPECT_EQ(engine::FindObjectsOfType<LevelEndRewardedMultiplyBlock>(true).size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(ContentScenes, LevelSceneRewardTest,
                         ::testing::Values("Tutorial1", "Tutorial2", "GameScene1", "GameScene2", "GameScene3",
                                           "GameScene4", "GameScene5", "GeneratedGameScene1"));

}  // namespace
