// The main of every test program: the engine's, the game's and the fixtures' types are
// registered before any test runs.
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "game/GameTypes.h"
#include "tests/support/Recorder.h"

int main(int argc, char** argv) {
  engine::RegisterEngineTypes();
  game::RegisterGameTypes();
  testing_support::RegisterSupportTypes();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
