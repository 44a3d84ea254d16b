#pragma once
// Rigidbody: puts its object under the physics simulation. The colliders on the object and
// its children (down to the next body) give it its shape; the body writes its pose back to
// the transform after every step, and moving the transform moves the body.
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace engine {

namespace physics_detail {
struct BodyProxy;
}

enum class ForceMode {
  Force,           // mass x distance / time^2, applied over the next step
  Acceleration,    // distance / time^2 over the next step, whatever the mass
  Impulse,         // mass x distance / time, at once
  VelocityChange,  // distance / time, at once, whatever the mass
};

// Bit flags; values as authored in scenes.
enum class RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 1u << 0,
  FreezePositionY = 1u << 1,
  FreezePositionZ = 1u << 2,
  FreezeRotationX = 1u << 3,
  FreezeRotationY = 1u << 4,
  FreezeRotationZ = 1u << 5,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

// Authored as the integer bits or a list of flag names ("FreezeRotation", "FreezePositionY").
template <>
struct FieldIO<RigidbodyConstraints> {
  static bool Read(const Json& j, RigidbodyConstraints& v, ReadContext& c);
  static void Write(const RigidbodyConstraints& v, Json& out, WriteContext& c);
};

class Rigidbody : public Component {
  ENGINE_COMPONENT(Rigidbody)

 public:
  ~Rigidbody() override;
  void Reflect(Reflector& r) override;
  void OnValidate() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints c);
  bool freezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints::FreezeRotation); }
  void SetFreezeRotation(bool freeze);

  // World-space velocity of the body (metres and radians per second).
  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& v);
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& w);

  // The body's pose as the simulation sees it (the transform's pose between steps).
  glm::vec3 position() const;
  glm::quat rotation() const;

  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const glm::vec3& localForce, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const glm::vec3& localTorque, ForceMode mode = ForceMode::Force);

  // Moves the body to the pose during the next step: a kinematic body sweeps there (pushing
  // what is in the way), a dynamic one is placed there.
  void MovePosition(const glm::vec3& position);
  void MoveRotation(const glm::quat& rotation);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  // Internal: the physics world's record while the body is in the world.
  physics_detail::BodyProxy* proxy() const { return proxy_; }
  void SetProxy(physics_detail::BodyProxy* p) { proxy_ = p; }
  // Internal: values kept while the body is out of the world.
  const glm::vec3& storedVelocity() const { return velocity_; }
  const glm::vec3& storedAngularVelocity() const { return angularVelocity_; }

 protected:
  void InternalEnable() override;
  void InternalDisable() override;

 private:
  void SettingsChanged();

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  physics_detail::BodyProxy* proxy_ = nullptr;
};

}  // namespace engine
