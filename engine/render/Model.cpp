/*
 * Turns a .glb file into meshes, materials, textures and a node tree, and offers them as single
 * meshes, one merged mesh or a prefab. Load reduces a name to a cache key and reads the file;
 * FromGlb decodes it, and the current engine gets its own Copy, kept in its asset cache. The Read
 * steps run in a fixed order, since materials index textures, meshes index materials and nodes
 * index meshes, and Merge comes last because it relies on their checks. Positions, rotations and
 * colours are converted while reading, so later steps work in engine space.
 */
#include "engine/render/Model.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <set>

#include <glm/gtc/type_ptr.hpp>

// The reader's own copy: images arrive as their encoded bytes and are decoded by Texture2D.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <tiny_gltf.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefab.h"
#include "engine/core/SharedFiles.h"
#include "engine/core/Transform.h"
#include "engine/render/BuiltinMeshes.h"

namespace engine {

// Lives on FromGlb's stack while the Read steps run, so nothing in a finished model may point into
// it.
struct GlbDocument {
  tinygltf::Model gltf;
};

namespace {

// Bounds the chain of parents ReadNodeTree accepts, and with it the recursion in Merge and
// PrefabTree.
constexpr int kMaxNodeDepth = 64;
// Past any model of this game; what a few nodes sharing one big mesh could otherwise ask
// the merged mesh to hold.
constexpr size_t kMaxMergedVertices = size_t(1) << 22;
// The reader parses extras recursively: a deeply nested document would take the stack.
constexpr int kMaxGltfJsonDepth = 64;

// glTF is right-handed; the engine is left-handed with the same +Y up and +Z forward, so
// x flips. The mirror turns the winding over too, so each triangle's last two corners swap.
glm::vec3 FromGltf(const glm::vec3& v) { return {-v.x, v.y, v.z}; }
// Mirroring x reverses turns about y and z but not about x. A quarter turn about +Y, with w and y
// both 0.707, becomes one with y at -0.707.
glm::quat FromGltf(const glm::quat& q) { return glm::quat(q.w, q.x, -q.y, -q.z); }

// glTF colours are linear; materials here hold the colours as they show on screen.
float LinearToScreen(float c) {
  if (c >= 1.0f) return 1.0f;
  c = std::max(c, 0.0f);
  // The sRGB curve is a straight line near black and a power above it: 0.002 becomes about 0.026,
  // and 0.5 becomes about 0.735.
  return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}
// Alpha is coverage, not light, so it is clamped to 0..1 without going through the curve.
glm::vec4 LinearToScreen(const glm::vec4& c) {
  return {LinearToScreen(c.r), LinearToScreen(c.g), LinearToScreen(c.b), std::clamp(c.a, 0.0f, 1.0f)};
}

// The reader hands over an image's buffer view without checking the view against its
// buffer: only bytes that lie inside one of the document's buffers are kept.
bool KeepImageBytes(tinygltf::Image* image, const int index, std::string* err, std::string*, int, int,
                    const unsigned char* bytes, int size, void* document) {
  // The addresses are compared as integers, because ordering pointers into different arrays has no
  // defined result.
  const auto at = reinterpret_cast<uintptr_t>(bytes);
  for (const tinygltf::Buffer& buffer : static_cast<const tinygltf::Model*>(document)->buffers) {
    const auto begin = reinterpret_cast<uintptr_t>(buffer.data.data());
    // The size is compared with what is left after the image's start, so no sum can overflow. In a
    // 100-byte buffer with the image at 90, a size of 10 passes and 11 does not.
    if (size >= 0 && at >= begin && at - begin <= buffer.data.size() && size_t(size) <= buffer.data.size() - (at - begin)) {
      image->image.assign(bytes, bytes + size);
      // Marks the bytes as still encoded; ReadTextures decodes them later.
      image->as_is = true;
      return true;
    }
  }
  if (err) *err += "image " + std::to_string(index) + ": its buffer view reaches past the end of its buffer\n";
  return false;
}

// count elements of `element` bytes, `stride` apart, from offset: inside length bytes.
// Checked by subtraction and division, so no sum can wrap around.
bool FitsIn(size_t offset, size_t count, size_t stride, size_t element, size_t length) {
  if (count == 0) return offset <= length;
  // These tests come first so that the subtraction below cannot wrap. The stride must not be 0,
  // which is why callers put the element size in place of a byteStride of 0.
  if (offset > length || element > length - offset) return false;
  // The last element needs room for itself but not for a whole stride. With offset 4, stride 12,
  // element 12 and length 40, (40 - 4 - 12) / 12 is 2, so 3 elements fit and 4 do not.
  return count - 1 <= (length - offset - element) / stride;
}

// A buffer view's bytes inside its buffer.
bool ViewFits(const tinygltf::BufferView& view, size_t bufferSize) {
  // The length is tested first, so the subtraction on the right cannot wrap below zero.
  return view.byteLength <= bufferSize && view.byteOffset <= bufferSize - view.byteLength;
}

// A document's numbers as floats; false when one is past what a float holds.
bool ToFloats(const std::vector<double>& in, float* out) {
  // Writes in.size() floats, so callers check the size against their target first. On failure the
  // floats before the bad one have already been written.
  for (size_t i = 0; i < in.size(); ++i) {
    // The comparison is negated so that NaN, which compares false with everything, is refused
    // along with numbers that are too large.
    if (!(std::fabs(in[i]) <= double(std::numeric_limits<float>::max()))) return false;
    out[i] = float(in[i]);
  }
  return true;
}

// How deep arrays and objects nest in a JSON text (strings skipped), stopping past limit.
int JsonDepth(const uint8_t* text, size_t size, int limit) {
  int depth = 0, deepest = 0;
  bool inString = false;
  // Ends as soon as the limit is passed, so the result is at most limit + 1. The text {"a":[1]}
  // has depth 2.
  for (size_t i = 0; i < size && deepest <= limit; ++i) {
    uint8_t c = text[i];
    if (inString) {
      // Steps over the escaped character, so an escaped quote does not end the string and let
      // brackets inside it be counted.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

// A .glb here is whole in itself: a buffer or image naming another file is refused rather
// than read (it could name any file, or a device that never ends).
bool RefuseExternalFile(std::vector<unsigned char>*, std::string* err, const std::string& path, void*) {
  if (err) *err += "it names the external file \"" + Excerpt(path, 60) + "\"; a .glb must hold all its data\n";
  return false;
}

// An accessor's elements as floats (normalised integers scaled to 0..1), `width` per element,
// with every offset checked against its buffer.
bool ReadFloats(const tinygltf::Model& m, int index, int width, std::vector<float>& out, std::string& error) {
  if (index < 0 || index >= int(m.accessors.size())) return error = "accessor " + std::to_string(index) + " does not exist", false;
  const tinygltf::Accessor& a = m.accessors[size_t(index)];
  std::string what = "accessor " + std::to_string(index);
  int components = tinygltf::GetNumComponentsInType(uint32_t(a.type));
  int size = tinygltf::GetComponentSizeInBytes(uint32_t(a.componentType));
  // A width of 4 also takes three components, for colours stored as RGB; the fourth number keeps
  // the 1.0 that out is filled with below.
  if (components != width && !(width == 4 && components == 3)) return error = what + " has the wrong element type", false;
  if (size <= 0) return error = what + " has an unknown component type", false;
  if (a.bufferView < 0 || a.bufferView >= int(m.bufferViews.size())) return error = what + " has no buffer view", false;
  const tinygltf::BufferView& view = m.bufferViews[size_t(a.bufferView)];
  if (view.buffer < 0 || view.buffer >= int(m.buffers.size())) return error = what + ": its buffer does not exist", false;
  const std::vector<unsigned char>& data = m.buffers[size_t(view.buffer)].data;
  size_t element = size_t(components) * size_t(size);
  // A byteStride of 0 means the elements are packed: three floats then lie 12 bytes apart.
  size_t stride = view.byteStride ? view.byteStride : element;
  // Two checks are needed: the view must lie inside its buffer and the elements inside the view.
  // After both, the reads in the loop need no test of their own.
  if (!ViewFits(view, data.size()) || !FitsIn(a.byteOffset, a.count, stride, element, view.byteLength))
    return error = what + " reaches past the end of its buffer", false;
  size_t start = view.byteOffset + a.byteOffset;
  out.assign(a.count * size_t(width), width == 4 ? 1.0f : 0.0f);
  for (size_t i = 0; i < a.count; ++i) {
    const unsigned char* p = data.data() + start + stride * i;
    for (int c = 0; c < components; ++c) {
      const unsigned char* q = p + size_t(c) * size_t(size);
      float v = 0;
      switch (a.componentType) {
        // Copied byte by byte because the data may start at an address that is not aligned for a
        // float.
        case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&v, q, 4); break;
        // Normalised bytes map 0..255 to 0..1, so 128 becomes about 0.502; others keep their
        // value, and 128 stays 128.
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: v = float(*q) / (a.normalized ? 255.0f : 1.0f); break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
          uint16_t s;
          std::memcpy(&s, q, 2);
          v = float(s) / (a.normalized ? 65535.0f : 1.0f);
          break;
        }
        default: return error = what + " has a component type models here do not use", false;
      }
      // One NaN or infinity in a position would spread into the bounds, the normals and the merged
      // mesh, so the whole accessor is refused.
      if (!std::isfinite(v)) return error = what + " holds a value that is not a number", false;
      out[i * size_t(width) + size_t(c)] = v;
    }
  }
  return true;
}

// Widens elements of one, two or four bytes to 32 bits, with the same buffer checks as ReadFloats.
// It does not compare the indices with a vertex count; ReadMeshes does that once it has them.
bool ReadIndices(const tinygltf::Model& m, int index, std::vector<uint32_t>& out, std::string& error) {
  if (index < 0 || index >= int(m.accessors.size())) return error = "index accessor " + std::to_string(index) + " does not exist", false;
  const tinygltf::Accessor& a = m.accessors[size_t(index)];
  std::string what = "index accessor " + std::to_string(index);
  int size = tinygltf::GetComponentSizeInBytes(uint32_t(a.componentType));
  if (a.type != TINYGLTF_TYPE_SCALAR || (size != 1 && size != 2 && size != 4)) return error = what + " is not of integers", false;
  if (a.bufferView < 0 || a.bufferView >= int(m.bufferViews.size())) return error = what + " has no buffer view", false;
  const tinygltf::BufferView& view = m.bufferViews[size_t(a.bufferView)];
  if (view.buffer < 0 || view.buffer >= int(m.buffers.size())) return error = what + ": its buffer does not exist", false;
  const std::vector<unsigned char>& data = m.buffers[size_t(view.buffer)].data;
  size_t stride = view.byteStride ? view.byteStride : size_t(size);
  if (!ViewFits(view, data.size()) || !FitsIn(a.byteOffset, a.count, stride, size_t(size), view.byteLength))
    return error = what + " reaches past the end of its buffer", false;
  out.resize(a.count);
  const unsigned char* base = data.data() + view.byteOffset + a.byteOffset;
  for (size_t i = 0; i < a.count; ++i) {
    uint32_t v = 0;
    // v must be 0 beforehand, as a short index fills only its low bytes: 0x34 0x12 gives 0x1234.
    std::memcpy(&v, base + stride * i, size_t(size));  // little-endian, as glTF is
    out[i] = v;
  }
  return true;
}

}  // namespace

// Reduces the ways of naming a model to one cache key: "models/Axe", "models/Axe.glb" and
// "models/Axe.glb#Blade" all give "models/Axe". The part after # is cut first, so that the
// extension is then at the end. A name outside models/, such as "Cube", gives an empty string.
std::string ModelPathOf(const std::string& name) {
  if (!name.starts_with("models/")) return "";
  std::string path = name.substr(0, name.find('#'));
  if (path.ends_with(".glb")) path.resize(path.size() - 4);
  return path;
}

namespace {
// The cache's kind for the stand-in box.
struct MissingModelMesh {};
}  // namespace

// Makes a magenta cube at a quarter of the size, once per asset cache; later calls return the same
// mesh, so an edit would show wherever it is used.
std::shared_ptr<Mesh> Model::MissingMesh() {
  AssetCache& cache = Engine::Current().assets();
  if (auto cached = cache.Find<Mesh, MissingModelMesh>("")) return cached;
  // Works on a copy, so the built-in cube keeps its own size and colours.
  auto m = std::make_shared<Mesh>(*BuiltinMesh("Cube"));
  m->name = "MissingModel";
  for (auto& v : m->vertices) v *= 0.25f;
  m->colors.assign(m->vertices.size(), glm::vec4(1.0f, 0.0f, 1.0f, 1.0f));
  // Has to follow the edits, since it also updates the bounds to the smaller vertices.
  m->MarkModified();
  return cache.Put<Mesh, MissingModelMesh>("", std::move(m));
}

// Looks among the loaded models, then among the failures, and only then reads the file, so a
// broken model gives the same message again without another read. The cache owns the result; on
// null, error holds the reason.
const Model* Model::Load(const std::string& path, std::string& error) {
  AssetCache& cache = Engine::Current().assets();
  // The bare name "Axe" and "models/Axe#Blade" both end up as "models/Axe" and share one entry.
  std::string key = ModelPathOf(path.starts_with("models/") ? path : "models/" + path);
  if (auto cached = cache.Find<const Model>(key)) return cached.get();
  if (const std::string* failure = cache.FindFailure<Model>(key)) return error = *failure, nullptr;
  std::string file = (ContentDir() / (key + ".glb")).string();
  std::unique_ptr<Model> model;
  std::string bytes, unreadable;
  if (!ReadTextFile(file, bytes, unreadable)) {
    error = "model \"" + key + "\": " + unreadable;
  } else {
    // Decoded once in the process while the file stays the same; never freed, as the GPU
    // id counters its meshes and textures return their ids to may be gone at exit.
    static auto* decoded = new SharedFileProducts<Model>();
    std::string why;
    auto original = decoded->Get(file, std::move(bytes), why, [&key](const std::string& glb, std::string& e) {
      // Drops the seven characters of "models/", so the model is named "Axe", and its parts
      // "Axe#Blade".
      return std::shared_ptr<const Model>(FromGlb(std::vector<uint8_t>(glb.begin(), glb.end()), key.substr(7), e));
    });
    // The engine's own copy: its meshes and materials may be changed by what uses them.
    if (original) model = original->Copy();
    else error = "model \"" + key + "\" (" + file + ") is not a usable glTF binary: " + why;
  }
  if (!model) {
    cache.PutFailure<Model>(key, error);
    return nullptr;
  }
  return cache.Put(key, std::shared_ptr<const Model>(std::move(model))).get();
}

// Nodes refer to meshes by index and can be copied as they stand. Textures, materials and meshes
// hold or share pointers, so they are cloned in that order, each one pointed at the clones made
// before it.
std::unique_ptr<Model> Model::Copy() const {
  auto copy = std::unique_ptr<Model>(new Model());
  copy->name_ = name_;
  copy->nodes_ = nodes_;
  copy->roots_ = roots_;
  // Leads from an original texture to its clone, so that a cloned material can be moved off the
  // original's textures.
  std::map<const Texture*, Texture*> textures;
  for (const auto& texture : textures_) {
    copy->textures_.push_back(std::make_unique<Texture2D>(*texture));
    textures[texture.get()] = copy->textures_.back().get();
  }
  // Each material once, however many meshes share it.
  std::map<const Material*, std::shared_ptr<Material>> materials;
  auto materialCopy = [&](const std::shared_ptr<Material>& original) {
    // The first lookup leaves a null entry, and made refers to that entry, so filling it records
    // the clone for the next mesh that asks. The fallback material of ReadMeshes is not in
    // materials_ and is cloned when the first mesh naming it is copied.
    std::shared_ptr<Material>& made = materials[original.get()];
    if (!made) {
      made = std::make_shared<Material>(*original);
      for (const auto& [property, texture] : original->properties().textures)
        if (auto it = textures.find(texture.texture); it != textures.end()) made->SetTexture(property, it->second);
    }
    return made;
  };
  for (const auto& material : materials_) copy->materials_.push_back(materialCopy(material));
  // In the order a decode makes them, so the copies' mesh ids follow the same order.
  auto meshCopy = [&](const ModelMesh& original) {
    ModelMesh made{original.name, std::make_shared<Mesh>(*original.mesh), {}};
    for (const auto& material : original.materials) made.materials.push_back(materialCopy(material));
    return made;
  };
  for (const ModelMesh& mesh : meshes_) copy->meshes_.push_back(meshCopy(mesh));
  // Uses the same materialCopy, so the merged mesh and the single meshes share their clones: a
  // colour changed on one shows on both.
  copy->merged_ = meshCopy(merged_);
  return copy;
}

std::unique_ptr<Model> Model::FromGlb(const std::vector<uint8_t>& bytes, const std::string& name, std::string& error) {
  GlbDocument doc;
  tinygltf::TinyGLTF reader;
  // The document is passed along as user data because KeepImageBytes compares each image's address
  // with its buffers.
  reader.SetImageLoader(KeepImageBytes, &doc.gltf);
  reader.SetStoreOriginalJSONForExtrasAndExtensions(false);
  // Every external name reaches ReadWholeFile, which refuses it with the reason.
  reader.SetFsCallbacks({[](const std::string&, void*) { return true; },
                         [](const std::string& path, void*) { return path; }, RefuseExternalFile,
                         [](std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; },
                         nullptr});
  // The JSON chunk's length is at 12, its text from 20; a bad length is the reader's to refuse.
  uint32_t jsonLength = 0;
  if (bytes.size() >= 20) std::memcpy(&jsonLength, bytes.data() + 12, 4);
  // Has to come before the parser sees the text, since the parser's own recursion is what the
  // limit protects. Depth 64 passes and 65 is refused. The size test comes first, so that size -
  // 20 cannot wrap.
  if (bytes.size() >= 20 && jsonLength <= bytes.size() - 20 &&
      JsonDepth(bytes.data() + 20, jsonLength, kMaxGltfJsonDepth) > kMaxGltfJsonDepth) {
    error = "its JSON nests deeper than " + std::to_string(kMaxGltfJsonDepth) + " levels";
    return nullptr;
  }
  std::string err, warn;
  if (bytes.size() < 12 || !reader.LoadBinaryFromMemory(&doc.gltf, &err, &warn, bytes.data(), unsigned(bytes.size()))) {
    // The length test can fail before the reader has run, and err is then empty.
    error = err.empty() ? "not a glTF binary" : err;
    while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
    return nullptr;
  }
  auto model = std::unique_ptr<Model>(new Model());
  model->name_ = name;
  if (!model->Read(doc, error)) return nullptr;
  // Merge indexes nodes, meshes and materials without tests of its own, so it may run only after
  // Read has accepted them all.
  model->Merge();
  return model;
}

// Reading a file goes step by step, each one refusing what it cannot take with a message
// naming the part of the file: its images, materials, meshes, nodes, the node tree, and the
// size of the merged mesh.
bool Model::Read(const GlbDocument& doc, std::string& error) {
  return ReadTextures(doc, error) && ReadMaterials(doc, error) && ReadMeshes(doc, error) && ReadNodes(doc, error) &&
         ReadNodeTree(doc, error) && CheckMergedSize(error);
}

// An image that does not decode fails the whole model instead of being skipped, which keeps
// textures_ in step with the document's images; ReadMaterials uses image numbers as indices into
// it.
bool Model::ReadTextures(const GlbDocument& doc, std::string& error) {
  const tinygltf::Model& m = doc.gltf;
  for (size_t i = 0; i < m.images.size(); ++i) {
    const tinygltf::Image& image = m.images[i];
    std::string why;
    auto tex = Texture2D::Decode(image.image.data(), image.image.size(), why);
    if (!tex) return error = "image " + std::to_string(i) + ": " + why, false;
    textures_.push_back(std::move(tex));
  }
  return true;
}

// Appends exactly one material per entry in the document, so the material number in a primitive is
// also its index in materials_.
bool Model::ReadMaterials(const GlbDocument& doc, std::string& error) {
  const tinygltf::Model& m = doc.gltf;
  for (size_t i = 0; i < m.materials.size(); ++i) {
    const tinygltf::Material& gm = m.materials[i];
    auto mat = std::make_shared<Material>("Lit");
    // An unnamed material is called after the model and its index, as in "Axe#material0", so
    // messages can still point to it.
    mat->SetName(gm.name.empty() ? name_ + "#material" + std::to_string(i) : gm.name);
    const auto& f = gm.pbrMetallicRoughness.baseColorFactor;
    glm::vec4 color(1.0f);
    // A factor that does not have four numbers is passed over, and the colour stays white.
    if (f.size() == 4 && !ToFloats(f, glm::value_ptr(color)))
      return error = "material \"" + mat->name() + "\" has a colour past what a float holds", false;
    mat->SetColor("_Color", LinearToScreen(color));
    int t = gm.pbrMetallicRoughness.baseColorTexture.index;
    if (t >= 0) {
      // The reference takes two steps: the material names a texture, and that texture's source
      // names an image. textures_ is ordered by image, so both numbers are checked before it is
      // indexed.
      if (t >= int(m.textures.size()) || m.textures[size_t(t)].source < 0 ||
          m.textures[size_t(t)].source >= int(textures_.size()))
        return error = "material \"" + mat->name() + "\" names a texture that does not exist", false;
      mat->SetTexture("_MainTex", textures_[size_t(m.textures[size_t(t)].source)].get());
    }
    if (gm.alphaMode == "BLEND") mat->SetTransparent(true);
    // Extras are free-form, so the key and its type are tested before the number is read. A value
    // such as 1 sets "_Flat"; 0.5 or less leaves it unset.
    if (gm.extras.Has("flat") && gm.extras.Get("flat").IsNumber() && gm.extras.Get("flat").GetNumberAsDouble() > 0.5)
      mat->SetFloat("_Flat", 1.0f);
    materials_.push_back(std::move(mat));
  }
  return true;
}

// Each glTF mesh becomes one engine mesh whose primitives are sub-meshes over shared vertex
// arrays, with one entry in materials for each sub-mesh. On failure the mesh being built is
// dropped and the whole model is refused.
bool Model::ReadMeshes(const GlbDocument& doc, std::string& error) {
  const tinygltf::Model& m = doc.gltf;
  std::shared_ptr<Material> fallback;
  std::set<std::string> meshNames;
  for (size_t i = 0; i < m.meshes.size(); ++i) {
    const tinygltf::Mesh& gm = m.meshes[i];
    ModelMesh out;
    // A missing or repeated name is replaced by the index: a second "Blade" at index 3 becomes
    // "mesh3" and is reached as "Axe#mesh3".
    out.name = gm.name.empty() || meshNames.count(gm.name) ? "mesh" + std::to_string(i) : gm.name;
    meshNames.insert(out.name);
    out.mesh = std::make_shared<Mesh>();
    Mesh& mesh = *out.mesh;
    mesh.name = name_ + "#" + out.name;
    // A mesh without primitives would still count one sub-mesh, with no material for it.
    if (gm.primitives.empty()) return error = "mesh \"" + out.name + "\" has no primitives", false;
    bool anyNormals = false, allNormals = true;
    for (size_t p = 0; p < gm.primitives.size(); ++p) {
      const tinygltf::Primitive& prim = gm.primitives[p];
      std::string where = "mesh \"" + out.name + "\" primitive " + std::to_string(p) + ": ";
      // A mode of -1 stands for none given, and glTF's default is triangles.
      if (prim.mode != TINYGLTF_MODE_TRIANGLES && prim.mode != -1)
        return error = where + "only triangles are drawn (mode " + std::to_string(prim.mode) + ")", false;
      auto attr = [&](const char* key) {
        auto it = prim.attributes.find(key);
        return it == prim.attributes.end() ? -1 : it->second;
      };
      if (attr("POSITION") < 0) return error = where + "has no POSITION", false;
      std::vector<float> pos, nrm, uv, col;
      std::string why;
      if (!ReadFloats(m, attr("POSITION"), 3, pos, why)) return error = where + why, false;
      size_t count = pos.size() / 3;
      // All attributes must have one entry per position, because the loop below reads them with
      // the same k.
      auto sameCount = [&](const std::vector<float>& v, size_t width, const char* key) {
        if (v.size() / width == count) return true;
        error = where + key + " has another count than POSITION";
        return false;
      };
      // A failed ReadFloats puts its reason in why, while a failed sameCount writes error itself.
      // The test for an empty error tells the two apart, which relies on error being empty on
      // entry.
      if (attr("NORMAL") >= 0 && (!ReadFloats(m, attr("NORMAL"), 3, nrm, why) || !sameCount(nrm, 3, "NORMAL")))
        return error.empty() ? (error = where + why, false) : false;
      if (attr("TEXCOORD_0") >= 0 && (!ReadFloats(m, attr("TEXCOORD_0"), 2, uv, why) || !sameCount(uv, 2, "TEXCOORD_0")))
        return error.empty() ? (error = where + why, false) : false;
      if (attr("COLOR_0") >= 0 && (!ReadFloats(m, attr("COLOR_0"), 4, col, why) || !sameCount(col, 4, "COLOR_0")))
        return error.empty() ? (error = where + why, false) : false;
      std::vector<uint32_t> idx;
      if (prim.indices >= 0) {
        if (!ReadIndices(m, prim.indices, idx, why)) return error = where + why, false;
      } else {
        // Without indices the vertices are taken in order, three to a triangle, so both kinds of
        // primitive go through the same code below.
        idx.resize(count);
        for (size_t k = 0; k < count; ++k) idx[k] = uint32_t(k);
      }
      // The loop that builds the triangles reads idx[k + 2], so the count has to divide by 3.
      if (idx.size() % 3) return error = where + "the index count is not a multiple of 3", false;
      // Compared with this primitive's own count, before base is added; a larger index would land
      // among another primitive's vertices or past the array.
      for (uint32_t k : idx)
        if (k >= count) return error = where + "an index points past the last vertex", false;
      // One primitive without normals is enough to clear allNormals, and the whole mesh then gets
      // computed normals, including the primitives that brought their own.
      anyNormals |= !nrm.empty();
      allNormals &= !nrm.empty();
      // Indices count from the primitive's own first vertex. If earlier primitives added 24
      // vertices, index 2 becomes 26.
      uint32_t base = uint32_t(mesh.vertices.size());
      for (size_t k = 0; k < count; ++k) {
        mesh.vertices.push_back(FromGltf(glm::make_vec3(&pos[k * 3])));
        mesh.normals.push_back(nrm.empty() ? glm::vec3(0.0f) : FromGltf(glm::make_vec3(&nrm[k * 3])));
        // v is turned over, so 0.25 becomes 0.75. Missing coordinates and colours are filled in so
        // that these arrays stay as long as vertices, since Merge reads them with the vertex's
        // index.
        mesh.uv.push_back(uv.empty() ? glm::vec2(0.0f) : glm::vec2(uv[k * 2], 1.0f - uv[k * 2 + 1]));
        mesh.colors.push_back(col.empty() ? glm::vec4(1.0f) : LinearToScreen(glm::make_vec4(&col[k * 4])));
      }
      SubMesh sub{uint32_t(mesh.indices.size()), uint32_t(idx.size())};
      // Corners 0, 1, 2 are stored as 0, 2, 1, which makes up for the mirrored x.
      for (size_t k = 0; k < idx.size(); k += 3) {
        mesh.indices.push_back(base + idx[k]);
        mesh.indices.push_back(base + idx[k + 2]);
        mesh.indices.push_back(base + idx[k + 1]);
      }
      mesh.subMeshes.push_back(sub);
      if (prim.material >= int(materials_.size()))
        return error = where + "names a material that does not exist", false;
      if (prim.material >= 0) {
        out.materials.push_back(materials_[size_t(prim.material)]);
      } else {
        // One fallback serves the whole file. Merge groups triangles by material pointer, so
        // primitives without a material end up in one sub-mesh instead of one each.
        if (!fallback) fallback = std::make_shared<Material>("Lit");
        out.materials.push_back(fallback);
      }
    }
    // Smooth normals where the file has none; flat ones come as split vertices.
    if (!allNormals || !anyNormals) mesh.RecalculateNormals();
    // Comes last, when the arrays are complete, so the bounds cover all the primitives.
    mesh.MarkModified();
    meshes_.push_back(std::move(out));
  }
  return true;
}

// Keeps nodes_ in the document's order, so child numbers and the scene's root numbers work as
// indices without translation.
bool Model::ReadNodes(const GlbDocument& doc, std::string& error) {
  const tinygltf::Model& m = doc.gltf;
  for (size_t i = 0; i < m.nodes.size(); ++i) {
    const tinygltf::Node& gn = m.nodes[i];
    ModelNode node;
    node.name = gn.name.empty() ? "node" + std::to_string(i) : gn.name;
    if (gn.mesh >= int(meshes_.size())) return error = "node \"" + node.name + "\" names a mesh that does not exist", false;
    // A node without a mesh has -1 here, which passes the test above and is what Merge and
    // PrefabTree check for.
    node.mesh = gn.mesh;
    if (gn.matrix.size() == 16) {
      return error = "node \"" + node.name + "\" uses a matrix; export translation, rotation and scale", false;
    }
    glm::vec3 translation(0.0f), scale(1.0f);
    glm::vec4 rotation(0.0f, 0.0f, 0.0f, 1.0f);  // x, y, z, w as glTF writes it
    if ((gn.translation.size() == 3 && !ToFloats(gn.translation, glm::value_ptr(translation))) ||
        (gn.rotation.size() == 4 && !ToFloats(gn.rotation, glm::value_ptr(rotation))) ||
        (gn.scale.size() == 3 && !ToFloats(gn.scale, glm::value_ptr(scale))))
      return error = "node \"" + node.name + "\" has a transform past what a float holds", false;
    node.position = FromGltf(translation);
    // glTF puts w last and glm's constructor takes it first. A quaternion off unit length would
    // bring scaling into the matrix that Merge makes from it, hence the normalising.
    node.rotation = glm::normalize(FromGltf(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z)));
    // Scale factors along the axes are the same after x is mirrored, so they are kept unchanged.
    node.scale = scale;
    for (int c : gn.children) {
      // Compared with the document's node count and not with nodes_, because a child may come
      // later in the list than its parent.
      if (c < 0 || c >= int(m.nodes.size())) return error = "node \"" + node.name + "\" has a child that does not exist", false;
      node.children.push_back(c);
    }
    nodes_.push_back(std::move(node));
  }
  return true;
}

// Every node has at most one parent, the tree has no cycles, and the scene's roots are roots.
bool Model::ReadNodeTree(const GlbDocument& doc, std::string& error) {
  const tinygltf::Model& m = doc.gltf;
  std::vector<int> parents(nodes_.size(), -1);
  for (size_t i = 0; i < nodes_.size(); ++i)
    for (int c : nodes_[i].children) {
      // The second test catches a node that lists itself, whose parent entry is still -1 at this
      // point.
      if (parents[size_t(c)] >= 0 || c == int(i)) return error = "node \"" + nodes_[size_t(c)].name + "\" has two parents", false;
      parents[size_t(c)] = int(i);
    }
  for (size_t i = 0; i < nodes_.size(); ++i) {
    int depth = 0;
    // Climbs from each node towards its root. A loop would never reach -1, so the count catches it
    // as well as deep nesting: 64 ancestors pass, a 65th is refused.
    for (int p = parents[i]; p >= 0; p = parents[size_t(p)])
      if (++depth > kMaxNodeDepth) return error = "the node tree loops or nests too deep", false;
  }
  // Without a default scene the first one is used; a document with no scenes takes every node
  // without a parent as a root.
  const int scene = m.defaultScene >= 0 ? m.defaultScene : 0;
  if (scene < int(m.scenes.size())) {
    for (int n : m.scenes[size_t(scene)].nodes) {
      // A root that also had a parent would be walked twice, once by itself and once under that
      // parent.
      if (n < 0 || n >= int(nodes_.size()) || parents[size_t(n)] >= 0)
        return error = "the scene names a node that does not exist or is not a root", false;
      roots_.push_back(n);
    }
  } else {
    for (size_t i = 0; i < nodes_.size(); ++i)
      if (parents[i] < 0) roots_.push_back(int(i));
  }
  return true;
}

// The merged mesh holds every node's mesh again: nodes sharing a big mesh multiply it.
bool Model::CheckMergedSize(std::string& error) const {
  size_t merged = 0;
  // This copy of the roots serves as the stack of nodes still to visit; their order does not
  // matter for a sum.
  std::vector<int> open = roots_;
  while (!open.empty()) {
    const ModelNode& node = nodes_[size_t(open.back())];
    open.pop_back();
    if (node.mesh >= 0) merged += meshes_[size_t(node.mesh)].mesh->vertices.size();
    // Tested after each node, so the walk ends soon after the limit is passed. Two nodes showing
    // one mesh of 3,000,000 vertices make 6,000,000, more than the 4,194,304 allowed.
    if (merged > kMaxMergedVertices)
      return error = "its nodes add up to more than " + std::to_string(kMaxMergedVertices) + " vertices", false;
    open.insert(open.end(), node.children.begin(), node.children.end());
  }
  return true;
}

// Returns the first match as a pointer into meshes_, so it must not outlive the model. The merged
// mesh is not searched.
const ModelMesh* Model::FindMesh(const std::string& meshName) const {
  for (const ModelMesh& m : meshes_)
    if (m.name == meshName) return &m;
  return nullptr;
}

// Bakes the node tree into one mesh with one sub-mesh per material. walk goes down from the roots,
// appends each node's vertices in model space and collects its indices in the group of their
// material; afterwards the groups are laid end to end. order and groups grow together, so sub-mesh
// g is drawn with merged_.materials[g].
void Model::Merge() {
  // Gather every node's triangles by material, in model space.
  std::vector<std::shared_ptr<Material>> order;
  std::vector<std::vector<uint32_t>> groups;
  auto mesh = std::make_shared<Mesh>();
  mesh->name = name_;
  std::function<void(int, const glm::mat4&)> walk = [&](int n, const glm::mat4& parent) {
    const ModelNode& node = nodes_[size_t(n)];
    // Read from right to left: a point is scaled, then rotated, then moved, and the parent's
    // matrix comes after all three.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), node.position) * glm::mat4_cast(node.rotation) *
                      glm::scale(glm::mat4(1.0f), node.scale);
    glm::mat4 world = parent * local;
    if (node.mesh >= 0) {
      const ModelMesh& mm = meshes_[size_t(node.mesh)];
      const Mesh& src = *mm.mesh;
      // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
      // With a scale of (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0) before its length is
      // restored.
      glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world)));
      // A negative determinant means the scales mirror the mesh, which turns its winding over; the
      // last two corners are swapped below to turn it back.
      bool mirrored = glm::determinant(glm::mat3(world)) < 0.0f;
      uint32_t base = uint32_t(mesh->vertices.size());
      for (size_t v = 0; v < src.vertices.size(); ++v) {
        mesh->vertices.push_back(glm::vec3(world * glm::vec4(src.vertices[v], 1.0f)));
        glm::vec3 nn = normalMatrix * src.normals[v];
        float len = glm::length(nn);
        // A normal too short to be divided by its length is replaced by straight up.
        mesh->normals.push_back(len > 1e-12f ? nn / len : glm::vec3(0, 1, 0));
        mesh->uv.push_back(src.uv[v]);
        mesh->colors.push_back(src.colors[v]);
      }
      for (int s = 0; s < src.subMeshCount(); ++s) {
        const std::shared_ptr<Material>& mat = mm.materials[size_t(s)];
        // For a material not seen before, find returns the end and g equals order.size(), which is
        // the index the push on the next line gives it.
        size_t g = size_t(std::find(order.begin(), order.end(), mat) - order.begin());
        if (g == order.size()) order.push_back(mat), groups.emplace_back();
        SubMesh sub = src.GetSubMesh(s);
        for (uint32_t k = 0; k + 2 < sub.indexCount; k += 3) {
          const uint32_t* tri = &src.indices[sub.indexStart + k];
          groups[g].push_back(base + tri[0]);
          groups[g].push_back(base + (mirrored ? tri[2] : tri[1]));
          groups[g].push_back(base + (mirrored ? tri[1] : tri[2]));
        }
      }
    }
    for (int c : node.children) walk(c, world);
  };
  for (int r : roots_) walk(r, glm::mat4(1.0f));
  for (size_t g = 0; g < groups.size(); ++g) {
    // The start is the array's length before this group is added: groups of 36 and 12 indices give
    // {0, 36} and {36, 12}.
    mesh->subMeshes.push_back({uint32_t(mesh->indices.size()), uint32_t(groups[g].size())});
    mesh->indices.insert(mesh->indices.end(), groups[g].begin(), groups[g].end());
  }
  mesh->MarkModified();
  merged_.name = name_;
  merged_.mesh = std::move(mesh);
  merged_.materials = std::move(order);
}

// Writes the same tree as prefab JSON, for use as separate objects instead of the merged mesh. A
// node with a mesh gets a MeshFilter naming it, as in "models/Axe#Blade", and a MeshRenderer that
// names no material, so the model's own are taken.
Json Model::PrefabTree(const std::string& path) const {
  std::string key = ModelPathOf(path);
  std::function<Json(int)> node = [&](int n) {
    const ModelNode& mn = nodes_[size_t(n)];
    glm::vec3 euler = QuatToEuler(mn.rotation);
    Json j = {{"name", mn.name},
              {"transform",
               {{"position", {mn.position.x, mn.position.y, mn.position.z}},
                {"rotation", {euler.x, euler.y, euler.z}},
                {"scale", {mn.scale.x, mn.scale.y, mn.scale.z}}}}};
    if (mn.mesh >= 0) {
      j["components"] = Json::array({{{"type", "MeshFilter"}, {"mesh", key + "#" + meshes_[size_t(mn.mesh)].name}},
                                     {{"type", "MeshRenderer"}}});
    }
    Json children = Json::array();
    for (int c : mn.children) children.push_back(node(c));
    if (!children.empty()) j["children"] = std::move(children);
    return j;
  };
  Json children = Json::array();
  for (int r : roots_) children.push_back(node(r));
  // The scene may have several roots, so they hang under one extra object that bears the model's
  // name and has no transform of its own.
  return Json{{"name", name_}, {"children", std::move(children)}};
}

void Model::RegisterPrefabSource() {
  // A broken model becomes one object whose mesh filter names it, so the load goes on and
  // the filter reports it with its place.
  Prefab::RegisterSource(".glb", [](const std::string& path) {
    // The text is not reported here. Load caches the failure, so a later Load of the same key
    // returns the same message.
    std::string error;
    if (const Model* model = Model::Load(path, error)) return model->PrefabTree(path);
    // Named as Load names it: a path outside models/ is still a name for the stand-in.
    std::string key = ModelPathOf(path.starts_with("models/") ? path : "models/" + path);
    // Leaves out "models/" for the object's name but keeps the full key for the mesh, so
    // "models/Axe" gives an object "Axe" whose filter still names "models/Axe".
    return Json{{"name", key.substr(7)},
                {"components", Json::array({{{"type", "MeshFilter"}, {"mesh", key}}, {{"type", "MeshRenderer"}}})}};
  });
}

}  // namespace engine
