/*
 * Lets AutoPlayer play the runner scene on its own until it enters the final gate, then checks the
 * milestones it noted, the game state and the money. BeforeFrame runs ahead of each Step, so its
 * decisions count for that frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/GameEconomy.h"
#include "game/tools/AutoPlayer.h"
#include "tests/game/runner/RunnerSceneKit.h"

namespace {

using AutoPlayerTest = runner_testing::RunnerScene;

bool Saw(const game::AutoPlayer& p, const std::string& milestone) {
  const auto& seen = p.milestones();
  return std::find(seen.begin(), seen.end(), milestone) != seen.end();
}

TEST_F(AutoPlayerTest, PlaysTheFixtureTrackIntoTheFinalGate) {
  ASSERT_TRUE(LoadTrack());
  game::AutoPlayer autoplay(nullptr);
  // The 1800-frame limit turns a stuck run into failed expectations instead of an endless loop.
  for (int frame = 0; frame < 60 * 30 && !Saw(autoplay, "final_gate_entered"); ++frame) {
    autoplay.BeforeFrame();
    Step();
  }
  EXPECT_TRUE(Saw(autoplay, "level_started"));
  EXPECT_TRUE(Saw(autoplay, "money_collected"));
  EXPECT_TRUE(Saw(autoplay, "gate_level_up"));
  EXPECT_TRUE(Saw(autoplay, "enemy_killed"));
  EXPECT_TRUE(Saw(autoplay, "final_gate_entered"));
  EXPECT_EQ(manager->CurrentGameState(), game::GameState::ShooterGame);
  EXPECT_GE(game::GameEconomy::PlayerMoney(), 1);
  ExpectCleanLog();
}

}  // namespace
