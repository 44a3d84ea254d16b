#include "game/runner/Scenery.h"

#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

namespace game {

void Scenery::Reflect(engine::Reflector& r) {
  r("trackStart", trackStart);
  r("trackEnd", trackEnd);
  r("roadHalfWidth", roadHalfWidth);
  r("spacing", spacing);
  r("seed", seed);
  r("verge", verge);
  r("houses", houses);
  r("skyline", skyline);
  // The scenery lines the track: kilometres of it would be tens of thousands of objects.
  r.Limit("trackStart", trackStart, kMaxTrack);
  r.Limit("trackEnd", trackEnd, kMaxTrack);
  r.Within("spacing", spacing, 1, kMaxTrack);
}

void Scenery::Awake() {
  std::mt19937 rng{uint32_t(seed)};
  auto uniform = [&](float lo, float hi) { return lo + (hi - lo) * float(rng() % 10000u) / 9999.0f; };
  auto pick = [&](const std::vector<engine::PrefabRef>& from) -> const engine::Prefab* {
    return from.empty() ? nullptr : from[rng() % from.size()].get();
  };
  auto place = [&](const engine::Prefab* prefab, glm::vec3 at, float yaw, glm::vec3 scale) {
    if (!prefab) return;
    engine::GameObject* go = engine::Instantiate(*prefab, &transform());
    if (!go) return;
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalEulerAngles({0, yaw, 0});
    go->transform().SetLocalScale(scale);
  };
  float step = std::max(spacing, 1.0f);
  for (float side : {-1.0f, 1.0f}) {
    for (float z = trackStart; z < trackEnd; z += step * uniform(0.6f, 1.4f)) {
      float s = uniform(0.8f, 1.3f);
      place(pick(verge), {side * (roadHalfWidth + uniform(1.5f, 6.0f)), 0, z}, uniform(0, 360), glm::vec3(s));
      if (uniform(0, 1) < 0.45f) {
        // Houses face the road.
        place(pick(houses), {side * (roadHalfWidth + uniform(11.0f, 18.0f)), 0, z + uniform(-2, 2)},
              side < 0 ? 90.0f : -90.0f, glm::vec3(uniform(0.9f, 1.2f)));
      }
    }
  }
  for (float x = -60; x <= 60; x += uniform(8, 12)) {
    glm::vec3 scale(uniform(0.9f, 1.2f), uniform(0.6f, 1.6f), uniform(0.9f, 1.2f));
    place(pick(skyline), {x, 0, trackEnd + uniform(25, 55)}, float(rng() % 4) * 90.0f, scale);
  }
}

}  // namespace game
