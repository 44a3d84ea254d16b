#pragma once
// Material: a built-in shader by name and its named properties. A data asset, shared by
// every renderer that names it ({"type": "Material", "shader": "Lit", "properties":
// {"_Color": [1, 0.5, 0, 1], "_MainTex": {"texture": "textures/road", "scale": [1, 4]}}});
// MeshRenderer::material() hands out a renderer's own copy.
//
// A property is a float (a number), a colour or vector (an array of 2 to 4 numbers) or a
// texture with offset and scale (an object with "texture", "offset", "scale").
#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Resources.h"

namespace engine {

class Texture;

struct TextureProperty {
  Texture* texture = nullptr;
  std::string path;  // where it was loaded from, for saving
  glm::vec2 offset{0.0f};
  glm::vec2 scale{1.0f};
};

// The property maps, read and written as one "properties" object.
struct MaterialProperties {
  std::map<std::string, float> floats;
  std::map<std::string, glm::vec4> vectors;
  std::map<std::string, TextureProperty> textures;
};

class Material : public DataAsset {
  ENGINE_ASSET(Material)

 public:
  Material() = default;
  explicit Material(std::string shaderName) : shader_(std::move(shaderName)) {}
  Material(const Material& other) = default;
  Material& operator=(const Material&) = delete;
  void Reflect(Reflector& r) override;
  void OnValidate() override;

  // The asset's file name, or the name given.
  std::string name() const;
  void SetName(std::string name) { name_ = std::move(name); }

  const std::string& shader() const { return shader_; }
  void SetShader(const std::string& shaderName);
  // Alpha-blended and drawn after opaque things, back to front.
  bool transparent() const { return transparent_; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }

  bool HasProperty(const std::string& property) const;
  float GetFloat(const std::string& property) const;  // 0 when unset
  void SetFloat(const std::string& property, float value);
  glm::vec4 GetColor(const std::string& property = "_Color") const;  // white when unset
  void SetColor(const std::string& property, const glm::vec4& color);
  void SetColor(const glm::vec4& color) { SetColor("_Color", color); }
  glm::vec4 color() const { return GetColor("_Color"); }
  glm::vec4 GetVector(const std::string& property) const;  // zero when unset
  void SetVector(const std::string& property, const glm::vec4& value);
  Texture* GetTexture(const std::string& property = "_MainTex") const;
  void SetTexture(const std::string& property, Texture* texture);
  glm::vec2 GetTextureOffset(const std::string& property = "_MainTex") const;
  void SetTextureOffset(const std::string& property, const glm::vec2& offset);
  glm::vec2 GetTextureScale(const std::string& property = "_MainTex") const;
  void SetTextureScale(const std::string& property, const glm::vec2& scale);
  glm::vec2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(const glm::vec2& offset) { SetTextureOffset("_MainTex", offset); }

  const MaterialProperties& properties() const { return properties_; }

  // A shared material by resource path, or null (with a logged error).
  static Material* Load(const std::string& path) { return Resources::Load<Material>(path); }

 private:
  std::string name_;
  std::string origin_;  // file and field it was read from, for messages
  std::string shader_ = "Lit";
  bool transparent_ = false;
  MaterialProperties properties_;
};

// Material fields of components: a resource path (the shared asset) or an inline object
// (a material of the component's own). Null when written as null.
template <>
struct FieldIO<std::shared_ptr<Material>> {
  static bool Read(const Json& j, std::shared_ptr<Material>& v, ReadContext& c);
  static void Write(const std::shared_ptr<Material>& v, Json& out, WriteContext& c);
};

template <>
struct FieldIO<MaterialProperties> {
  static bool Read(const Json& j, MaterialProperties& v, ReadContext& c);
  static void Write(const MaterialProperties& v, Json& out, WriteContext& c);
};

// A shared_ptr that does not own the resource-cached material.
std::shared_ptr<Material> SharedMaterial(Material* material);

}  // namespace engine
