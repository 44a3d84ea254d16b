#pragma once
// LoadingSquareAnimation: four squares that fold into a corner, turn a quarter and unfold
// again, taking the next colour each turn. Expected layout of the group: children 0..2 are
// squares [1]..[3]; child 3 is "Pivot", whose child 0 is "Corner" and child 1 square [0].
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"

namespace game {

class LoadingSquareAnimation : public engine::Behaviour {
  ENGINE_COMPONENT(LoadingSquareAnimation)

 public:
  void Reflect(engine::Reflector& r) override;
  void Start() override;

  float scaleDownDuration = 2;
  float scaleUpDuration = 2;
  float rotationDuration = 2;
  engine::Transform* pivot = nullptr;
  engine::Transform* corner = nullptr;
  std::array<glm::vec3, 4> positions{};  // world positions of the slots
  std::array<engine::Image*, 4> images{};
  std::vector<glm::vec4> colors;  // at least two
  int colorIndex = 0;

  // One fold, turn and unfold.
  engine::Routine SingleLoopCor();

 private:
  engine::Routine Loop();
  // Squares [1]..[3] under parent, where they stand, unturned.
  void ChangeParentObjects(engine::Transform& parent);
  // Each slot takes the next slot's position.
  void RotatePositions();
  // False (and logged) when the group lacks the expected layout.
  bool FindParts();
};

}  // namespace game
