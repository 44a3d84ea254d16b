#pragma once
// Internal: Bullet's sequential impulse solver with rows solved four lanes at a time.
// Bullet's own vector rows are compiled in only where its build turns on SIMD, which the
// distributions' Linux builds do not; its scalar rows then take a third of a busy step.
// These rows do the same sums on 4-float vectors (SSE2, NEON, or plain floats where the
// target has neither) through the solver's row hooks.
#include <btBulletDynamicsCommon.h>

namespace engine::physics_detail {

class LaneSolver : public btSequentialImpulseConstraintSolver {
 public:
  LaneSolver();
  btScalar solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
                      btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& info,
                      btIDebugDraw* debugDrawer, btDispatcher* dispatcher) override;

 private:
  void UseLaneRows();
};

}  // namespace engine::physics_detail
