#pragma once
// RenderQueue: what one camera (or the shadow and outline passes) draws this frame, in
// order and grouped so that every group is one instanced draw call: visible renderers on
// the layers asked for, culled against the view: opaque things grouped by shader, material
// and mesh, the groups near to far, then the sky (background), then transparent things
// back to front.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Layers.h"
#include "engine/render/ShaderLibrary.h"

namespace engine {

class Material;
class Mesh;
class MeshRenderer;
struct ShaderSource;

struct DrawBatch {
  const Mesh* mesh = nullptr;
  int subMesh = 0;
  Material* material = nullptr;  // null in the depth-only passes
  const ShaderSource* shader = nullptr;
  uint32_t firstInstance = 0;  // into instances()
  uint32_t instanceCount = 0;
  bool mirrored = false;  // negative scale: the faces wind the other way
  bool receiveShadows = true;
  float distance = 0.0f;  // from the eye to its nearest instance
};

enum class RenderPass { Color, ShadowCasters, Silhouette };

class RenderQueue {
 public:
  // shadowVolume: the light's view-projection of the frame's shadow map, when there is one;
  // things wholly outside it receive no shadow (the map has nothing to say about them).
  void Build(const std::vector<MeshRenderer*>& renderers, const glm::mat4& viewProjection, const glm::vec3& eye,
             LayerMask mask, RenderPass pass, const glm::mat4* shadowVolume = nullptr);
  const std::vector<DrawBatch>& batches() const { return batches_; }
  const std::vector<glm::mat4>& instances() const { return instances_; }
  // Index of the first sky (background) batch and of the first transparent one; each is
  // the next one's index when there is none.
  size_t firstBackground() const { return firstBackground_; }
  size_t firstTransparent() const { return firstTransparent_; }

  // What a renderer without a material draws with.
  static Material* DefaultMaterial();

 private:
  struct Item {
    const Mesh* mesh;
    int subMesh;
    Material* material;
    const ShaderSource* shader;
    RenderOrder order;
    int sortingOrder;
    float distance;
    bool mirrored;
    bool receiveShadows;
    glm::mat4 model;
  };
  std::vector<Item> items_;
  std::vector<DrawBatch> batches_;
  std::vector<glm::mat4> instances_;
  size_t firstBackground_ = 0;
  size_t firstTransparent_ = 0;
};

}  // namespace engine
