#include "engine/physics/detail/BoxOverlap.h"

#include <cmath>

namespace engine::physics_detail {

bool BoxesOverlap(const btVector3& halfA, const btTransform& poseA, const btVector3& halfB, const btTransform& poseB) {
  const btMatrix3x3& axesA = poseA.getBasis();
  const btMatrix3x3 r = axesA.transposeTimes(poseB.getBasis());  // r[i][j] = A_i . B_j
  const btVector3 t = (poseB.getOrigin() - poseA.getOrigin()) * axesA;  // in A's frame
  // The small bias keeps near-parallel edges from making a zero axis that separates by error.
  btScalar abs[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) abs[i][j] = std::abs(r[i][j]) + btScalar(1e-6);

  for (int i = 0; i < 3; ++i) {
    const btScalar reach = halfA[i] + halfB[0] * abs[i][0] + halfB[1] * abs[i][1] + halfB[2] * abs[i][2];
    if (std::abs(t[i]) > reach) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const btScalar reach = halfA[0] * abs[0][j] + halfA[1] * abs[1][j] + halfA[2] * abs[2][j] + halfB[j];
    const btScalar distance = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::abs(distance) > reach) return false;
  }
  // A_i x B_j is not of unit length; both sides of the test are scaled by it alike.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const btScalar length = std::sqrt(std::max(btScalar(0), 1 - r[i][j] * r[i][j]));
      if (length < btScalar(1e-4)) continue;  // parallel edges: the face axes decide
      const btScalar reach = halfA[i1] * abs[i2][j] + halfA[i2] * abs[i1][j] + halfB[j1] * abs[i][j2] + halfB[j2] * abs[i][j1];
      const btScalar distance = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (std::abs(distance) > reach) return false;
    }
  }
  return true;
}

}  // namespace engine::physics_detail
