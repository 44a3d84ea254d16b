/*
 * Registers with the render system while enabled and works out which mesh and materials to draw.
 * Blend shapes are applied on the CPU into a private mesh, which is kept until a weight or the
 * source's id or version changes. With no shapes or no weight set, the filter's mesh is returned
 * as it is.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void MeshRenderer::Reflect(Reflector& r) {
  Renderer::Reflect(r);
  r("blendShapeWeights", blendShapeWeights_);
  blendDirty_ = true;
}

void MeshRenderer::OnEnable() {
  // A model's mesh comes with its materials.
  if (sharedMaterials().empty()) {
    if (auto* filter = GetComponent<MeshFilter>(); filter && !filter->modelMaterials().empty())
      SetSharedMaterials(filter->modelMaterials());
  }
  Engine::Current().GetSubsystem<RenderSystem>().Add(this);
}

void MeshRenderer::OnDisable() {
  if (auto* rs = Engine::Current().FindSubsystem<RenderSystem>()) rs->Remove(this);
}

float MeshRenderer::GetBlendShapeWeight(int index) const {
  return index >= 0 && index < int(blendShapeWeights_.size()) ? blendShapeWeights_[index] : 0.0f;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0 || index > 1024) return;
  // The list grows on demand: setting index 3 on an empty list makes four weights, the first three
  // 0.
  if (index >= int(blendShapeWeights_.size())) blendShapeWeights_.resize(index + 1, 0.0f);
  // An unchanged weight must not set the dirty flag, or the mesh would be blended again for
  // nothing.
  if (blendShapeWeights_[index] == weight) return;
  blendShapeWeights_[index] = weight;
  blendDirty_ = true;
}

Material* MeshRenderer::materialFor(int subMesh) const {
  const auto& m = sharedMaterials();
  if (m.empty()) return nullptr;
  // With two materials, sub-mesh 1 and those after it get the second; a negative index gets the
  // first.
  return m[std::min<size_t>(std::max(subMesh, 0), m.size() - 1)].get();
}

const Mesh* MeshRenderer::renderMesh() {
  if (!filter_) filter_ = GetComponent<MeshFilter>();
  if (!filter_ || !filter_->sharedMesh()) return nullptr;
  const Mesh* source = filter_->sharedMesh().get();
  bool anyWeight = std::any_of(blendShapeWeights_.begin(), blendShapeWeights_.end(), [](float w) { return w != 0.0f; });
  if (source->blendShapes.empty() || !anyWeight) return source;
  if (blended_ && !blendDirty_ && blendedFrom_ == source->id() && blendedVersion_ == source->version()) return blended_.get();

  if (!blended_ || blendedFrom_ != source->id()) blended_ = std::make_unique<Mesh>(*source);
  // Each blend starts from the source's own arrays, or the deltas would pile up on the previous
  // result.
  blended_->vertices = source->vertices;
  blended_->normals = source->normals;
  for (size_t s = 0; s < source->blendShapes.size() && s < blendShapeWeights_.size(); ++s) {
    float w = blendShapeWeights_[s] / 100.0f;
    if (w == 0.0f) continue;
    const BlendShape& shape = source->blendShapes[s];
    for (size_t i = 0; i < shape.deltaVertices.size() && i < blended_->vertices.size(); ++i)
      blended_->vertices[i] += shape.deltaVertices[i] * w;
    for (size_t i = 0; i < shape.deltaNormals.size() && i < blended_->normals.size(); ++i)
      blended_->normals[i] += shape.deltaNormals[i] * w;
  }
  // Adding deltas changes the length of the normals; those that cancel to almost nothing are left
  // as they are.
  for (auto& n : blended_->normals) {
    float len = glm::length(n);
    if (len > 1e-12f) n /= len;
  }
  blended_->MarkModified();
  blendedFrom_ = source->id();
  blendedVersion_ = source->version();
  blendDirty_ = false;
  return blended_.get();
}

}  // namespace engine
