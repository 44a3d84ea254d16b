#include "game/runner/TrackMarkers.h"


namespace game {

}  // namespace game
