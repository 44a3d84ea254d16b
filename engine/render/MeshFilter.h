#pragma once
// MeshFilter: which mesh an object shows. Scenes name a built-in shape ("mesh": "Cube") or
// a model ("models/Axe": the whole model, "models/Axe#Blade": one of its meshes; see
// Model.h); code sets meshes built at run time. A model brings its materials, which the
// object's renderer takes when it names none.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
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
  const std::vector<std::shared_ptr<Material>>& modelMaterials() const { return modelMaterials_; }

 private:
  void LoadModel(ReadContext* where);

  std::string builtinName_;  // what the scene named, for saving
  std::shared_ptr<Mesh> mesh_;
  std::vector<std::shared_ptr<Material>> modelMaterials_;
  bool ownCopy_ = false;
};

}  // namespace engine
