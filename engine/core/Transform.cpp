/*
 * Keeps an object's place in the hierarchy and its pose. The local position, rotation and scale
 * are the stored truth; the world matrix and its inverse are caches, so a write to the local
 * values has to be followed by MarkDirty. World setters turn their argument into the parent's
 * space and store it as local values. Moving an object keeps its parent link, the parent's child
 * list and the scene's root list in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Scene.h"

namespace engine {

// Takes degrees. The rightmost factor acts first: a vector is turned about Z, then X, then Y.
glm::quat EulerToQuat(const glm::vec3& d) {
  glm::vec3 r = glm::radians(d);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Pitch comes from asin, so it lies within 90 degrees of level and other angles return in an
// equivalent form: (100, 0, 0) comes back as about (80, 180, 180).
glm::vec3 QuatToEuler(const glm::quat& qIn) {
  // Inverse of Y * X * Z; angles in [0, 360).
  glm::quat q = glm::normalize(qIn);
  glm::mat3 m = glm::mat3_cast(q);
  // m = Ry * Rx * Rz ; element m[2][1] (column 2, row 1) = -sin(x)
  float sx = -m[2][1];
  // Rounding can push the sine slightly past 1, where asin gives NaN.
  sx = std::clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the roll into the yaw.
    y = std::atan2(-m[0][2], m[0][0]);
    // At pitch 90, yaw 30 with roll 10 comes back as yaw 20, roll 0: the same rotation in other
    // numbers.
    z = 0.0f;
  }
  glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    deg[i] = std::fmod(deg[i], 360.0f);
    if (deg[i] < 0) deg[i] += 360.0f;
    // A tiny negative angle such as -0.00001 lands at 360 after the step above; it is reported as
    // 0.
    if (deg[i] >= 359.9999f) deg[i] = 0.0f;
  }
  return deg;
}

// Gives the rotation that takes +Z onto direction with +Y as near to up as it can be. A direction
// shorter than 1e-6 gives the identity.
glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& up) {
  float len = glm::length(direction);
  if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
  glm::vec3 f = direction / len;
  glm::vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) {
    // Looking straight along up: pick any right vector.
    r = glm::cross(std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
  }
  // The cross product's length is the sine of the angle between its inputs, so it needs
  // normalizing; u is then unit length by itself.
  r = glm::normalize(r);
  glm::vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

Transform::~Transform() = default;

void Transform::Reflect(Reflector& r) {
  r("position", localPosition_);
  glm::vec3 euler = localEulerAngles();
  glm::vec3 before = euler;
  r("rotation", euler);
  // An unchanged value leaves the quaternion alone, sparing it the rounding of a trip through
  // Euler angles.
  if (r.loading() && euler != before) localRotation_ = EulerToQuat(euler);
  r("scale", localScale_);
  r.Limit("position", localPosition_, kMaxPosition);
  r.Limit("scale", localScale_, kMaxScale);
  if (r.loading()) MarkDirty();
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

// Only unlinks: the caller must link the object again where needed and mark it dirty. A parentless
// object in no scene is left as it is.
void Transform::Detach() {
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
  } else if (gameObject_ && gameObject_->scene_) {
    gameObject_->scene_->RemoveRoot(gameObject_);
  }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
  // Read while the old parent is still linked, because the world values are built from the parent
  // chain.
  glm::vec3 worldPos = position();
  glm::quat worldRot = rotation();
  glm::vec3 worldScale = lossyScale();
  Detach();
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(this);
    if (gameObject_->scene_ != newParent->gameObject_->scene_) Scene::MoveTree(gameObject_, newParent->gameObject_->scene_);
  } else if (gameObject_->scene_) {
    gameObject_->scene_->AddRoot(gameObject_);
  }
  MarkDirty();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    // World scale 6 under a parent scale of 2 needs local 3. On an axis where the parent's scale
    // is 0 no local value could restore it, so 0 is stored.
    for (int i = 0; i < 3; ++i) localScale_[i] = parentScale[i] != 0 ? worldScale[i] / parentScale[i] : 0;
    MarkDirty();
  }
  OnParentChanged();
  // Comes last, when links and pose are settled. An object without a parent is treated as if under
  // an active one.
  gameObject_->RefreshActive(parent_ ? parent_->gameObject_->activeInHierarchy() : true);
}

// Links only, with no unlinking, scene move or active refresh. The parent must not be null, and
// this transform must not already be in another child list, since it would stay there too.
void Transform::SetParentDormant(Transform* parent) {
  parent_ = parent;
  parent->children_.push_back(this);
  MarkDirty();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    if (!gameObject_->scene_) return 0;
    return gameObject_->scene_->RootIndex(gameObject_);
  }
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// The index counts positions after this object is taken out: in A, B, C, moving A to 1 gives B, A,
// C.
void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    if (gameObject_->scene_) gameObject_->scene_->SetRootIndex(gameObject_, index);
    return;
  }
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

// For a child, the clamp in SetSiblingIndex brings this huge index down to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Matches one name per level among direct children. The first child with the name is taken with no
// going back, so for "A/B" with two children named A only the first is searched for B.
Transform* Transform::Find(const std::string& path) const {
  const Transform* current = this;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (Transform* c : current->children_) {
      if (c->gameObject().name() == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(current);
}

// A transform counts as its own child here, which is how SetParent also refuses itself as parent.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

void Transform::MarkChildrenDirty() {
  for (Transform* c : children_) c->MarkDirty();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& q) {
  // The matrix conversion expects a unit quaternion, and repeated products drift away from unit
  // length.
  localRotation_ = glm::normalize(q);
  MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  MarkDirty();
}
glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { SetLocalRotation(EulerToQuat(d)); }

// Points are scaled first, then rotated, then moved, and only then taken through the parent's
// matrix.
const glm::mat4& Transform::UpdateWorld() const {
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1.0f), localScale_);
  world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
  worldDirty_ = false;
  return world_;
}

// The inverse has its own flag, so it is computed only for transforms that are asked for it.
const glm::mat4& Transform::worldToLocalMatrix() const {
  if (inverseDirty_) {
    worldInverse_ = glm::inverse(localToWorldMatrix());
    inverseDirty_ = false;
  }
  return worldInverse_;
}


glm::quat Transform::rotation() const {
  glm::quat q = localRotation_;
  for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation_ * q;
  return q;
}

// Multiplies axis by axis and ignores rotations in between: under a parent scaled (2, 1, 1), a
// child turned 90 degrees about Z still reports x as 2, though its own y axis is the one
// stretched.
glm::vec3 Transform::lossyScale() const {
  glm::vec3 s = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_) s *= t->localScale_;
  return s;
}

glm::vec3 Transform::LocalPositionFor(const glm::vec3& world) const {
  return parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(world, 1.0f)) : world;
}

// World rotation is parent times local, so the parent's inverse goes on the left.
glm::quat Transform::LocalRotationFor(const glm::quat& world) const {
  return parent_ ? glm::inverse(parent_->rotation()) * world : world;
}

void Transform::SetPosition(const glm::vec3& p) { SetLocalPosition(LocalPositionFor(p)); }

void Transform::SetRotation(const glm::quat& q) { SetLocalRotation(LocalRotationFor(q)); }

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(EulerToQuat(d)); }

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  // The parent's pose does not depend on ours: both local values first, then one walk
  // down the subtree instead of two (physics places every moving body this way).
  localPosition_ = LocalPositionFor(p);
  localRotation_ = glm::normalize(LocalRotationFor(q));
  MarkDirty();
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
void Transform::SetForward(const glm::vec3& d) { SetRotation(LookRotation(d, glm::vec3(0, 1, 0))); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
// Rotation only, so length is kept; TransformVector also applies scale. Under a uniform scale of
// 2, a unit vector stays 1 long here and becomes 2 there.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }
glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0.0f));
}
glm::vec3 Transform::InverseTransformVector(const glm::vec3& v) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(v, 0.0f));
}

// A local delta is turned but not scaled: with scale 3, (0, 0, 1) still moves one world unit along
// forward.
void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
  SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

// Multiplying on the left turns about the world's axes, on the right about the object's own.
void Transform::Rotate(const glm::vec3& euler, bool worldSpace) {
  glm::quat q = EulerToQuat(euler);
  if (worldSpace)
    SetRotation(q * rotation());
  else
    SetLocalRotation(localRotation_ * q);
}

// A target at this very position gives a zero direction, which sets the world rotation to the
// identity.
void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  SetRotation(LookRotation(target - position(), worldUp));
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) { LookAt(target.position(), worldUp); }

}  // namespace engine
