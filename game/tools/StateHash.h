#pragma once
// A fingerprint of the game's state: every object of the loaded scenes, in order, by name,
// activity and pose, as 16 hex digits; the ad network's overlays are no part of it. Two runs with the same seed and input end a level on
// the same one; the autoplay reports it and replays check it.
#include <string>

namespace game {

std::string StateHash();

}  // namespace game
