// glTF models: what a small binary turns into, the broken files it refuses, and how scenes
// reach the models in content/models.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneFile.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/PngFile.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using engine::Json;

// A glTF binary of two nodes (Root, and Arm under it) and one mesh "Body" of two
// triangles, each its own primitive: a red faceted material, and a blue one with
// grey vertex colours. `edit` may break the document before it is packed.
std::vector<uint8_t> FixtureGlb(const std::function<void(Json&, std::vector<uint8_t>&)>& edit = {}) {
  // The binary chunk. Without an edit it holds 72 bytes of positions, 12 of indices at offset 72
  // and 48 of colours at offset 84.
  std::vector<uint8_t> bin;
  // Appends n bytes and returns where they start. The padding comes afterwards, so the next block
  // starts on a multiple of four, as float accessors need.
  auto put = [&](const void* p, size_t n) {
    size_t at = bin.size();
    bin.resize(at + n);
    std::memcpy(bin.data() + at, p, n);
    while (bin.size() % 4) bin.push_back(0);
    return at;
  };
  // Two triangles of three corners, the first at z = 0 and the second at z = 1. Each takes 36
  // bytes, hence the second position accessor's byteOffset of 36.
  const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1, 0, 1, 1};
  const uint16_t indices[] = {0, 1, 2, 0, 1, 2};
  const float colors[] = {0.5f, 0.5f, 0.5f, 1, 0.5f, 0.5f, 0.5f, 1, 0.5f, 0.5f, 0.5f, 1};
  // The order fixes the layout: a broken-file case below overwrites the first index at byte 72 by
  // its position.
  size_t pos = put(positions, sizeof positions), idx = put(indices, sizeof indices), col = put(colors, sizeof colors);
  // Accessors 0 and 1 are the positions of the two primitives, 2 and 3 their indices and 4 the
  // second one's colours. Other tests change these entries by number, so the order of accessors,
  // buffer views, nodes and materials matters to them.
  Json doc = {
      {"asset", {{"version", "2.0"}}},
      {"scene", 0},
      {"scenes", {{{"nodes", {0}}}}},
      {"nodes",
       {{{"name", "Root"}, {"translation", {1, 0, 0}}, {"children", {1}}},
        {{"name", "Arm"}, {"mesh", 0}, {"translation", {0, 2, 0}}, {"scale", {2, 2, 2}}}}},
      {"meshes",
       {{{"name", "Body"},
         {"primitives",
          {{{"attributes", {{"POSITION", 0}}}, {"indices", 2}, {"material", 0}},
           {{"attributes", {{"POSITION", 1}, {"COLOR_0", 4}}}, {"indices", 3}, {"material", 1}}}}}}},
      {"materials",
       {{{"name", "Red"}, {"pbrMetallicRoughness", {{"baseColorFactor", {1, 0, 0, 1}}}}, {"extras", {{"flat", 1}}}},
        {{"name", "Blue"}, {"pbrMetallicRoughness", {{"baseColorFactor", {0, 0, 1, 1}}}}}}},
      {"accessors",
       {{{"bufferView", 0}, {"componentType", 5126}, {"count", 3}, {"type", "VEC3"}},
        {{"bufferView", 0}, {"byteOffset", 36}, {"componentType", 5126}, {"count", 3}, {"type", "VEC3"}},
        {{"bufferView", 1}, {"componentType", 5123}, {"count", 3}, {"type", "SCALAR"}},
        {{"bufferView", 1}, {"byteOffset", 6}, {"componentType", 5123}, {"count", 3}, {"type", "SCALAR"}},
        {{"bufferView", 2}, {"componentType", 5126}, {"count", 3}, {"type", "VEC4"}}}},
      {"bufferViews",
       {{{"buffer", 0}, {"byteOffset", pos}, {"byteLength", sizeof positions}},
        {{"buffer", 0}, {"byteOffset", idx}, {"byteLength", sizeof indices}},
        {{"buffer", 0}, {"byteOffset", col}, {"byteLength", sizeof colors}}}},
      {"buffers", {{{"byteLength", 0}}}}};
  // Runs before any length is written, so bytes that an edit adds to the chunk are counted in the
  // buffer and in the file header.
  if (edit) edit(doc, bin);
  // An edit may have turned the document into an array, where a lookup by key would throw, or
  // pointed the buffer at a uri, whose own byteLength must stay. In both cases nothing is filled
  // in.
  if (doc.is_object() && doc["buffers"].is_array() && !doc["buffers"].empty() && !doc["buffers"][0].contains("uri"))
    doc["buffers"][0]["byteLength"] = bin.size();
  // The chunk must be a multiple of four bytes long; JSON is padded with spaces because they do
  // not change what it parses to.
  std::string json = doc.dump();
  while (json.size() % 4) json.push_back(' ');
  std::vector<uint8_t> out;
  // glTF binaries store their words with the lowest byte first, whatever the machine's own order.
  auto word = [&](uint32_t w) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(w >> (8 * i)));
  };
  word(0x46546C67);  // "glTF"
  word(2);
  // The whole file's length: 12 bytes of file header, and 8 bytes of length and type before each
  // of the two chunks.
  word(uint32_t(12 + 8 + json.size() + 8 + bin.size()));
  word(uint32_t(json.size()));
  word(0x4E4F534A);  // "JSON"
  out.insert(out.end(), json.begin(), json.end());
  word(uint32_t(bin.size()));
  word(0x004E4942);  // "BIN"
  out.insert(out.end(), bin.begin(), bin.end());
  return out;
}

TEST(ModelTest, ReadsTheNodeTreePrimitivesAndMaterials) {
  std::string error;
  auto model = engine::Model::FromGlb(FixtureGlb(), "Fixture", error);
  ASSERT_TRUE(model) << error;
  ASSERT_EQ(model->nodes().size(), 2u);
  ASSERT_EQ(model->roots(), std::vector<int>{0});
  const engine::ModelNode& root = model->nodes()[0];
  EXPECT_EQ(root.name, "Root");
  EXPECT_EQ(root.children, std::vector<int>{1});
  EXPECT_EQ(root.position, glm::vec3(-1, 0, 0)) << "glTF's right-handed x flips into the engine's left-handed one";
  EXPECT_EQ(model->nodes()[1].scale, glm::vec3(2));

  ASSERT_EQ(model->meshes().size(), 1u);
  const engine::ModelMesh& body = model->meshes()[0];
  EXPECT_EQ(body.name, "Body");
  EXPECT_EQ(body.mesh->subMeshCount(), 2) << "one sub-mesh per primitive";
  ASSERT_EQ(body.materials.size(), 2u);
  EXPECT_EQ(body.materials[0]->color(), glm::vec4(1, 0, 0, 1));
  // The material's "flat" extra arrives as the _Flat value; the blue material has no such extra
  // and reads 0.
  EXPECT_EQ(body.materials[0]->GetFloat("_Flat"), 1.0f);
  EXPECT_EQ(body.materials[1]->color(), glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(body.materials[1]->GetFloat("_Flat"), 0.0f);
  // Linear 0.5 in the file is about 0.735 on screen; the first primitive had no colours.
  EXPECT_NEAR(body.mesh->colors[3].r, 0.735f, 0.01f);
  // Vertices 0 to 2 belong to the primitive without colours. They are filled with white, which
  // leaves the material's colour unchanged and keeps one colour per vertex across the joined mesh.
  EXPECT_EQ(body.mesh->colors[0], glm::vec4(1));
  EXPECT_EQ(body.mesh->normals.size(), body.mesh->vertices.size()) << "missing normals are made";

  // The merged mesh places the arm's triangles where the tree puts them: root (-1,0,0) +
  // arm (0,2,0), scaled by 2; its vertex (1,0,0) lands at (-1 - 2, 2, 0).
  const engine::ModelMesh& merged = model->merged();
  EXPECT_EQ(merged.mesh->subMeshCount(), 2) << "one sub-mesh per material";
  ASSERT_EQ(merged.mesh->vertices.size(), 6u);
  EXPECT_EQ(merged.mesh->vertices[1], glm::vec3(-3, 2, 0));
  // The mirror keeps triangles facing the way they did: in glTF the first one faces +z, and
  // its corners' cross product (outwards for the engine's winding) still points +z.
  const auto& v = merged.mesh->vertices;
  const auto& i = merged.mesh->indices;
  // The corners are (-1, 2, 0), (-3, 2, 0) and (-1, 4, 0). Taken in the file's order their cross
  // product has z = -4, because the mirrored x reverses the winding; with two corners swapped it
  // is +4.
  glm::vec3 n = glm::cross(v[i[1]] - v[i[0]], v[i[2]] - v[i[0]]);
  EXPECT_GT(n.z, 0.0f);
}

// The fixture with a 1x1 picture of the given red level as the blue material's texture, and
// the red material's red at `red`.
std::vector<uint8_t> TexturedGlb(uint8_t pixelRed, double red) {
  // The picture goes through a file because WritePng writes to a path; its bytes are then read
  // back and embedded.
  const std::string png = testing::TempDir() + "/ModelTest_Pixel.png";
  std::string error;
  EXPECT_TRUE(engine::WritePng(png, 1, 1, {pixelRed, 0, 0, 255}, error)) << error;
  std::ifstream in(png, std::ios::binary);
  std::vector<uint8_t> image((std::istreambuf_iterator<char>(in)), {});
  // Capturing the locals by reference works because FixtureGlb calls the edit before it returns.
  return FixtureGlb([&](Json& doc, std::vector<uint8_t>& bin) {
    size_t at = bin.size();
    bin.insert(bin.end(), image.begin(), image.end());
    while (bin.size() % 4) bin.push_back(0);
    // The fixture has buffer views 0 to 2, so this one becomes number 3, which the image names
    // below.
    doc["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", at}, {"byteLength", image.size()}});
    doc["images"] = {{{"bufferView", 3}, {"mimeType", "image/png"}}};
    doc["textures"] = {{{"source", 0}}};
    doc["materials"][1]["pbrMetallicRoughness"]["baseColorTexture"] = {{"index", 0}};
    doc["materials"][0]["pbrMetallicRoughness"]["baseColorFactor"] = {red, 0, 0, 1};
  });
}

// A model file is decoded once in the process, but each engine gets its own meshes,
// materials and textures, equal to a fresh decode; a file changed on disk is decoded again,
// and a broken one fails with the reason in each engine that asks.
TEST(ModelTest, EachEngineGetsItsOwnCopyAndAChangedFileIsDecodedAgain) {
  const auto content = std::filesystem::path(testing::TempDir()) / "model-copies-content";
  // Clears what an interrupted earlier run may have left behind.
  std::filesystem::remove_all(content);
  std::filesystem::create_directories(content / "models");
  const std::string file = (content / "models" / "Fixture.glb").string();
  auto write = [&](const std::vector<uint8_t>& bytes) {
    // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
    // before an engine loads the file.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  };
  // Every engine reads the same content folder but has its own clock and settings, as separate
  // engines in one process would.
  auto makeEngine = [&] {
    engine::EngineSettings settings = testing_support::HeadlessSettings();
    settings.contentDir = content;
    return std::make_unique<engine::Engine>(settings, std::make_unique<engine::ManualClock>());
  };
  struct Case {
    std::vector<uint8_t> bytes;  // written before the engine loads
    float red;                   // the red material's red; < 0: the load fails
    uint8_t pixelRed;
  };
  const std::vector<uint8_t> whole = TexturedGlb(10, 1.0);
  // Forty bytes hold the 12-byte file header, the first chunk's 8-byte header and 20 bytes of
  // JSON, so the lengths they state run past the data.
  const std::vector<uint8_t> broken(whole.begin(), whole.begin() + 40);
  const Case cases[] = {
      {whole, 1.0f, 10},
      {whole, 1.0f, 10},  // unchanged: a copy of the first decode
      {TexturedGlb(200, 0.0), 0.0f, 200},
      {broken, -1, 0},
      {whole, 1.0f, 10},
  };
  // All kept alive (and closed newest first): a copy must not be another live engine's model.
  std::vector<std::unique_ptr<engine::Engine>> engines;
  // The model of the previous case, owned by an engine that is still open. It is null at the start
  // and after a failed load, so the last case has nothing to compare with.
  const engine::Model* before = nullptr;
  for (size_t n = 0; n < std::size(cases); ++n) {
    const Case& c = cases[n];
    SCOPED_TRACE("case " + std::to_string(n));
    write(c.bytes);
    engines.push_back(makeEngine());
    std::string error;
    const engine::Model* model = engine::Model::Load("models/Fixture", error);
    std::string freshError;
    // The reference result, decoded straight from the bytes without going through an engine's
    // loading by name.
    auto fresh = engine::Model::FromGlb(c.bytes, "Fixture", freshError);
    ASSERT_EQ(model != nullptr, c.red >= 0) << error;
    if (!model) {
      // Load wraps the decoder's own reason in a longer message, so the reason from the fresh
      // decode must appear inside it word for word.
      EXPECT_NE(error.find("is not a usable glTF binary: " + freshError), std::string::npos) << error;
      before = nullptr;
      continue;
    }
    const engine::ModelMesh& body = model->meshes()[0];
    EXPECT_EQ(body.materials[0]->color(), glm::vec4(c.red, 0, 0, 1));
    auto* texture = dynamic_cast<engine::Texture2D*>(body.materials[1]->GetTexture());
    ASSERT_NE(texture, nullptr);
    // Red sits in the top byte of the packed pixel, so shifting by 24 leaves it alone. A stale
    // decode would show here as 10 instead of 200 in the third case.
    EXPECT_EQ(texture->GetPixel(0, 0) >> 24, c.pixelRed);
    // Equal to a fresh decode of what is on disk now.
    ASSERT_TRUE(fresh) << freshError;
    // Both forms are compared: the mesh as the file has it, and the merged one with the node
    // transforms applied.
    const engine::ModelMesh* pairs[][2] = {{&body, &fresh->meshes()[0]}, {&model->merged(), &fresh->merged()}};
    for (auto& [mine, theirs] : pairs) {
      EXPECT_EQ(mine->name, theirs->name);
      EXPECT_EQ(mine->mesh->vertices, theirs->mesh->vertices);
      EXPECT_EQ(mine->mesh->normals, theirs->mesh->normals);
      EXPECT_EQ(mine->mesh->colors, theirs->mesh->colors);
      EXPECT_EQ(mine->mesh->indices, theirs->mesh->indices);
      ASSERT_EQ(mine->materials.size(), theirs->materials.size());
      for (size_t m = 0; m < mine->materials.size(); ++m) EXPECT_EQ(mine->materials[m]->color(), theirs->materials[m]->color());
    }
    EXPECT_EQ(model->merged().materials[1], body.materials[1]) << "the merged mesh draws with the model's own materials";
    if (before) {
      // Nothing the engine may change is the other engine's.
      const engine::ModelMesh& old = before->meshes()[0];
      EXPECT_NE(body.mesh, old.mesh);
      EXPECT_NE(body.mesh->id(), old.mesh->id());
      EXPECT_NE(model->merged().mesh, before->merged().mesh);
      EXPECT_NE(body.materials[0], old.materials[0]);
      EXPECT_NE(texture, old.materials[1]->GetTexture());
      EXPECT_NE(texture->id(), old.materials[1]->GetTexture()->id());
      // Turning the older engine's material green must leave this one at its own red. Different
      // pointers alone would not show that the values behind them are separate.
      old.materials[0]->SetColor(glm::vec4(0, 1, 0, 1));
      EXPECT_EQ(body.materials[0]->color(), glm::vec4(c.red, 0, 0, 1));
    }
    before = model;
  }
  while (!engines.empty()) engines.pop_back();
  std::filesystem::remove_all(content);
}

TEST(ModelTest, ThePrefabTreeNamesEveryNodesMesh) {
  std::string error;
  auto model = engine::Model::FromGlb(FixtureGlb(), "Fixture", error);
  ASSERT_TRUE(model) << error;
  Json tree = model->PrefabTree("models/Fixture.glb");
  EXPECT_EQ(tree["name"], "Fixture");
  ASSERT_EQ(tree["children"].size(), 1u);
  // The tree's top object is named after the model; the file's own Root is its child, and Arm
  // comes below that.
  const Json& arm = tree["children"][0]["children"][0];
  EXPECT_EQ(arm["name"], "Arm");
  // A mesh reference is the model's path without its extension, then "#" and the mesh's name.
  EXPECT_EQ(arm["components"][0]["mesh"], "models/Fixture#Body");
}

// The first material textured with `png` (an embedded image).
std::function<void(Json&, std::vector<uint8_t>&)> AddTexture(std::vector<uint8_t> png) {
  // The picture is captured by value because the returned function runs after this one has ended
  // and its argument is gone.
  return [png](Json& d, std::vector<uint8_t>& bin) {
    size_t at = bin.size();
    bin.insert(bin.end(), png.begin(), png.end());
    while (bin.size() % 4) bin.push_back(0);
    d["bufferViews"].push_back(Json::object({{"buffer", 0}, {"byteOffset", at}, {"byteLength", png.size()}}));
    // The view's number is taken from the list's size after the push, so it is right however many
    // views came before.
    d["images"] = Json::array({Json::object({{"bufferView", d["bufferViews"].size() - 1}, {"mimeType", "image/png"}})});
    d["textures"] = Json::array({Json::object({{"source", 0}})});
    d["materials"][0]["pbrMetallicRoughness"]["baseColorTexture"] = Json::object({{"index", 0}});
  };
}

// A PNG's signature and header chunk alone: what a decoder reads the size from.
std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height) {
  // The four bytes 0, 0, 0, 13 are the header chunk's data length: width and height of 4 bytes
  // each, then five single bytes.
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  // PNG stores numbers with the highest byte first, so 5000 (0x1388) is written as 0, 0, 0x13,
  // 0x88.
  for (uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(uint8_t(v >> shift));
  for (uint8_t b : {8, 6, 0, 0, 0, 0, 0, 0, 0}) png.push_back(b);  // RGBA8, then a CRC
  return png;
}

// `nodes` more nodes under the root, each drawing one mesh of 4098 vertices (no indices).
std::function<void(Json&, std::vector<uint8_t>&)> ShareABigMesh(int nodes) {
  return [nodes](Json& d, std::vector<uint8_t>& bin) {
    // Without indices every three vertices make a triangle, and 4098 is 3 * 1366. The file stores
    // 4098 * 12 = 49,176 bytes once, yet 1024 nodes drawing them make 4,196,352 vertices when
    // merged.
    const size_t vertices = 4098, at = bin.size();
    bin.resize(at + vertices * 12, 0);
    d["bufferViews"].push_back(Json::object({{"buffer", 0}, {"byteOffset", at}, {"byteLength", vertices * 12}}));
    d["accessors"].push_back(Json::object({{"bufferView", d["bufferViews"].size() - 1}, {"componentType", 5126},
                                           {"count", vertices}, {"type", "VEC3"}}));
    Json attributes = Json::object({{"POSITION", d["accessors"].size() - 1}});
    d["meshes"].push_back(Json::object({{"name", "Big"}, {"primitives", Json::array({Json::object({{"attributes", attributes}})})}}));
    // Works on a copy and stores it back after the loop: adding nodes can move the node list in
    // memory, which would leave a reference into node 0 dangling.
    Json children = d["nodes"][0]["children"];
    for (int i = 0; i < nodes; ++i) {
      // Read before the push, so the number is that of the node about to be added.
      children.push_back(d["nodes"].size());
      d["nodes"].push_back(Json::object({{"name", "Copy" + std::to_string(i)}, {"mesh", 1}}));
    }
    d["nodes"][0]["children"] = children;
  };
}

// One way to damage the fixture. An empty reason matches any message, so such a case asks just for
// a refusal with some error.
struct BadFile {
  const char* what;
  std::function<void(Json&, std::vector<uint8_t>&)> edit;
  const char* reason;  // part of the error
};

TEST(ModelTest, RefusesBrokenFilesWithTheReason) {
  // Each edit changes one thing in an otherwise whole fixture, so the refusal can be traced to it.
  // In the index case, byte 36 + 36 is the low byte of the first index, and 9 is past the three
  // vertices of its primitive. In the accessor case, 300 positions from offset 36 need 3600 bytes
  // where the view has 72.
  const BadFile cases[] = {
      {"an accessor past its buffer", [](Json& d, auto&) { d["accessors"][1]["count"] = 300; }, "past the end"},
      {"an index past the vertices", [](Json& d, auto& bin) { bin[36 + 36] = 9; (void)d; }, "past the last vertex"},
      {"a node naming a missing mesh", [](Json& d, auto&) { d["nodes"][1]["mesh"] = 7; }, "mesh"},
      {"a child that does not exist", [](Json& d, auto&) { d["nodes"][0]["children"] = Json::array({5}); }, "child"},
      {"a node tree with a loop", [](Json& d, auto&) { d["nodes"][1]["children"] = Json::array({0}); }, "node"},
      {"a primitive naming a missing material", [](Json& d, auto&) { d["meshes"][0]["primitives"][0]["material"] = 4; },
       "material"},
      {"lines instead of triangles", [](Json& d, auto&) { d["meshes"][0]["primitives"][0]["mode"] = 1; }, "triangles"},
      {"a mesh without primitives", [](Json& d, auto&) { d["meshes"][0]["primitives"] = Json::array(); }, "no primitives"},
      {"no positions", [](Json& d, auto&) { d["meshes"][0]["primitives"][0]["attributes"].erase("POSITION"); },
       "POSITION"},
      {"colours of another count", [](Json& d, auto&) { d["accessors"][4]["count"] = 2; }, "count"},
      {"not a glTF document", [](Json& d, auto&) { d = Json::array({1, 2}); }, ""},
      // 12 * (2^62 + 1 - 1) wraps to 0: a sum-based range check would let it through.
      {"a count whose byte range wraps around", [](Json& d, auto&) { d["accessors"][0]["count"] = (1ull << 62) + 1; },
       "past the end"},
      {"a translation past a float", [](Json& d, auto&) { d["nodes"][0]["translation"] = Json::array({1e300, 0, 0}); }, "float"},
      {"a colour past a float",
       [](Json& d, auto&) { d["materials"][0]["pbrMetallicRoughness"]["baseColorFactor"] = Json::array({1e39, 0, 0, 1}); }, "float"},
      {"a buffer in another file", [](Json& d, auto&) { d["buffers"][0] = Json::object({{"uri", "/dev/zero"}, {"byteLength", 64}}); },
       "external file \"/dev/zero\""},
      {"JSON nested 200 deep",
       [](Json& d, auto&) {
         Json deep = Json::array();
         // Wraps the array in another one 200 times; the document is still valid JSON, so it is
         // the depth that must be refused.
         for (int i = 0; i < 200; ++i) deep = Json::array({deep});
         d["extras"] = deep;
       },
       "nests deeper"},
      {"a texture claiming 5000x5000 pixels", AddTexture(PngHeader(5000, 5000)), "5000x5000"},
      {"an image whose buffer view reaches past its buffer",
       [](Json& d, std::vector<uint8_t>& bin) {
         // Adds the texture first, so that the last buffer view is the image's own and the length
         // changed next is not that of the geometry.
         AddTexture(PngHeader(2, 2))(d, bin);
         d["bufferViews"].back()["byteLength"] = 100000;
       },
       "image 0: its buffer view reaches past the end"},
      {"1024 nodes sharing a mesh of 4098 vertices", ShareABigMesh(1024), "vertices"},
  };
  for (const BadFile& c : cases) {
    std::string error;
    auto model = engine::Model::FromGlb(FixtureGlb(c.edit), "Broken", error);
    EXPECT_FALSE(model) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
  std::vector<uint8_t> whole = FixtureGlb();
  // These skip the packing step: no bytes, text without the glTF header, and a file cut in half
  // whose header still states the full length.
  const std::vector<std::vector<uint8_t>> raw = {
      {}, {'n', 'o', 't', ' ', 'a', ' ', 'm', 'o', 'd', 'e', 'l', '!'}, {whole.begin(), whole.begin() + long(whole.size() / 2)}};
  for (const auto& bytes : raw) {
    std::string error;
    EXPECT_FALSE(engine::Model::FromGlb(bytes, "Broken", error)) << bytes.size() << " bytes";
    EXPECT_FALSE(error.empty());
  }
}

class ModelSceneTest : public testing_support::EngineFixture {};

TEST_F(ModelSceneTest, AMissingModelIsReportedWithItsObjectAndShowsAMagentaBox) {
  // The prefab is built in code, with the mesh asked for by a child, so the message has to name
  // Hat and not just the prefab's root.
  engine::Prefab prefab("prefabs/Asker.json",
                        Json{{"name", "Asker"},
                             {"children",
                              {{{"name", "Hat"},
                                {"components", {{{"type", "MeshFilter"}, {"mesh", "models/NoSuchModel"}},
                                                {{"type", "MeshRenderer"}}}}}}}});
  engine::GameObject* go = engine::Instantiate(prefab);
  ASSERT_NE(go, nullptr) << "a missing model does not fail the load";
  EXPECT_TRUE(log().ContainsPart("models/NoSuchModel"));
  EXPECT_TRUE(log().ContainsPart("Hat")) << "the message names the object that asked";
  auto* filter = go->transform().children()[0]->gameObject().GetComponent<engine::MeshFilter>();
  // The same pointer is expected, so missing models share one box instead of making one each.
  EXPECT_EQ(filter->sharedMesh(), engine::Model::MissingMesh());
  EXPECT_EQ(filter->sharedMesh()->colors[0], glm::vec4(1, 0, 1, 1));
}

// A ".glb" prefab path that is not under models/ (a typo in a pool's template) is a stand-in
// named after it, reported like any missing model.
TEST_F(ModelSceneTest, AModelPrefabOutsideTheModelsFolderIsAStandIn) {
  // A path in another folder, one with nothing before the extension, and one holding the "#" that
  // separates a model from a mesh in references. All must load as a tree and show the box.
  for (const std::string path : {"prefabs/effects/Smoke.glb", ".glb", "x#y.glb"}) {
    SCOPED_TRACE(path);
    auto tree = engine::Prefab::Load(path);
    ASSERT_TRUE(tree);
    engine::GameObject* go = engine::Instantiate(*tree);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<engine::MeshFilter>()->sharedMesh(), engine::Model::MissingMesh());
  }
}

TEST_F(ModelSceneTest, EveryModelInContentLoadsWholeAndAsATree) {
  int models = 0;
  for (auto& entry : std::filesystem::directory_iterator(engine::ContentDir() / "models")) {
    // Other files may lie in the folder; they are skipped and not counted.
    if (entry.path().extension() != ".glb") continue;
    ++models;
    std::string name = "models/" + entry.path().stem().string();
    std::string error;
    const engine::Model* model = engine::Model::Load(name, error);
    ASSERT_TRUE(model) << error;
    EXPECT_FALSE(model->merged().mesh->indices.empty()) << name;
    // The same model is asked for in two ways: by name without the extension for the whole mesh,
    // and with ".glb" as a prefab for the node tree.
    auto tree = engine::Prefab::Load(name + ".glb");
    ASSERT_TRUE(tree);
    engine::GameObject* go = engine::Instantiate(*tree);
    ASSERT_NE(go, nullptr) << name;
    for (auto* r : go->GetComponentsInChildren<engine::MeshRenderer>())
      EXPECT_FALSE(r->sharedMaterials().empty()) << name << ": " << r->gameObject().name() << " took the model's materials";
  }
  // Without this an empty folder would pass, since the loop would check nothing.
  EXPECT_GT(models, 0);
  // Loading can succeed and still log a problem, so anything above plain information fails the
  // test too.
  for (const engine::LogEntry& e : log().entries())
    EXPECT_EQ(e.level, engine::LogLevel::Info) << "no model reports a problem: " << e.text;
}

}  // namespace
