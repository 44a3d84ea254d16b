/*
 * Folds the loaded scenes' object trees into one 64-bit number. A stack takes the place of
 * recursion, and each object popped adds its name's bytes, its own active flag and the raw bits of
 * its position and rotation, so even a tiny float difference counts.
 */
#include "game/tools/StateHash.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/SimulatedAds.h"

namespace game {

std::string StateHash() {
  uint64_t hash = 1469598103934665603ull;  // FNV-1a
  auto mix = [&hash](const void* data, size_t size) {
    for (size_t i = 0; i < size; ++i) hash = (hash ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
  };
  std::vector<engine::GameObject*> pending;
  for (engine::Scene* scene : engine::Engine::Current().scenes().loadedScenes())
    for (auto it = scene->roots().rbegin(); it != scene->roots().rend(); ++it)
      if (!engine::IsAdOverlay(**it)) pending.push_back(*it);
  // Roots and children are pushed in reverse so that siblings pop in their own order, each parent
  // before its children. The hash depends on that order.
  while (!pending.empty()) {
    engine::GameObject* go = pending.back();
    pending.pop_back();
    const glm::vec3 p = go->transform().position();
    const glm::quat q = go->transform().rotation();
    const bool active = go->activeSelf();
    mix(go->name().data(), go->name().size());
    mix(&active, sizeof active);
    mix(&p, sizeof p);
    mix(&q, sizeof q);
    const auto& children = go->transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(&(*it)->gameObject());
  }
  char text[24];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace game
