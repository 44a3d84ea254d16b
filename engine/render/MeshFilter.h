#pragma once
// MeshFilter: which mesh an object shows. Scenes name a built-in shape ("mesh": "Cube");
// code sets meshes built at run time.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
  ENGINE_COMPONENT(MeshFilter)

 public:
  void Reflect(Reflector& r) override;

  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  // This object's own copy, safe to edit (call MarkModified after editing).
  Mesh* mesh();

 private:
  std::string builtinName_;  // what the scene named, for saving
  std::shared_ptr<Mesh> mesh_;
  bool ownCopy_ = false;
};

}  // namespace engine
