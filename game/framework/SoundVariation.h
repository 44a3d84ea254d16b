#pragma once
// What keeps the same cue from sounding the same every time: where it sits between the
// speakers, and a little wander in its pitch.
#include <glm/vec3.hpp>

namespace game {

// A sound made at a world point: its place across the main camera's view, held within a
// gentle range so that nothing plays from one side only.
float SoundPan(const glm::vec3& world);
// 1 give or take spread. Drawn from a generator of its own: sound leaves the game's random
// sequence (and so its replays) alone.
float VariedPitch(float spread);

}  // namespace game
