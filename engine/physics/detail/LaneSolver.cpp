#include "engine/physics/detail/LaneSolver.h"

#include <cstring>

namespace engine::physics_detail {

namespace {

// Bullet's vectors are four floats, 16-byte aligned; the fourth is padding.
typedef float Lanes __attribute__((vector_size(16)));

inline Lanes Load(const btVector3& v) {
  Lanes r;
  std::memcpy(&r, v.m_floats, sizeof r);
  return r;
}
inline void Store(btVector3& v, Lanes x) { std::memcpy(v.m_floats, &x, sizeof x); }

enum class Row { Bounded, LowerLimit, Penetration };

// One projected Gauss-Seidel row: the impulse that cancels the row's velocity error, clamped
// to its limits, applied to both bodies. Penetration rows work on the split-impulse push
// velocities instead. Returns the row's residual (as Bullet's rows do).
template <Row kind>
btScalar SolveRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& c) {
  constexpr bool push = kind == Row::Penetration;
  if (push && !c.m_rhsPenetration) return 0;
  btVector3& linA = push ? a.internalGetPushVelocity() : a.internalGetDeltaLinearVelocity();
  btVector3& angA = push ? a.internalGetTurnVelocity() : a.internalGetDeltaAngularVelocity();
  btVector3& linB = push ? b.internalGetPushVelocity() : b.internalGetDeltaLinearVelocity();
  btVector3& angB = push ? b.internalGetTurnVelocity() : b.internalGetDeltaAngularVelocity();
  btScalar& applied = push ? c.m_appliedPushImpulse : c.m_appliedImpulse;

  const Lanes along = Load(c.m_contactNormal1) * Load(linA) + Load(c.m_relpos1CrossNormal) * Load(angA) +
                      Load(c.m_contactNormal2) * Load(linB) + Load(c.m_relpos2CrossNormal) * Load(angB);
  const btScalar target = push ? c.m_rhsPenetration : c.m_rhs;
  btScalar delta = target - applied * c.m_cfm - (along[0] + along[1] + along[2]) * c.m_jacDiagABInv;
  const btScalar sum = applied + delta;
  if (sum < c.m_lowerLimit) {
    delta = c.m_lowerLimit - applied;
    applied = c.m_lowerLimit;
  } else if (kind == Row::Bounded && sum > c.m_upperLimit) {
    delta = c.m_upperLimit - applied;
    applied = c.m_upperLimit;
  } else {
    applied = sum;
  }

  // A static or kinematic side has zero inverse mass and zero angular components: its
  // velocities stay as they are.
  const Lanes d = Lanes{} + delta;
  Store(linA, Load(linA) + Load(c.m_contactNormal1) * Load(a.internalGetInvMass()) * d);
  Store(angA, Load(angA) + Load(c.m_angularComponentA) * d);
  Store(linB, Load(linB) + Load(c.m_contactNormal2) * Load(b.internalGetInvMass()) * d);
  Store(angB, Load(angB) + Load(c.m_angularComponentB) * d);
  return delta / c.m_jacDiagABInv;
}

}  // namespace

LaneSolver::LaneSolver() { UseLaneRows(); }

btScalar LaneSolver::solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                                int numManifolds, btTypedConstraint** constraints, int numConstraints,
                                const btContactSolverInfo& info, btIDebugDraw* debugDrawer, btDispatcher* dispatcher) {
  // Bullet puts its own rows back whenever the solver mode changes; marking the mode as seen
  // keeps these.
  if (info.m_solverMode != m_cachedSolverMode) {
    m_cachedSolverMode = info.m_solverMode;
    UseLaneRows();
  }
  return btSequentialImpulseConstraintSolver::solveGroup(bodies, numBodies, manifolds, numManifolds, constraints,
                                                         numConstraints, info, debugDrawer, dispatcher);
}

void LaneSolver::UseLaneRows() {
  m_resolveSingleConstraintRowGeneric = SolveRow<Row::Bounded>;
  m_resolveSingleConstraintRowLowerLimit = SolveRow<Row::LowerLimit>;
  m_resolveSplitPenetrationImpulse = SolveRow<Row::Penetration>;
}

}  // namespace engine::physics_detail
