#pragma once
// Model: a glTF 2.0 binary (content/models/<Name>.glb, built from art/ or exported by an
// artist) read once and shared. Its meshes keep one sub-mesh per primitive; its materials
// become "Lit" materials (base colour, vertex colours, base-colour texture; a material
// whose extras say "flat": 1 is faceted); its node tree can be built as child objects.
//
// Scenes use a model two ways:
//   { "type": "MeshFilter", "mesh": "models/Axe" }   every node's mesh merged into one, with
//                                                    the model's materials when the renderer
//                                                    names none
//   { "prefab": "models/Axe.glb" }                  the node tree as objects, each node with
//                                                    a mesh drawing "models/Axe#<mesh>"
// A missing or malformed file is reported with the object that asked; the object then
// shows a small magenta box.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct ModelNode {
  std::string name;
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  int mesh = -1;  // into meshes, -1: none
  std::vector<int> children;
};

struct ModelMesh {
  std::string name;  // unique within the model
  std::shared_ptr<Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;  // one per sub-mesh
};

class Model {
 public:
  // "models/Axe" (with or without ".glb"): kept in the engine's AssetCache, failures too. Null with the
  // reason in error. A file is decoded once in the process while it stays the same; each
  // engine gets a copy of its own.
  static const Model* Load(const std::string& path, std::string& error);
  // A .glb in memory; name is used in messages and mesh names.
  static std::unique_ptr<Model> FromGlb(const std::vector<uint8_t>& bytes, const std::string& name,
                                        std::string& error);

  const std::string& name() const { return name_; }
  const std::vector<ModelNode>& nodes() const { return nodes_; }
  const std::vector<int>& roots() const { return roots_; }
  const std::vector<ModelMesh>& meshes() const { return meshes_; }
  const std::vector<std::shared_ptr<Material>>& materials() const { return materials_; }
  const ModelMesh* FindMesh(const std::string& meshName) const;
  // Every node's mesh in model space, one sub-mesh per material.
  const ModelMesh& merged() const { return merged_; }

  // The node tree as prefab objects (see above) under a root named after the model.
  Json PrefabTree(const std::string& path) const;
  // Lets "prefab": "models/<Name>.glb" instance PrefabTree.
  static void RegisterPrefabSource();

  // What an object whose model failed shows: a 0.25 m magenta box.
  static std::shared_ptr<Mesh> MissingMesh();

 private:
  bool Read(const struct GlbDocument& doc, std::string& error);
  bool ReadTextures(const GlbDocument& doc, std::string& error);
  bool ReadMaterials(const GlbDocument& doc, std::string& error);
  bool ReadMeshes(const GlbDocument& doc, std::string& error);
  bool ReadNodes(const GlbDocument& doc, std::string& error);
  bool ReadNodeTree(const GlbDocument& doc, std::string& error);
  bool CheckMergedSize(std::string& error) const;
  // Meshes, materials and textures copied (materials pointing at the copied textures).
  std::unique_ptr<Model> Copy() const;
  void Merge();

  std::string name_;
  std::vector<ModelNode> nodes_;
  std::vector<int> roots_;
  std::vector<ModelMesh> meshes_;
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<std::unique_ptr<Texture2D>> textures_;
  ModelMesh merged_;
};

// The resource path of a model ("models/Axe") from a mesh or prefab name, or "" when the
// name is not one ("Cube", "prefabs/X.json").
std::string ModelPathOf(const std::string& name);

}  // namespace engine
