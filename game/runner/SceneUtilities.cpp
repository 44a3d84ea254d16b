/*
 * Scrolls a material's texture by the clock, copies a box collider onto a new child, resets a
 * child's layer and starts a jump tween; the first two use components looked up earlier, in Start
 * and Awake, and do nothing without them.
 */
#include "game/runner/SceneUtilities.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void TextureMove::Start() { rend.Reset(GetComponent<engine::Renderer>()); }

void TextureMove::Update() {
  engine::Renderer* renderer = rend.get();
  engine::Material* material = renderer ? renderer->material() : nullptr;
  if (!material) return;
  float t = engine::Time::time();
  // Computed from the total time rather than added up per frame, so frame rate causes no drift:
  // after 10 s at 0.5 the offset is 5.
  material->SetMainTextureOffset({t * scrollSpeedX, t * scrollSpeedY});
}

void ColliderAdder::Awake() { _boxCollider.Reset(GetComponent<engine::BoxCollider>()); }

void ColliderAdder::AddChildCollider() {
  if (!_boxCollider) return;
  engine::GameObject* child = engine::GameObject::Create(name() + " Collider", &transform());
  // With zero offset and no rotation relative to the parent, the copied centre and size describe
  // the same box.
  child->transform().SetLocalPosition(glm::vec3(0));
  child->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  auto* box = child->AddComponent<engine::BoxCollider>();
  box->SetCenter(_boxCollider->center());
  box->SetSize(_boxCollider->size());
}

void ColliderAdder::MoveFirstChildToDefaultLayer() {
  if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetLayer(0);
}

void MoneyMove::Move(const glm::vec3& movePosition) { engine::DOJump(transform(), movePosition, 8, 1, 0.5f); }

}  // namespace game
