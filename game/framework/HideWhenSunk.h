#pragma once
// HideWhenSunk: hides the mesh renderers below it once it has sunk `sink` metres below
// where it started, and shows them again if it comes back up. A gate that goes down into
// the road right in front of the camera would otherwise sweep its top bar and panel through
// the whole view as a flat band.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace game {

class HideWhenSunk : public engine::Behaviour {
  ENGINE_COMPONENT(HideWhenSunk)

 public:
  void Reflect(engine::Reflector& r) override;
  void Start() override;
  void LateUpdate() override;

  float sink = 0.4f;  // m below the start

 private:
  float startY_ = 0;
  bool hidden_ = false;
  std::vector<engine::Ref<engine::MeshRenderer>> renderers_;
};

}  // namespace game
