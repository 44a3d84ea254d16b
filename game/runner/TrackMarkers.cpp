#include "game/runner/TrackMarkers.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RunnerShooterExit);
ENGINE_REGISTER_COMPONENT(Finishline);

}  // namespace game
