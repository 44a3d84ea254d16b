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
      // One draw a statement: the order of a call's arguments is the compiler's, and the
      // same seed must place the same world in every build (the web one too).
      const float s = uniform(0.8f, 1.3f);
      const float yaw = uniform(0, 360);
      const float out = uniform(1.5f, 6.0f);
      place(pick(verge), {side * (roadHalfWidth + out), 0, z}, yaw, glm::vec3(s));
      if (uniform(0, 1) < 0.45f) {
        // Houses face the road.
        const float houseScale = uniform(0.9f, 1.2f);
        const float houseOut = uniform(11.0f, 18.0f);
        const float along = uniform(-2, 2);
        place(pick(houses), {side * (roadHalfWidth + houseOut), 0, z + along}, side < 0 ? 90.0f : -90.0f,
              glm::vec3(houseScale));
      }
    }
  }
  for (float x = -60; x <= 60; x += uniform(8, 12)) {
    const float depth = uniform(0.9f, 1.2f);
    const float height = uniform(0.6f, 1.6f);
    const float width = uniform(0.9f, 1.2f);
    const float yaw = float(rng() % 4) * 90.0f;
    const float back = uniform(25, 55);
    place(pick(skyline), {x, 0, trackEnd + back}, yaw, glm::vec3(width, height, depth));
  }
}

}  // namespace game
