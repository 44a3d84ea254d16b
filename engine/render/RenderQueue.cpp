#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderLibrary.h"

namespace engine {
namespace {

// The six planes of the view volume (OpenGL clip space), pointing inwards.
struct Frustum {
  glm::vec4 planes[6];
  // glm stores columns, so the transpose makes t[i] row i. Clip space keeps -w <= x, which is row
  // 3 + row 0 >= 0, and likewise for the other five sides.
  explicit Frustum(const glm::mat4& m) {
    glm::mat4 t = glm::transpose(m);
    planes[0] = t[3] + t[0];
    planes[1] = t[3] - t[0];
    planes[2] = t[3] + t[1];
    planes[3] = t[3] - t[1];
    planes[4] = t[3] + t[2];
    planes[5] = t[3] - t[2];
    // Unit normals make the dot product in Sees a true distance, comparable with a radius; the
    // floor avoids dividing by zero.
    for (auto& p : planes) p /= std::max(glm::length(glm::vec3(p)), 1e-12f);
  }
  // Rejects a sphere only when it lies wholly behind one plane, so one near a corner may pass
  // though it is out of view.
  bool Sees(const glm::vec3& center, float radius) const {
    for (const auto& p : planes)
      if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
    return true;
  }
};

}  // namespace

Material* RenderQueue::DefaultMaterial() {
  static Material m("Lit");
  return &m;
}

void RenderQueue::Build(const std::vector<MeshRenderer*>& renderers, const glm::mat4& viewProjection,
                        const glm::vec3& eye, LayerMask mask, RenderPass pass, const glm::mat4* shadowVolume) {
  items_.clear();
  batches_.clear();
  instances_.clear();
  Frustum frustum(viewProjection);
  std::optional<Frustum> shadowed;
  if (shadowVolume) shadowed.emplace(*shadowVolume);
  for (MeshRenderer* r : renderers) {
    if (!r->enabled() || !mask.Contains(r->gameObject().layer())) continue;
    if (pass == RenderPass::ShadowCasters && !r->castShadows) continue;
    const Mesh* mesh = r->renderMesh();
    if (!mesh || mesh->indices.empty()) continue;
    const glm::mat4& model = r->transform().localToWorldMatrix();
    glm::vec3 center = glm::vec3(model * glm::vec4(mesh->bounds().center(), 1.0f));
    float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
    float radius = glm::length(mesh->bounds().extents()) * scale;
    bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
      Material* material = r->materialFor(s);
      if (!material) material = DefaultMaterial();
      const ShaderSource* shader = FindShader(material->shader());
      if (!shader) continue;
      RenderOrder order = material->transparent() ? RenderOrder::Transparent : shader->order;
      // The sky surrounds the eye: never culled, never casting.
      if (order != RenderOrder::Background && !frustum.Sees(center, radius)) continue;
      if (pass != RenderPass::Color && order != RenderOrder::Opaque) continue;
      if (pass != RenderPass::Color) material = nullptr, shader = nullptr;
      const bool receives = r->receiveShadows && (!shadowed || shadowed->Sees(center, radius));
      items_.push_back({mesh, s, material, shader, order, r->sortingOrder, glm::distance(eye, center), mirrored,
                        receives, model});
    }
  }
  // The sky goes right after opaque things so that only the pixels they left uncovered
  // shade it; opaque things go near to far inside a group so hidden pixels are skipped.
  auto rank = [](RenderOrder order) {
    return order == RenderOrder::Opaque ? 0 : order == RenderOrder::Background ? 1 : 2;
  };
  std::stable_sort(items_.begin(), items_.end(), [&](const Item& a, const Item& b) {
    if (a.order != b.order) return rank(a.order) < rank(b.order);
    if (a.order == RenderOrder::Transparent) {
      if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
      return a.distance > b.distance;
    }
    return std::tuple(a.shader, a.material, a.mesh->id(), a.subMesh, a.mirrored, a.receiveShadows, a.distance) <
           std::tuple(b.shader, b.material, b.mesh->id(), b.subMesh, b.mirrored, b.receiveShadows, b.distance);
  });
  firstBackground_ = firstTransparent_ = SIZE_MAX;
  for (const Item& it : items_) {
    if (it.order == RenderOrder::Background && firstBackground_ == SIZE_MAX) firstBackground_ = batches_.size();
    // A transparent material never shares a batch with an opaque one.
    if (it.order == RenderOrder::Transparent && firstTransparent_ == SIZE_MAX) firstTransparent_ = batches_.size();
    bool join = !batches_.empty() && batches_.back().mesh == it.mesh && batches_.back().subMesh == it.subMesh &&
                batches_.back().material == it.material && batches_.back().mirrored == it.mirrored &&
                batches_.back().receiveShadows == it.receiveShadows;
    if (!join)
      batches_.push_back({it.mesh, it.subMesh, it.material, it.shader, uint32_t(instances_.size()), 0, it.mirrored,
                          it.receiveShadows, it.distance});
    instances_.push_back(it.model);
    ++batches_.back().instanceCount;
  }
  if (firstTransparent_ == SIZE_MAX) firstTransparent_ = batches_.size();
  if (firstBackground_ == SIZE_MAX) firstBackground_ = firstTransparent_;
  // Opaque groups near to far as well (each starts with its nearest instance): what is
  // drawn first hides what lies behind it from the depth test, before it is shaded.
  std::stable_sort(batches_.begin(), batches_.begin() + ptrdiff_t(firstBackground_),
                   [](const DrawBatch& a, const DrawBatch& b) { return a.distance < b.distance; });
}

}  // namespace engine
