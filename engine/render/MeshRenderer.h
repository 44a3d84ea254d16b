#pragma once
// MeshRenderer: draws the MeshFilter's mesh with one material per sub-mesh (the last one
// repeats). Blend-shape weights (0..100 each) bend the mesh's shapes in.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshFilter;

class MeshRenderer : public Renderer {
  ENGINE_COMPONENT(MeshRenderer)

 public:
  void Reflect(Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;

  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);

  // The mesh to draw this frame: the filter's, or a copy with the blend shapes applied.
  const Mesh* renderMesh();
  // Material of a sub-mesh, null when the renderer has none.
  Material* materialFor(int subMesh) const;

  int renderIndex = -1;  // slot in the render system's list

 private:
  std::vector<float> blendShapeWeights_;
  Ref<MeshFilter> filter_;
  std::unique_ptr<Mesh> blended_;
  uint64_t blendedFrom_ = 0;  // id of the source mesh
  uint64_t blendedVersion_ = 0;
  bool blendDirty_ = true;
};

}  // namespace engine
