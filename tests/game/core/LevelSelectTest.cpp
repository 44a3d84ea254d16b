#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/core/LevelUI.h"
#include "game/core/PlayerPrefKeys.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::LevelUIController;
using game::LevelUIStage;

TEST(LevelSelectStages, WonReachedAndLockedByTheReachedLevel) {
  struct Case {
    int level, reached;
    bool unlockAll;
    LevelUIStage stage;
  } cases[] = {
      {1, 4, false, LevelUIStage::Success},  {3, 4, false, LevelUIStage::Success},
      {4, 4, false, LevelUIStage::CurrentLevel}, {5, 4, false, LevelUIStage::Locked},
      {20, 4, false, LevelUIStage::Locked},  {20, 4, true, LevelUIStage::Success},
      {4, 4, true, LevelUIStage::Success},   {20, 25, false, LevelUIStage::Success},
      {1, 1, false, LevelUIStage::CurrentLevel},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LevelUIController::StageOf(c.level, c.reached, c.unlockAll), c.stage)
        << "level " << c.level << " reached " << c.reached << (c.unlockAll ? " all unlocked" : "");
}

// The content's level-select scene, with a GameManager as the splash leaves one.
class LevelSelectTest : public testing_support::EngineFixture {
 protected:
  LevelSelectTest() { engine::GameObject::Create("GameManager")->AddComponent<game::GameManager>(); }
  void Open(int reachedLevel) {
    game::PlayerPrefKeys::SetReachedLevel(reachedLevel);
    ASSERT_TRUE(engine().scenes().LoadScene("LevelSelect"));
    Step();
    loaded.clear();
  }
  // The made buttons, in order (the inactive template is not among them).
  std::vector<game::LevelUI*> Buttons() {
    std::vector<game::LevelUI*> out;
    for (game::LevelUI* ui : engine::FindObjectsOfType<game::LevelUI>())
      if (ui->levelID > 0) out.push_back(ui);
    return out;
  }
  std::vector<std::string> loaded;
  int handler = engine().scenes().sceneLoaded.Add([this](engine::Scene& s) { loaded.push_back(s.name()); });
};

// Five game scenes: ten buttons numbered 1..10; with level 4 reached, 1..3 won, 4 current.
TEST_F(LevelSelectTest, TwiceAsManyButtonsAsGameScenesNumberedFromOne) {
  Open(4);
  std::vector<game::LevelUI*> buttons = Buttons();
  ASSERT_EQ(buttons.size(), 10u);
  for (size_t i = 0; i < buttons.size(); ++i) {
    game::LevelUI* b = buttons[i];
    int id = static_cast<int>(i) + 1;
    EXPECT_EQ(b->levelID, id);
    EXPECT_EQ(b->levelText->text, std::to_string(id));
    EXPECT_EQ(b->successPanel->activeSelf(), id < 4) << id;
    EXPECT_EQ(b->currentLevelPanel->activeSelf(), id == 4) << id;
    EXPECT_EQ(b->lockedPanel->activeSelf(), id > 4) << id;
    EXPECT_EQ(b->button->interactable, id <= 4) << id;
  }
}

// A pressed button makes its level the current one and loads its scene: levels 1 and 2
// are the tutorials, later ones cycle through the game scenes. Only the first press counts.
TEST_F(LevelSelectTest, APressLoadsThatLevelsSceneAndLaterPressesAreIgnored) {
  struct Case {
    int level;
    const char* scene;
  } cases[] = {{1, "Tutorial1"}, {2, "Tutorial2"}, {3, "GameScene1"}, {7, "GameScene5"}, {8, "GameScene1"}};
  for (const Case& c : cases) {
    Open(100);
    std::vector<game::LevelUI*> buttons = Buttons();
    ASSERT_GE(buttons.size(), size_t(c.level));
    buttons[size_t(c.level - 1)]->button->onClick.Invoke();
    buttons[size_t(c.level == 1 ? 1 : 0)]->button->onClick.Invoke();  // a second, quick press
    Step(4);
    EXPECT_EQ(game::PlayerPrefKeys::CurrentLevel(), c.level);
    EXPECT_EQ(loaded, std::vector<std::string>{c.scene}) << "level " << c.level;
  }
}

TEST_F(LevelSelectTest, AStageOutsideTheEnumerationIsRefused) {
  Open(1);
  game::LevelUI* button = Buttons().front();
  EXPECT_THROW(button->Setup(1, nullptr, static_cast<LevelUIStage>(3)), std::out_of_range);
}

}  // namespace
