#pragma once
// Joint: ties the Rigidbody on its object to another body (or to the world when
// connectedBody is null). The anchor is in the object's local space; the connected side's
// anchor is wherever that point is when the joint first forms.
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace engine {

class Rigidbody;
namespace physics_detail {
struct JointProxy;
}

enum class JointMotion { Locked, Limited, Free };
enum class JointAxis { X, Y, Z, AngularX, AngularY, AngularZ };

// What the world builds: six motions and their limits.
struct JointSettings {
  std::array<JointMotion, 6> motions{};  // by JointAxis
  float linearLimit = 0.0f;              // metres either side of the anchor, every limited axis
  float lowAngularXLimit = 0.0f, highAngularXLimit = 0.0f;  // degrees
  float angularYLimit = 0.0f, angularZLimit = 0.0f;         // degrees either side
};

class Joint : public Component {
 public:
  ~Joint() override;
  void Reflect(Reflector& r) override;

  Rigidbody* connectedBody() const { return connectedBody_.get(); }
  void SetConnectedBody(Rigidbody* body);
  const glm::vec3& anchor() const { return anchor_; }
  void SetAnchor(const glm::vec3& anchor);

  virtual JointSettings settings() const = 0;

  // Internal: the physics world's record while the joint is in the world.
  physics_detail::JointProxy* proxy() const { return proxy_; }
  void SetProxy(physics_detail::JointProxy* p) { proxy_ = p; }

 protected:
  // Subclasses call this when the settings change; the joint forms again on the next step.
  void SettingsChanged();

  void InternalEnable() override;
  void InternalDisable() override;

 private:
  Ref<Rigidbody> connectedBody_;
  glm::vec3 anchor_{0.0f};
  physics_detail::JointProxy* proxy_ = nullptr;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::JointMotion, "Locked", "Limited", "Free");
