#include "engine/render/MeshFilter.h"

#include "engine/core/Reflect.h"
#include "engine/render/BuiltinMeshes.h"

namespace engine {

void MeshFilter::Reflect(Reflector& r) {
  r("mesh", builtinName_);
  if (!r.loading()) return;
  mesh_ = builtinName_.empty() ? nullptr : BuiltinMesh(builtinName_);
  ownCopy_ = false;
  if (!builtinName_.empty() && !mesh_) {
    std::string known;
    for (auto& n : BuiltinMeshNames()) known += (known.empty() ? "" : ", ") + n;
    r.readContext()->Fail("mesh: unknown built-in mesh \"" + builtinName_ + "\" (known: " + known + ")");
  }
}

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  ownCopy_ = false;
  builtinName_.clear();
  for (auto& n : BuiltinMeshNames())
    if (mesh_ && BuiltinMesh(n) == mesh_) builtinName_ = n;
}

Mesh* MeshFilter::mesh() {
  if (!ownCopy_) {
    mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
    ownCopy_ = true;
    builtinName_.clear();
  }
  return mesh_.get();
}

}  // namespace engine
