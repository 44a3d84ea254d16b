/*
 * Registers the level end's component types and its two city data assets with the engine's type
 * registry, and does nothing else.
 */
#include "game/levelend/CityAssets.h"
#include "game/levelend/CityMarkers.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TownUI);
ENGINE_REGISTER_COMPONENT(SkyboxReference);
ENGINE_REGISTER_COMPONENT(CompleteBuildingReference);
ENGINE_REGISTER_COMPONENT(FloorReference);
ENGINE_REGISTER_ASSET(Town);
ENGINE_REGISTER_ASSET(LevelEndSkyboxColors);

}  // namespace game
