#pragma once
// Scenery: dresses the level around the track: trees and houses along both verges from the
// start to the end of the road, and a row of towers beyond its end as the skyline of the
// city the level leads to. The layout comes from its own seeded generator, so it is the
// same on every run and leaves the game's random sequence alone.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"

namespace game {

class Scenery : public engine::Behaviour {
  ENGINE_COMPONENT(Scenery)

 public:
  void Reflect(engine::Reflector& r) override;
  void Awake() override;

  float trackStart = -20;      // z of the first props
  static constexpr float kMaxTrack = 5000;  // metres either way of the origin
  float trackEnd = 340;        // z where the road ends and the skyline begins
  float roadHalfWidth = 5.5f;  // nothing stands closer to the centre line
  float spacing = 7;           // metres between props on one side, on average
  int seed = 1;
  std::vector<engine::PrefabRef> verge;    // trees and the like, next to the road
  std::vector<engine::PrefabRef> houses;   // further out
  std::vector<engine::PrefabRef> skyline;  // towers across the far end
};

}  // namespace game
