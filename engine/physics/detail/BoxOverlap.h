#pragma once
// Internal: the overlap test of two boxes, for trigger pairs. A trigger only needs to know
// whether it touches, so it skips the contact points and manifold a solid pair needs.
#include <btBulletDynamicsCommon.h>

namespace engine::physics_detail {

// Whether two oriented boxes (half extents, world poses) overlap; boxes that only meet
// count. This is where the box contact test finds contact points, so a trigger pair of
// boxes touches exactly when a solid pair would. Separating axes: the six face normals and
// the nine edge crossings.
bool BoxesOverlap(const btVector3& halfA, const btTransform& poseA, const btVector3& halfB, const btTransform& poseB);

}  // namespace engine::physics_detail
