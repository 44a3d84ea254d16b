/*
 * Moves materials between JSON and live objects and looks up their named properties. Loading runs
 * Reflect, which notes where the data came from, then OnValidate, which swaps an unknown shader
 * for "Unlit"; SetShader runs the same check. A material field is either a path, read as a
 * non-owning pointer to the shared asset, or an object, read as a material the field owns. Getters
 * give a default for a missing key and leave the maps alone, while setters create the entry.
 */
#include "engine/render/Material.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

bool ReadTexture(const Json& j, TextureProperty& t, ReadContext& c) {
  if (j.contains("texture") && !j["texture"].is_null()) {
    if (!j["texture"].is_string()) return c.Fail("\"texture\" must be a resource path"), false;
    t.path = j["texture"].get<std::string>();
    t.texture = Texture::Find(t.path);
    if (!t.texture) return c.Fail("no texture \"" + t.path + "\""), false;
  }
  bool ok = true;
  // Each call stands left of "&& ok", so a bad offset does not keep the scale from being read and
  // reported too.
  if (j.contains("offset")) ok = ReadFloats(j["offset"], &t.offset.x, 2, c) && ok;
  if (j.contains("scale")) ok = ReadFloats(j["scale"], &t.scale.x, 2, c) && ok;
  return ok;
}

}  // namespace

// Sorts each key into floats, vectors or textures by the JSON type of its value. A bad entry is
// reported and skipped while the rest are still read, so v may be partly filled when this returns
// false.
bool FieldIO<MaterialProperties>::Read(const Json& j, MaterialProperties& v, ReadContext& c) {
  if (!j.is_object()) return c.Fail("expected an object of properties"), false;
  bool ok = true;
  for (auto& [key, value] : j.items()) {
    // The pop at the end of the loop must match this push, so a bad value sets ok instead of
    // returning.
    c.fieldStack.push_back(key);
    if (value.is_number()) {
      v.floats[key] = value.get<float>();
    } else if (value.is_array() && value.size() >= 2 && value.size() <= 4) {
      // [1, 0.5, 0] becomes (1, 0.5, 0, 1), while [1, 0.5] becomes (1, 0.5, 0, 0).
      glm::vec4 vec(0.0f, 0.0f, 0.0f, value.size() == 3 ? 1.0f : 0.0f);  // colours without alpha are opaque
      bool numbers = true;
      for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) numbers = false;
        else vec[int(i)] = value[i].get<float>();
      }
      if (numbers) v.vectors[key] = vec;
      else ok = (c.Fail("expected 2 to 4 numbers"), false);
    } else if (value.is_object()) {
      TextureProperty t;
      if (ReadTexture(value, t, c)) v.textures[key] = t;
      else ok = false;
    } else {
      c.Fail("expected a number, an array of 2 to 4 numbers or a texture object");
      ok = false;
    }
    c.fieldStack.pop_back();
  }
  return ok;
}

void FieldIO<MaterialProperties>::Write(const MaterialProperties& v, Json& out, WriteContext&) {
  out = Json::object();
  for (auto& [k, f] : v.floats) out[k] = f;
  for (auto& [k, vec] : v.vectors) out[k] = Json::array({vec.x, vec.y, vec.z, vec.w});
  for (auto& [k, t] : v.textures) {
    Json tj = {{"offset", {t.offset.x, t.offset.y}}, {"scale", {t.scale.x, t.scale.y}}};
    if (!t.path.empty()) tj["texture"] = t.path;
    out[k] = tj;
  }
}

std::shared_ptr<Material> SharedMaterial(Material* material) {
  // Aliasing an empty shared_ptr gives a pointer without a reference count: nothing is deleted
  // when the last copy goes, so the material must outlive its holders.
  return std::shared_ptr<Material>(std::shared_ptr<void>(), material);
}

bool FieldIO<std::shared_ptr<Material>>::Read(const Json& j, std::shared_ptr<Material>& v, ReadContext& c) {
  if (j.is_null()) {
    v.reset();
    return true;
  }
  if (j.is_string()) {
    std::string path = j.get<std::string>();
    if (!Resources::Exists(path)) return c.Fail("no material \"" + path + "\""), false;
    Material* m = Resources::Load<Material>(path);
    if (!m) return c.Fail("material \"" + path + "\" could not be loaded"), false;
    v = SharedMaterial(m);
    return true;
  }
  if (j.is_object()) {
    auto m = std::make_shared<Material>();
    Reflector r(j, c);
    m->Reflect(r);
    for (auto& [key, value] : j.items()) {
      if (!r.WasRead(value))
        c.Warn("unknown material field \"" + key + "\"");
    }
    // Runs after Reflect, because the check needs the shader name and its message uses origin_.
    m->OnValidate();
    v = m;
    return true;
  }
  return c.Fail("expected a material path or a material object"), false;
}

// The path is written only while the cache returns this very object for it. Any other material is
// written inline, so that its own values are kept.
void FieldIO<std::shared_ptr<Material>>::Write(const std::shared_ptr<Material>& v, Json& out, WriteContext& c) {
  if (!v) {
    out = nullptr;
  } else if (!v->path().empty() && Resources::LoadAsset(v->path()) == v.get()) {
    out = v->path();
  } else {
    out = Json::object();
    Reflector r(out, c);
    v->Reflect(r);
  }
}

void Material::Reflect(Reflector& r) {
  if (r.loading()) origin_ = r.readContext()->Where();
  r("name", name_);
  r("shader", shader_);
  r("transparent", transparent_);
  r("properties", properties_);
}

void Material::OnValidate() {
  if (!FindShader(shader_)) {
    Log::Error((origin_.empty() ? "Material " + name() : origin_) + ": unknown shader \"" + shader_ + "\"; drawing it unlit");
    shader_ = "Unlit";
  }
}

std::string Material::name() const {
  if (!name_.empty() || path().empty()) return name_;
  return std::filesystem::path(path()).filename().string();
}

void Material::SetShader(const std::string& shaderName) {
  shader_ = shaderName;
  OnValidate();
}

bool Material::HasProperty(const std::string& p) const {
  return properties_.floats.count(p) || properties_.vectors.count(p) || properties_.textures.count(p);
}

float Material::GetFloat(const std::string& p) const {
  auto it = properties_.floats.find(p);
  return it == properties_.floats.end() ? 0.0f : it->second;
}
void Material::SetFloat(const std::string& p, float value) { properties_.floats[p] = value; }

// Colours and vectors share one map, so SetColor and SetVector on the same name overwrite each
// other; the getters differ only in the default.
glm::vec4 Material::GetColor(const std::string& p) const {
  auto it = properties_.vectors.find(p);
  return it == properties_.vectors.end() ? glm::vec4(1.0f) : it->second;
}
void Material::SetColor(const std::string& p, const glm::vec4& color) { properties_.vectors[p] = color; }

glm::vec4 Material::GetVector(const std::string& p) const {
  auto it = properties_.vectors.find(p);
  return it == properties_.vectors.end() ? glm::vec4(0.0f) : it->second;
}
void Material::SetVector(const std::string& p, const glm::vec4& value) { properties_.vectors[p] = value; }

Texture* Material::GetTexture(const std::string& p) const {
  auto it = properties_.textures.find(p);
  return it == properties_.textures.end() ? nullptr : it->second.texture;
}
// An offset and scale set earlier stay. A null texture also clears the path, and Write then leaves
// "texture" out.
void Material::SetTexture(const std::string& p, Texture* texture) {
  auto& t = properties_.textures[p];
  t.texture = texture;
  t.path = texture ? texture->path() : std::string();
}

glm::vec2 Material::GetTextureOffset(const std::string& p) const {
  auto it = properties_.textures.find(p);
  return it == properties_.textures.end() ? glm::vec2(0.0f) : it->second.offset;
}
// A missing entry is created with a null texture and scale 1, and HasProperty is true from then
// on.
void Material::SetTextureOffset(const std::string& p, const glm::vec2& offset) { properties_.textures[p].offset = offset; }

glm::vec2 Material::GetTextureScale(const std::string& p) const {
  auto it = properties_.textures.find(p);
  return it == properties_.textures.end() ? glm::vec2(1.0f) : it->second.scale;
}
void Material::SetTextureScale(const std::string& p, const glm::vec2& scale) { properties_.textures[p].scale = scale; }

}  // namespace engine
