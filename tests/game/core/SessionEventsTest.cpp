// The game's events are the process's (the app follows them across its engines), so they may
// hold no listener of an engine's objects once that engine is gone.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>

#include "engine/input/Input.h"
#include "game/core/GameEconomy.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/Manager.h"
#include "game/ui/RewardManager.h"
#include "game/ui/Unlockable.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// The order of the counts is fixed, so two snapshots can be compared element by element. Another
// event means raising the 7 here and in both snapshots of the test.
std::array<size_t, 7> Listeners() {
  return {game::GameEconomy::OnPlayerMoneyUpdate().size(), game::GameManager::OnGameSceneLoaded().size(),
          game::LevelManager::LevelStart().size(),          game::LevelManager::LevelComplete().size(),
          game::LevelManager::LevelFail().size(),           game::RewardManager::OnRewardedAdResultCallback().size(),
          game::Unlockable::OnSelected().size()};
}

TEST(SessionEventsTest, AnEngineThatPlayedALevelLeavesNoListenerBehind) {
  // The baseline is measured instead of taken as zero, since earlier code in the process may have
  // left listeners of its own.
  const std::array<size_t, 7> before = Listeners();
  {
    // Lives only in this inner block, so the engine and its scenes are gone before the final
    // count.
    testing_support::HeadlessEngine headless;
    engine::Engine& engine = headless.engine();
    ASSERT_TRUE(engine.scenes().LoadScene("Splash"));
    engine.StepSeconds(2.2);
    ASSERT_NE(game::Manager::Instance(), nullptr) << "no level scene after the splash";
    engine::Input::Get().Inject(engine::PointerPhase::Down, {270, 480});
    engine.StepFrame();
    engine::Input::Get().Inject(engine::PointerPhase::Up, {270, 480});
    engine.StepSeconds(3);
    ASSERT_TRUE(game::LevelManager::IsLevelPlaying());
    size_t listening = 0;
    const std::array<size_t, 7> during = Listeners();
    // Adds up the growth over the baseline. Without this check the test would also pass if the
    // level had never subscribed to anything.
    for (size_t i = 0; i < during.size(); ++i) listening += during[i] - before[i];
    EXPECT_GT(listening, 0u) << "the level's objects listen to none of the events";
  }
  EXPECT_EQ(Listeners(), before);
}

}  // namespace
