#pragma once
// A playable level around the level generator's roads: the generator runs in the current
// scene, then the level is written as a scene whose runner part comes from the roads and
// whose frame comes from a game scene - the level flow, pools, input, cameras, player, HUD,
// gate rows and whatever follows the final gate there (the level end). The base scene's own
// track (and its verge scenery), money, enemies, obstacles and final gate row are left out; the road is laid so the
// generator's finish line stands where the final gate row stood, and the runner and the gate
// rows move onto the road.
#include <string>
#include <vector>

// Holds JSON values, so it needs the whole parser.
#include <nlohmann/json.hpp>

#include "engine/core/Reflect.h"
#include "game/tools/LevelGeneratorSO.h"

namespace game {

// What keeps the generator from building a playable level out of data; empty when fine.
std::vector<std::string> LevelDataProblems(const LevelGeneratorSO& data);

struct GeneratedLevel {
  engine::Json scene;  // {"objects": [...]}
  std::string error;   // when the scene is null
};

// Runs the generator on the data asset at dataPath (as loaded and possibly edited in
// place) and composes the level on the game scene baseScene.
GeneratedLevel GenerateLevel(const std::string& dataPath, const std::string& baseScene);

}  // namespace game
