/*
 * Turns the name a scene gives into a shared mesh: model paths go through the model cache, other
 * names are looked up among the built-in shapes. The mesh stays shared until mesh() swaps in a
 * private copy; setting or reading a mesh again goes back to sharing.
 */
#include "engine/render/MeshFilter.h"


#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/render/BuiltinMeshes.h"
#include "engine/render/Model.h"

namespace engine {

void MeshFilter::Reflect(Reflector& r) {
  r("mesh", builtinName_);
  if (!r.loading()) return;
  ownCopy_ = false;
  modelMaterials_.clear();
  if (!ModelPathOf(builtinName_).empty()) {
    LoadModel(r.readContext());
    return;
  }
  mesh_ = builtinName_.empty() ? nullptr : BuiltinMesh(builtinName_);
  if (!builtinName_.empty() && !mesh_) {
    std::string known;
    for (auto& n : BuiltinMeshNames()) known += (known.empty() ? "" : ", ") + n;
    r.readContext()->Fail("mesh: unknown built-in mesh \"" + builtinName_ + "\" (known: " + known + ")");
  }
}

void MeshFilter::LoadModel(ReadContext* where) {
  std::string error;
  const Model* model = Model::Load(ModelPathOf(builtinName_), error);
  const ModelMesh* part = nullptr;
  if (model) {
    // "models/Axe#Blade" asks for the mesh "Blade"; "models/Axe" has no '#' and takes the merged
    // mesh.
    size_t hash = builtinName_.find('#');
    part = hash == std::string::npos ? &model->merged() : model->FindMesh(builtinName_.substr(hash + 1));
    if (!part) error = "model \"" + ModelPathOf(builtinName_) + "\" has no mesh \"" + builtinName_.substr(hash + 1) + "\"";
  }
  if (part) {
    mesh_ = part->mesh;
    modelMaterials_ = part->materials;
    return;
  }
  // Reported once per place (pooled copies re-read the same fields), drawn as a magenta box.
  std::string message = (where ? where->Where() + ": " : "") + error;
  if (Engine::Current().assets().FirstReport(message)) Log::Error(message);
  mesh_ = Model::MissingMesh();
}

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  ownCopy_ = false;
  builtinName_.clear();
  modelMaterials_.clear();
  // The name is found again by pointer, so a built-in shape set from code is still saved by name.
  for (auto& n : BuiltinMeshNames())
    if (mesh_ && BuiltinMesh(n) == mesh_) builtinName_ = n;
}

Mesh* MeshFilter::mesh() {
  // Copies once; later calls return the same object. The name is cleared because the copy may no
  // longer match the shape it names.
  if (!ownCopy_) {
    mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
    ownCopy_ = true;
    builtinName_.clear();
  }
  return mesh_.get();
}

}  // namespace engine
