#pragma once
// Transform: position, rotation and scale relative to the parent, and the hierarchy.
//
// Axes: +X right, +Y up, +Z forward (a left-handed basis, as game tracks are authored);
// Euler angles are in degrees, applied Z, then X, then Y. Distances are in metres.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

class Transform : public Component {
  ENGINE_COMPONENT(Transform)

 public:
  // The largest authored position (metres from the parent) and scale: past them the physics
  // and the renderer's arithmetic overflows. Content beyond is refused as it loads.
  static constexpr float kMaxPosition = 1e6f;
  static constexpr float kMaxScale = 1e5f;

  Transform() = default;
  ~Transform() override;
  void Reflect(Reflector& r) override;

  Transform* parent() const { return parent_; }
  Transform& root();
  // worldPositionStays keeps the world pose; false keeps the local values.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // A direct child by name, or a path "a/b/c" through children.
  Transform* Find(const std::string& path) const;
  bool IsChildOf(const Transform& other) const;  // true for itself too

  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const glm::vec3& p);
  void SetLocalRotation(const glm::quat& q);
  void SetLocalScale(const glm::vec3& s);
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 position() const { return glm::vec3(localToWorldMatrix()[3]); }
  glm::quat rotation() const;
  glm::vec3 lossyScale() const;
  void SetPosition(const glm::vec3& p);
  void SetRotation(const glm::quat& q);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;
  // Turns the object so that forward points along direction.
  void SetForward(const glm::vec3& direction);

  // Inline where the matrix is up to date (most asks): only a change pays for the product.
  const glm::mat4& localToWorldMatrix() const { return worldDirty_ ? UpdateWorld() : world_; }
  const glm::mat4& worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  // Directions ignore scale; vectors do not.
  glm::vec3 TransformDirection(const glm::vec3& local) const;
  glm::vec3 InverseTransformDirection(const glm::vec3& world) const;
  glm::vec3 TransformVector(const glm::vec3& local) const;
  glm::vec3 InverseTransformVector(const glm::vec3& world) const;

  void Translate(const glm::vec3& delta, bool worldSpace = false);
  void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
  void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
  void LookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

  // Loading only: links under parent without touching poses or activity.
  void SetParentDormant(Transform* parent);

  // Bumped whenever this transform's world pose may have changed; bodies and caches
  // compare it with the value they last saw.
  // MarkDirty reaches every descendant, so a transform's own stamp already covers its parents.
  uint64_t version() const { return localVersion_; }

 protected:
  // Subtypes (RectTransform) hear about hierarchy changes.
  virtual void OnParentChanged() {}

 private:
  friend class GameObject;
  friend class Engine;
  // Inline for a leaf (most moving things); the walk down a subtree stays out of line.
  void MarkDirty() {
    localVersion_ = ++lastStamp_;
    worldDirty_ = true;
    inverseDirty_ = true;
    if (!children_.empty()) MarkChildrenDirty();
  }
  void MarkChildrenDirty();
  const glm::mat4& UpdateWorld() const;
  void Detach();
  // The local values that put this transform at a world position or rotation.
  glm::vec3 LocalPositionFor(const glm::vec3& world) const;
  glm::quat LocalRotationFor(const glm::quat& world) const;

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  mutable glm::mat4 world_{1.0f};
  mutable glm::mat4 worldInverse_{1.0f};  // kept: children placed in world space and UI hit tests invert it often
  mutable bool worldDirty_ = true;
  mutable bool inverseDirty_ = true;
  uint64_t localVersion_ = 0;
  static inline uint64_t lastStamp_ = 0;  // every pose change gets a new, larger stamp
};

// Euler helpers in the convention above (degrees).
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& q);
// The rotation whose forward (+Z) is direction and whose up leans toward up.
glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& up = glm::vec3(0, 1, 0));

}  // namespace engine
