/*
 * Checks the built-in shapes and the components that hold and draw them. A parameterised test
 * walks the triangles, normals and bounds of a shape fetched by name, and the component tests then
 * read such names from JSON into a MeshFilter and blend a mesh through a MeshRenderer. Shapes come
 * from a cache that belongs to a running engine, so the tests start a headless one or use the
 * engine fixture before fetching any.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/BuiltinMeshes.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

// The name is both the lookup key and the test's suffix; min and max are the exact bounds expected
// in local space.
struct Shape {
  const char* name;
  glm::vec3 min, max;
};

// The shapes live in the engine's asset cache: an engine must be running.
class BuiltinMeshTest : public testing::TestWithParam<Shape> {
  testing_support::HeadlessEngine headless_;
};

// Every face is clockwise seen from outside (its cross product points away from the centre)
// and the normals are unit length and point outwards too.
TEST_P(BuiltinMeshTest, FacesPointOutwardsAndBoundsMatchTheSize) {
  const Shape& s = GetParam();
  auto mesh = engine::BuiltinMesh(s.name);
  ASSERT_NE(mesh, nullptr);
  ASSERT_EQ(mesh->indices.size() % 3, 0u);
  ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
  ASSERT_EQ(mesh->uv.size(), mesh->vertices.size());
  glm::vec3 center = (s.min + s.max) * 0.5f;
  for (size_t t = 0; t < mesh->indices.size(); t += 3) {
    glm::vec3 a = mesh->vertices[mesh->indices[t]], b = mesh->vertices[mesh->indices[t + 1]],
              c = mesh->vertices[mesh->indices[t + 2]];
    glm::vec3 face = glm::cross(b - a, c - a);
    // For a solid shape, the way from its centre to the triangle's centroid points outwards, so a
    // positive dot product means the winding is right.
    glm::vec3 out = (a + b + c) / 3.0f - center;
    // A flat shape's centre lies in its own plane, which would make that dot product zero; the
    // stored normal gives the outward side instead.
    if (std::string(s.name) == "Plane" || std::string(s.name) == "Quad") out = mesh->normals[mesh->indices[t]];
    ASSERT_GT(glm::dot(face, out), 0.0f) << s.name << " triangle " << t / 3;
  }
  for (auto& n : mesh->normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(mesh->bounds().min[i], s.min[i], 1e-4f) << s.name;
    EXPECT_NEAR(mesh->bounds().max[i], s.max[i], 1e-4f) << s.name;
  }
  EXPECT_EQ(engine::BuiltinMesh(s.name), mesh);  // shared
}

INSTANTIATE_TEST_SUITE_P(Shapes, BuiltinMeshTest,
                         testing::Values(Shape{"Cube", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                                         Shape{"Sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                                         Shape{"Capsule", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                                         Shape{"Cylinder", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                                         Shape{"Plane", {-5, 0, -5}, {5, 0, 5}},
                                         Shape{"Quad", {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(BuiltinMesh, QuadFacesTheCameraLookingForward) {
  testing_support::HeadlessEngine headless;
  auto quad = engine::BuiltinMesh("Quad");
  EXPECT_EQ(quad->normals[0], glm::vec3(0, 0, -1));
  EXPECT_EQ(engine::BuiltinMesh("Teapot"), nullptr);
}

class MeshComponentTest : public testing_support::EngineFixture {};

TEST_F(MeshComponentTest, FilterNamesBuiltinMeshesAndReportsUnknownOnes) {
  auto* f = engine::GameObject::Create("F")->AddComponent<engine::MeshFilter>();
  engine::ReadContext ctx;
  ctx.file = "scene.json";
  ctx.componentType = "MeshFilter";
  engine::ReadFields(*f, engine::Json::parse(R"({"mesh": "Capsule"})"), ctx);
  EXPECT_TRUE(ctx.errors.empty());
  EXPECT_EQ(f->sharedMesh(), engine::BuiltinMesh("Capsule"));
  // The same context is reused: the first read left its error list empty, so the single entry
  // counted next belongs to this one.
  engine::ReadFields(*f, engine::Json::parse(R"({"mesh": "Teapot"})"), ctx);
  ASSERT_EQ(ctx.errors.size(), 1u);
  EXPECT_NE(ctx.errors[0].find("unknown built-in mesh \"Teapot\""), std::string::npos) << ctx.errors[0];
  // Editing goes to the object's own copy, never the shared shape.
  f->SetSharedMesh(engine::BuiltinMesh("Cube"));
  engine::Mesh* own = f->mesh();
  // The vertices are written directly, so MarkModified must follow before the bounds are expected
  // to reach 9.
  own->vertices[0] = glm::vec3(9);
  own->MarkModified();
  EXPECT_NE(engine::BuiltinMesh("Cube")->vertices[0], glm::vec3(9));
  EXPECT_FLOAT_EQ(own->bounds().max.x, 9.0f);
}

TEST_F(MeshComponentTest, BlendShapeWeightsBendTheDrawnMesh) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  mesh->indices = {0, 2, 1};
  mesh->RecalculateNormals();
  // The second member holds one offset per vertex, added in proportion to the weight. At 50 of
  // 100, vertex 1 moves to 1 + 0.5 * 1 = 1.5 in x and vertex 2 to 1 - 0.5 * 1 = 0.5 in y.
  mesh->blendShapes.push_back({"Squash", {{0, 0, 0}, {1, 0, 0}, {0, -1, 0}}, {}});
  mesh->MarkModified();
  auto* go = engine::GameObject::Create("Blob");
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
  auto* r = go->AddComponent<engine::MeshRenderer>();
  EXPECT_EQ(r->renderMesh(), mesh.get());  // no weights: the mesh itself
  r->SetBlendShapeWeight(mesh->GetBlendShapeIndex("Squash"), 50);
  const engine::Mesh* bent = r->renderMesh();
  ASSERT_NE(bent, mesh.get());
  EXPECT_EQ(bent->vertices[1], glm::vec3(1.5f, 0, 0));
  EXPECT_EQ(bent->vertices[2], glm::vec3(0, 0.5f, 0));
  // The source mesh must stay as it was, since other renderers may share it.
  EXPECT_EQ(mesh->vertices[1], glm::vec3(1, 0, 0));
  EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(0), 50);
  uint64_t version = bent->version();
  EXPECT_EQ(r->renderMesh()->version(), version);  // unchanged weights: no rebuild
  // A changed weight is applied to the original vertices, not to the bent ones: 1 + 1 = 2, where
  // stacking on 1.5 would give 2.5.
  r->SetBlendShapeWeight(0, 100);
  EXPECT_EQ(r->renderMesh()->vertices[1], glm::vec3(2, 0, 0));
  EXPECT_GT(r->renderMesh()->version(), version);
  r->SetBlendShapeWeight(-1, 30);  // out of range: ignored
  EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(-1), 0);
}

}  // namespace
