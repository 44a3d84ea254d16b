#pragma once
// NavMeshAgent: walks its object over the navigation mesh to a destination, steering round
// obstacles and other agents. The nav subsystem moves it once per frame after Update and
// the routines; moving the transform by hand warps the agent there. An enabled agent joins
// the mesh at the next nav step (or at once through Warp or SetDestination).
//
// SetDestination refuses a destination the agent cannot reach (off the mesh, or on a part
// not joined to the agent's): the agent stays put and says so once in the log.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace engine {

class NavMeshAgent : public Behaviour {
  ENGINE_COMPONENT(NavMeshAgent)

 public:
  float speed = 3.5f;          // m/s, top speed
  float acceleration = 8;      // m/s²
  float angularSpeed = 120;    // degrees/s the object turns toward its motion
  float stoppingDistance = 0;  // m short of the destination where it stops
  float radius = 0.5f;         // m, for avoidance
  float height = 2;            // m
  float baseOffset = 0;        // m the object sits above the mesh
  bool updatePosition = true;
  bool updateRotation = true;

  void Reflect(Reflector& r) override;

  // Places the agent on the mesh point nearest to position, dropping its path.
  bool Warp(const glm::vec3& position);
  // Starts walking to the mesh point nearest to target; false (and the agent stays put)
  // when that point cannot be reached.
  bool SetDestination(const glm::vec3& target);
  void ResetPath();

  bool isStopped() const { return stopped_; }
  // A stopped agent halts on its path and walks on when released.
  void SetStopped(bool stopped);
  bool hasPath() const { return hasPath_; }
  bool isOnNavMesh() const { return slot_ >= 0; }
  const glm::vec3& destination() const { return destination_; }
  float remainingDistance() const;  // m along the path; 0 without one
  glm::vec3 velocity() const;       // m/s

  // Nav subsystem steps: join the crowd and pass changes in, then read the result back.
  void PrepareStep();
  void FinishStep(float dt);
  void DropCrowdSlot() { slot_ = -1; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool JoinCrowd(const glm::vec3& at);
  void LeaveCrowd();
  void PlaceObject(const glm::vec3& onMesh);
  glm::vec3 MeshPosition() const;

  int slot_ = -1;
  bool hasPath_ = false;
  bool stopped_ = false;
  bool warnedUnreachable_ = false;
  bool warnedOffMesh_ = false;
  glm::vec3 destination_{0};
  uint64_t writtenVersion_ = 0;  // transform version after our own write
  float sentSpeed_ = -1, sentAcceleration_ = -1, sentRadius_ = -1, sentHeight_ = -1;
};

}  // namespace engine
