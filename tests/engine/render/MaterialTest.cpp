/*
 * Runs material loading, per-renderer copies, field reading and writing, render textures and PNG
 * pictures against the fixture's live engine. Assets are asked for by path without an extension,
 * and pointer comparisons tell a shared asset from a copy. A failed load shows up as a null result
 * plus a line in the fixture's log, whereas reading component fields gathers its errors in the
 * ReadContext passed in.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineFixture.h"

namespace {

// The macro has to be a string literal, because it is joined to the next literal at compile time.
// The closing slash lets the tests append a bare asset name.
const std::string kFixtures = CITYSIEGE_FIXTURES_DIR "/resources/render/";

class MaterialTest : public testing_support::EngineFixture {};

TEST_F(MaterialTest, LoadsPropertiesByKindAndSharesTheAsset) {
  engine::Material* m = engine::Material::Load(kFixtures + "Red");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->name(), "Red");
  EXPECT_EQ(m->shader(), "Lit");
  EXPECT_EQ(m->color(), glm::vec4(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.25f);
  EXPECT_EQ(m->GetColor("_Tint"), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));  // three numbers: opaque
  EXPECT_EQ(m->mainTextureOffset(), glm::vec2(0.5f, 0));
  EXPECT_EQ(m->GetTextureScale("_MainTex"), glm::vec2(2, 4));
  EXPECT_EQ(m->GetTexture(), nullptr);
  // Compares pointers, not contents: loading the same path again must hand back the cached asset.
  EXPECT_EQ(engine::Material::Load(kFixtures + "Red"), m);
  // Unset properties read as their neutral values.
  EXPECT_FLOAT_EQ(m->GetFloat("_R"), 0.0f);
  // White and a scale of 1 leave whatever they multiply unchanged.
  EXPECT_EQ(m->GetColor("_Other"), glm::vec4(1));
  EXPECT_EQ(m->GetTextureScale("_BumpMap"), glm::vec2(1));
  // Reading _R above gave 0 but must not have created the property.
  EXPECT_FALSE(m->HasProperty("_R"));
}

TEST_F(MaterialTest, BadMaterialsAreReportedByFileAndProperty) {
  EXPECT_EQ(engine::Material::Load(kFixtures + "BadProperty"), nullptr);
  EXPECT_TRUE(log().ContainsPart("BadProperty.json: Material.properties._Color: expected 2 to 4 numbers"));
  // A missing texture fails the whole material, while the unknown shader below only changes how it
  // is drawn.
  EXPECT_EQ(engine::Material::Load(kFixtures + "MissingTexture"), nullptr);
  EXPECT_TRUE(log().ContainsPart("MissingTexture.json: Material.properties._MainTex: no texture \"render/NoSuchPicture\""));
  // An unknown shader still loads, drawn unlit, and says so.
  engine::Material* m = engine::Material::Load(kFixtures + "UnknownShader");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->shader(), "Unlit");
  EXPECT_TRUE(log().ContainsPart("unknown shader \"Shiny\""));
}

TEST_F(MaterialTest, RendererCopyLeavesTheSharedMaterialAlone) {
  engine::Material* shared = engine::Material::Load(kFixtures + "Red");
  ASSERT_NE(shared, nullptr);
  auto* a = engine::GameObject::Create("A")->AddComponent<engine::MeshRenderer>();
  auto* b = engine::GameObject::Create("B")->AddComponent<engine::MeshRenderer>();
  a->SetSharedMaterial(engine::SharedMaterial(shared));
  b->SetSharedMaterial(engine::SharedMaterial(shared));
  // The first material() call makes the copy and puts it in the renderer's slot, which is why
  // sharedMaterial() returns the copy further down.
  engine::Material* own = a->material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(a->material(), own);  // made once
  own->SetColor({0, 0, 1, 1});
  own->SetMainTextureOffset({0.25f, 0.75f});
  EXPECT_EQ(shared->color(), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(b->sharedMaterial()->color(), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(own->name(), "Red");
  EXPECT_EQ(a->sharedMaterial(), own);
  // Putting a shared material back drops the copy.
  a->SetSharedMaterial(engine::SharedMaterial(shared));
  EXPECT_EQ(a->sharedMaterial(), shared);
  EXPECT_EQ(a->material()->color(), glm::vec4(1, 0, 0, 1));  // a fresh copy of the asset
}

TEST_F(MaterialTest, ComponentFieldsTakeAPathOrAnInlineMaterialAndWriteThemBack) {
  auto* r = engine::GameObject::Create("R")->AddComponent<engine::MeshRenderer>();
  engine::ReadContext ctx;
  ctx.file = "scene.json";
  ctx.componentType = "MeshRenderer";
  // The list mixes both forms: the path resolves to the cached asset, the object becomes a
  // material of its own.
  engine::ReadFields(*r, engine::Json::parse(R"({"materials": [")" + kFixtures + R"(Red",
      {"shader": "Unlit", "transparent": true, "properties": {"_Color": [0, 1, 0, 0.5]}}]})"), ctx);
  ASSERT_TRUE(ctx.errors.empty()) << ctx.errors[0];
  ASSERT_EQ(r->sharedMaterials().size(), 2u);
  EXPECT_EQ(r->sharedMaterials()[0].get(), engine::Material::Load(kFixtures + "Red"));
  EXPECT_TRUE(r->sharedMaterials()[1]->transparent());
  EXPECT_EQ(r->materialFor(5), r->sharedMaterials()[1].get());  // the last one repeats

  engine::WriteContext wctx;
  engine::Json out = engine::WriteFields(*r, wctx);
  // A material that came from a path goes back out as that path, and an inline one as its full
  // object, so a scene survives being read and written.
  EXPECT_EQ(out["materials"][0], kFixtures + "Red");
  EXPECT_EQ(out["materials"][1]["shader"], "Unlit");
  EXPECT_EQ(out["materials"][1]["properties"]["_Color"], engine::Json::parse("[0, 1, 0, 0.5]"));

  // The same ctx is used again, so the count of 2 depends on the first read having added no
  // errors. One bad entry does not stop the next from being reported.
  engine::ReadFields(*r, engine::Json::parse(R"({"materials": ["render/Nope", 3]})"), ctx);
  ASSERT_EQ(ctx.errors.size(), 2u);
  EXPECT_NE(ctx.errors[0].find("MeshRenderer.materials[0]: no material \"render/Nope\""), std::string::npos) << ctx.errors[0];
  EXPECT_NE(ctx.errors[1].find("materials[1]: expected a material path or a material object"), std::string::npos);
}

TEST_F(MaterialTest, RenderTextureSizesAreKeptUsable) {
  auto* rt = engine::Resources::Load<engine::RenderTexture>(kFixtures + "Huge");
  ASSERT_NE(rt, nullptr);
  // The file asks for width 0 and height 99999, and each side is clamped separately: 0 rises to 1
  // and 99999 drops to 4096. The "0x99999" in the message is those two sizes, not a hexadecimal
  // number.
  EXPECT_EQ(rt->width(), 1);
  EXPECT_EQ(rt->height(), 4096);
  EXPECT_TRUE(log().ContainsPart("Huge.json: RenderTexture: size 0x99999 is outside 1..4096; clamped"));
  EXPECT_EQ(engine::Texture::Find(kFixtures + "Huge"), rt);
  EXPECT_EQ(engine::Texture::Find(kFixtures + "Nothing"), nullptr);
  EXPECT_TRUE(log().ContainsPart("Nothing\" not found"));
}

TEST_F(MaterialTest, PicturesLoadFromPngFilesBottomRowFirst) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "citysiege-material-test";
  std::filesystem::create_directories(dir);
  // 2x2: top row red, green; bottom row blue, white.
  std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  std::string error;
  ASSERT_TRUE(engine::WritePng((dir / "tiny.png").string(), 2, 2, rgba, error)) << error;
  engine::Texture2D* t = engine::Texture2D::Load((dir / "tiny").string());
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), 2);
  // Pixels are packed with red in the top byte and alpha in the lowest, so opaque blue is
  // 0x0000FFFF. Row 0 is the picture's bottom row, which is the last one in rgba.
  EXPECT_EQ(t->GetPixel(0, 0), 0x0000FFFFu);  // bottom-left: blue
  EXPECT_EQ(t->GetPixel(1, 1), 0x00FF00FFu);  // top-right: green
  EXPECT_EQ(engine::Texture2D::Load((dir / "missing").string()), nullptr);
  EXPECT_TRUE(log().ContainsPart("missing\" cannot be read"));
  std::filesystem::remove_all(dir);
}

}  // namespace
