#pragma once
// Small scene helpers: a scrolling texture, a collider-copy editing aid, and a money jump.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace engine {
class BoxCollider;
class Renderer;
}  // namespace engine

namespace game {

// Scrolls the main texture of its renderer's material at a constant rate.
class TextureMove : public engine::Behaviour {
  ENGINE_COMPONENT(TextureMove)

 public:
  void Reflect(engine::Reflector& r) override {
    r("scrollSpeedX", scrollSpeedX);
    r("scrollSpeedY", scrollSpeedY);
  }
  void Start() override;
  void Update() override;

  float scrollSpeedX = 0.5f;  // texture widths per second
  float scrollSpeedY = 0.5f;

 private:
  engine::Ref<engine::Renderer> rend;
};

// Scene-editing aids; no code calls them.
class ColliderAdder : public engine::Behaviour {
  ENGINE_COMPONENT(ColliderAdder)

 public:
  void Awake() override;
  // A child at the same place with a box collider of the same size.
  void AddChildCollider();
  // The first child goes to layer 0.
  void MoveFirstChildToDefaultLayer();

 private:
  engine::Ref<engine::BoxCollider> _boxCollider;
};

// Jumps its object to a point (no caller in the game).
class MoneyMove : public engine::Behaviour {
  ENGINE_COMPONENT(MoneyMove)

 public:
  void Reflect(engine::Reflector& r) override { r("parent", parent); }
  void Move(const glm::vec3& movePosition);

  engine::Ref<engine::Transform> parent;
};

}  // namespace game
