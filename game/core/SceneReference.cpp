/*
 * Derives the name from the path at each call; only the last extension goes, so "a/B.v2.json"
 * gives "B.v2".
 */
#include "game/core/SceneReference.h"

#include <filesystem>

namespace game {

std::string SceneReference::Name() const { return std::filesystem::path(scenePath).stem().string(); }

}  // namespace game
