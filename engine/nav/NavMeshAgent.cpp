/*
 * Moves a game object as a member of NavSystem's crowd: the crowd does the steering, while this
 * code hands it targets and settings and copies the outcome to the transform. slot_ is the agent's
 * place in the crowd, negative while it has none; the destination and the stopped flag are kept
 * here, so they outlast a change of slot. PrepareStep joins the crowd if needed and sends changed
 * settings, and FinishStep writes position and facing back. The transform version noted after
 * those writes tells the agent's own moves from other people's.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavSystem.h"

namespace engine {

namespace {
constexpr float kArrivalTolerance = 0.05f;  // m; the crowd eases in and never quite lands

std::string Point(const glm::vec3& p) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return buf;
}
}  // namespace

void NavMeshAgent::Reflect(Reflector& r) {
  r("speed", speed);
  r("acceleration", acceleration);
  r("angularSpeed", angularSpeed);
  r("stoppingDistance", stoppingDistance);
  r("radius", radius);
  r("height", height);
  r("baseOffset", baseOffset);
  r("updatePosition", updatePosition);
  r("updateRotation", updateRotation);
  // What the crowd can steer: a negative rate stops the agent for good, a radius past a
  // building's size makes every query search the whole mesh.
  r.Within("speed", speed, 0, 1000);
  r.Within("acceleration", acceleration, 0.01f, 1e5f);
  r.Within("angularSpeed", angularSpeed, 0.01f, 1e5f);
  r.Within("stoppingDistance", stoppingDistance, 0, 1000);
  r.Within("radius", radius, 0.01f, 50);
  r.Within("height", height, 0.01f, 100);
  r.Limit("baseOffset", baseOffset, 100);
}

void NavMeshAgent::OnEnable() {
  // Joins the crowd at the next nav step, or at once on Warp or SetDestination: a pooled
  // object is usually placed right after it is switched on.
  NavSystem::Get().Add(*this);
  hasPath_ = false;
}

void NavMeshAgent::OnDisable() {
  LeaveCrowd();
  hasPath_ = false;
  NavSystem::Get().Remove(*this);
}

glm::vec3 NavMeshAgent::MeshPosition() const { return transform().position() - glm::vec3(0, baseOffset, 0); }

// Takes the object's position and lowers it by baseOffset to get the point on the mesh. After a
// failure slot_ stays negative and PrepareStep tries again on its next call, so the warning is
// given once and rearmed only by a successful join.
bool NavMeshAgent::JoinCrowd(const glm::vec3& at) {
  NavSystem& nav = NavSystem::Get();
  NavCrowdParams params{radius, height, speed, acceleration};
  slot_ = nav.CrowdAdd(at - glm::vec3(0, baseOffset, 0), params);
  if (slot_ < 0) {
    if (!warnedOffMesh_) {
      warnedOffMesh_ = true;
      Log::Warning(name() + ": NavMeshAgent is not close enough to the navigation mesh at " + Point(at), this);
    }
    return false;
  }
  warnedOffMesh_ = false;
  sentSpeed_ = speed;
  sentAcceleration_ = acceleration;
  sentRadius_ = radius;
  sentHeight_ = height;
  // Uses the position the crowd reports, which need not be the one asked for.
  PlaceObject(nav.CrowdState(slot_).position);
  // A new slot has to be told the target again; this keeps an agent on its way after PrepareStep
  // has made it rejoin.
  if (hasPath_ && !stopped_) nav.CrowdMoveTo(slot_, destination_);
  return true;
}

void NavMeshAgent::LeaveCrowd() {
  if (slot_ < 0) return;
  NavSystem::Get().CrowdRemove(slot_);
  slot_ = -1;
}

void NavMeshAgent::PlaceObject(const glm::vec3& onMesh) {
  if (updatePosition) transform().SetPosition(onMesh + glm::vec3(0, baseOffset, 0));
  // Read after the write, or PrepareStep would take the agent's own move for an outside one and
  // rejoin the crowd every step.
  writtenVersion_ = transform().version();
}

// The path is dropped before joining, so the old target is not sent to the new slot. If the join
// fails the object has still been moved; if the mesh cannot be built nothing changes.
bool NavMeshAgent::Warp(const glm::vec3& position) {
  NavSystem& nav = NavSystem::Get();
  if (!nav.EnsureBuilt()) return false;
  LeaveCrowd();
  hasPath_ = false;
  transform().SetPosition(position);
  return JoinCrowd(position);
}

// Snaps the target to the mesh and accepts it only if a complete path leads there. A refused
// target also ends the path the agent was following. While stopped, the destination is just
// stored, and SetStopped(false) sends it.
bool NavMeshAgent::SetDestination(const glm::vec3& target) {
  NavSystem& nav = NavSystem::Get();
  if (!isActiveAndEnabled()) return false;
  if (slot_ < 0 && (!nav.EnsureBuilt() || !JoinCrowd(transform().position()))) return false;
  glm::vec3 onMesh;
  if (!nav.SamplePosition(target, onMesh) || !nav.HasCompletePath(nav.CrowdState(slot_).position, onMesh)) {
    if (!warnedUnreachable_) {
      warnedUnreachable_ = true;
      Log::Warning(name() + ": NavMeshAgent cannot reach " + Point(target) + "; staying put", this);
    }
    ResetPath();
    return false;
  }
  warnedUnreachable_ = false;
  destination_ = onMesh;
  hasPath_ = true;
  if (!stopped_) nav.CrowdMoveTo(slot_, onMesh);
  return true;
}

void NavMeshAgent::ResetPath() {
  hasPath_ = false;
  if (slot_ >= 0) NavSystem::Get().CrowdStop(slot_);
}

void NavMeshAgent::SetStopped(bool stopped) {
  if (stopped == stopped_) return;
  stopped_ = stopped;
  if (slot_ < 0) return;
  if (stopped)
    NavSystem::Get().CrowdStop(slot_);
  else if (hasPath_)
    NavSystem::Get().CrowdMoveTo(slot_, destination_);
}

// Also 0 without a path or a slot, so 0 alone does not prove arrival.
float NavMeshAgent::remainingDistance() const {
  if (!hasPath_ || slot_ < 0) return 0;
  return NavSystem::Get().CrowdState(slot_).remainingDistance;
}

glm::vec3 NavMeshAgent::velocity() const {
  if (slot_ < 0) return glm::vec3(0);
  return NavSystem::Get().CrowdState(slot_).velocity;
}

void NavMeshAgent::PrepareStep() {
  NavSystem& nav = NavSystem::Get();
  if (slot_ < 0) {
    JoinCrowd(transform().position());
    return;
  }
  if (transform().version() != writtenVersion_ && updatePosition) {
    // Someone moved the object: the agent goes with it.
    glm::vec3 at = transform().position();
    LeaveCrowd();
    JoinCrowd(at);
    if (slot_ < 0) return;
  }
  // Brakes so as to come to rest at the stopping distance rather than overshoot it.
  float topSpeed = speed;
  if (hasPath_ && stoppingDistance > 0) {
    float ahead = std::max(0.0f, nav.CrowdState(slot_).remainingDistance - stoppingDistance);
    // Speed from which the agent can still brake to rest in the distance ahead: with acceleration
    // 8 and 1 m to go, sqrt(16) + 0.05 = 4.05 m/s. The extra 0.05 keeps the limit above zero when
    // nothing is left ahead.
    topSpeed = std::min(speed, std::sqrt(2.0f * acceleration * ahead) + 0.05f);
  }
  // Speed is resent only once it differs from the last value sent by over 1 percent of speed, so
  // slow changes add up until they count.
  if (std::abs(topSpeed - sentSpeed_) > 0.01f * speed || acceleration != sentAcceleration_ ||
      radius != sentRadius_ || height != sentHeight_) {
    nav.CrowdSetParams(slot_, NavCrowdParams{radius, height, topSpeed, acceleration});
    sentSpeed_ = topSpeed;
    sentAcceleration_ = acceleration;
    sentRadius_ = radius;
    sentHeight_ = height;
  }
}

void NavMeshAgent::FinishStep(float dt) {
  if (slot_ < 0) return;
  NavSystem& nav = NavSystem::Get();
  NavCrowdState state = nav.CrowdState(slot_);
  PlaceObject(state.position);
  // hasPath_ stays set on arrival; only the crowd's movement is stopped. With stoppingDistance 0,
  // the tolerance of 0.05 m decides.
  if (hasPath_ && !stopped_ &&
      state.remainingDistance <= std::max(stoppingDistance, kArrivalTolerance))
    nav.CrowdStop(slot_);
  glm::vec3 flat(state.velocity.x, 0, state.velocity.z);
  // Below 0.01 m/s (1e-4 is its square) the direction means little, so the facing is kept.
  if (updateRotation && glm::dot(flat, flat) > 1e-4f && dt > 0) {
    glm::quat facing = LookRotation(flat);
    glm::quat current = transform().rotation();
    // A quaternion and its negative are the same rotation, hence the abs, which picks the shorter
    // turn; the min keeps rounding from pushing acos out of its range.
    float angle = glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(current, facing)))));
    float step = angularSpeed * dt;
    // At 120 degrees per second and dt 0.02 the step is 2.4 degrees, so a 24 degree turn advances
    // by a tenth. The first branch also covers angle 0, which would otherwise divide by zero.
    transform().SetRotation(angle <= step ? facing : glm::slerp(current, facing, step / angle));
    writtenVersion_ = transform().version();
  }
}

}  // namespace engine
