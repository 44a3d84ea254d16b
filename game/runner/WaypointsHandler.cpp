/*
 * Copies the road's navigation points into the smooth path once, in Awake, so the points must
 * already exist by then. Later changes to the road are not followed.
 */
#include "game/runner/WaypointsHandler.h"

#include "engine/camera/SmoothPath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/road/RoadGenerator.h"

namespace game {

void WaypointsHandler::Awake() {
  auto* road = engine::FindObjectOfType<engine::RoadGenerator>();
  auto* path = GetComponent<engine::SmoothPath>();
  if (!road || !path) {
    engine::Log::Warning("WaypointsHandler on " + name() + ": " + (road ? "no smooth path on its object" : "no road in the scene") +
                         "; the path is left as it is");
    return;
  }
  std::vector<engine::RoadPoint*> points = road->NavigationPoints();
  path->waypoints.assign(points.size(), engine::SmoothPathWaypoint{});
  // Points are stored in the path's local space; storing world positions would apply the path
  // object's own transform to them again.
  for (size_t i = 0; i < points.size(); ++i)
    path->waypoints[i].position = path->transform().InverseTransformPoint(points[i]->transform().position());
}

}  // namespace game
