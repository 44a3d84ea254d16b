#pragma once
// The game's own material shaders: "FillBar" (four corner colours), "TapRipple" (a growing
// ring) and "IconSweep" (a bright band across an icon). Registered with the game's types.
namespace game {

void RegisterUiShaders();

}  // namespace game
