/*
 * Checks how RenderQueue turns a list of mesh renderers into instanced batches: what is culled,
 * what shares a batch and in which order the batches come. A test places objects with Add, which
 * puts their renderers into the render system's list, and then Build refills the one shared queue
 * from that list as seen by the fixture's camera. Each batch points into instances() through
 * firstInstance and instanceCount, so both must be read from the same Build.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/BuiltinMeshes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderLibrary.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::RenderPass;

// The camera keeps its default pose, and the tests count on it looking along +z: a cube at z = 10
// is seen, one at z = -10 is not.
class RenderQueueTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    auto* go = GameObject::Create("Camera");
    camera = go->AddComponent<engine::Camera>();
    // Both use the same shader but are separate objects, so a test can tell whether batches are
    // split by material and not merely by shader.
    opaqueA = std::make_shared<engine::Material>("Lit");
    opaqueB = std::make_shared<engine::Material>("Lit");
    glass = std::make_shared<engine::Material>("Unlit");
    glass->SetTransparent(true);
  }
  // The mesh name also names the object. The renderer is returned so that a test can still change
  // its flags, scale or sorting order, which count as long as they are set before Build.
  engine::MeshRenderer* Add(const char* mesh, std::shared_ptr<engine::Material> m, glm::vec3 at, int layer = 0) {
    auto* go = GameObject::Create(mesh);
    go->SetLayer(layer);
    go->transform().SetPosition(at);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::BuiltinMesh(mesh));
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterial(std::move(m));
    return r;
  }
  // Passes no light matrix, so shadow receiving is left to the renderers' own flags.
  const engine::RenderQueue& Build(RenderPass pass = RenderPass::Color, engine::LayerMask mask = engine::LayerMask::Everything()) {
    queue.Build(engine().GetSubsystem<engine::RenderSystem>().meshRenderers(), camera->viewProjectionMatrix(),
                camera->transform().position(), mask, pass);
    return queue;
  }
  int Instances() const {
    int n = 0;
    for (auto& b : queue.batches()) n += int(b.instanceCount);
    return n;
  }
  engine::Camera* camera = nullptr;
  std::shared_ptr<engine::Material> opaqueA, opaqueB, glass;
  engine::RenderQueue queue;
};

TEST_F(RenderQueueTest, SameMeshAndMaterialIsOneInstancedBatch) {
  // Depths run from 10 to 59 and x from 0 to 4, which keeps all the cubes in view; a culled one
  // would spoil the total of 50 + 30 + 20 = 100.
  for (int i = 0; i < 50; ++i) Add("Cube", opaqueA, {float(i % 5), 0, 10.0f + i});
  for (int i = 0; i < 30; ++i) Add("Sphere", opaqueA, {0, 1, 10.0f + i});
  for (int i = 0; i < 20; ++i) Add("Cube", opaqueB, {0, 2, 10.0f + i});
  Build();
  ASSERT_EQ(queue.batches().size(), 3u);
  EXPECT_EQ(Instances(), 100);
  EXPECT_EQ(queue.instances().size(), 100u);
  // Accepts the sizes in any order, since batch order is the next test's subject.
  for (auto& b : queue.batches()) EXPECT_TRUE(b.instanceCount == 50 || b.instanceCount == 30 || b.instanceCount == 20);
}

// Nearest depths per group are min(40, 10) = 10 for the opaqueA cubes, 25 for the sphere and 60
// for the opaqueB cube, which gives batches 0, 1 and 2.
TEST_F(RenderQueueTest, OpaqueGroupsComeNearToFarByTheirNearestInstance) {
  Add("Cube", opaqueA, {0, 0, 40});
  Add("Sphere", opaqueB, {0, 0, 25});
  Add("Cube", opaqueB, {0, 0, 60});
  Add("Cube", opaqueA, {0, 0, 10});  // brings the far cubes' group to the front
  Add("Quad", glass, {0, 0, 5});
  Build();
  ASSERT_EQ(queue.batches().size(), 4u);
  EXPECT_EQ(queue.batches()[0].material, opaqueA.get());
  EXPECT_EQ(queue.batches()[0].instanceCount, 2u);
  // Column 3 of an instance matrix is its translation, so this also shows that the cube at 10
  // precedes the one at 40 within the batch.
  EXPECT_FLOAT_EQ(queue.instances()[queue.batches()[0].firstInstance][3].z, 10.0f);
  EXPECT_EQ(queue.batches()[1].mesh, engine::BuiltinMesh("Sphere").get());
  EXPECT_EQ(queue.batches()[2].material, opaqueB.get());
  EXPECT_EQ(queue.batches()[2].mesh, engine::BuiltinMesh("Cube").get());
  EXPECT_EQ(queue.firstTransparent(), 3u);  // the glass stays last though it is nearest
}

// The light looks down -y with +z as its up direction, so its volume covers x and z from -10 to
// 10. Only the cubes at z = 5 and z = 10.4 both touch it and want shadows.
TEST_F(RenderQueueTest, ThingsOutsideTheShadowMapReceiveNoShadow) {
  // A shadow volume 20 m wide around the origin, seen from above.
  glm::mat4 light = glm::orthoLH_NO(-10.0f, 10.0f, -10.0f, 10.0f, -50.0f, 50.0f) *
                    glm::lookAtLH(glm::vec3(0.0f), glm::vec3(0, -1, 0), glm::vec3(0, 0, 1));
  Add("Cube", opaqueA, {0, 0, 5});
  Add("Cube", opaqueA, {0, 0, 10.4f});  // reaches into the volume by its corner
  Add("Cube", opaqueA, {0, 0, 40});
  Add("Cube", opaqueA, {15, 0, 60});  // beside it
  Add("Cube", opaqueA, {2, 0, 6})->receiveShadows = false;
  queue.Build(engine().GetSubsystem<engine::RenderSystem>().meshRenderers(), camera->viewProjectionMatrix(),
              camera->transform().position(), engine::LayerMask::Everything(), RenderPass::Color, &light);
  int receiving = 0, instances = 0;
  for (auto& b : queue.batches()) {
    instances += int(b.instanceCount);
    if (b.receiveShadows) receiving += int(b.instanceCount);
  }
  // Losing shadows must not drop an object: all five are still drawn.
  EXPECT_EQ(instances, 5);
  EXPECT_EQ(receiving, 2);
  Build();  // without a shadow map, the renderers' own choice
  receiving = 0;
  for (auto& b : queue.batches())
    if (b.receiveShadows) receiving += int(b.instanceCount);
  EXPECT_EQ(receiving, 4);
}

// An odd number of negative scale axes reverses the triangle winding, so such instances cannot
// share a draw with the others. Scale (-1, -1, 1) multiplies to +1 and stays with the plain cube.
TEST_F(RenderQueueTest, MirroredObjectsGetTheirOwnBatch) {
  Add("Cube", opaqueA, {0, 0, 10});
  Add("Cube", opaqueA, {1, 0, 10})->transform().SetLocalScale({-1, 1, 1});
  Add("Cube", opaqueA, {2, 0, 10})->transform().SetLocalScale({-1, -1, 1});  // two flips: not mirrored
  Build();
  ASSERT_EQ(queue.batches().size(), 2u);
  int mirrored = 0;
  for (auto& b : queue.batches()) mirrored += b.mirrored ? int(b.instanceCount) : 0;
  EXPECT_EQ(mirrored, 1);
}

// Only the first two cubes pass. They stand at the same place and both count, so nothing is
// dropped for being hidden or duplicate.
TEST_F(RenderQueueTest, CullsByLayerMaskViewAndEnabledFlags) {
  Add("Cube", opaqueA, {0, 0, 10});
  Add("Cube", opaqueA, {0, 0, 10}, 5);
  Add("Cube", opaqueA, {0, 0, -10});  // behind the camera
  Add("Cube", opaqueA, {0, 0, 5000});  // past the far plane
  Add("Cube", opaqueA, {0, 0, 12})->SetEnabled(false);
  Add("Cube", opaqueA, {0, 0, 12})->gameObject().SetActive(false);
  Build();
  EXPECT_EQ(Instances(), 2);
  // The mask holds one bit per layer, so bit 5 keeps just the cube added on layer 5.
  Build(RenderPass::Color, engine::LayerMask{1u << 5});
  EXPECT_EQ(Instances(), 1);
}

// Blending needs the far surface drawn first. The near quad is added first, so the order 20, 5 can
// only come from sorting.
TEST_F(RenderQueueTest, TransparentThingsComeLastFarthestFirst) {
  Add("Quad", glass, {0, 0, 5});
  Add("Quad", glass, {0, 0, 20});
  Add("Cube", opaqueA, {0, 0, 30});
  Build();
  ASSERT_EQ(queue.batches().size(), 2u);  // the two glass quads are neighbours in one batch
  EXPECT_EQ(queue.firstTransparent(), 1u);
  EXPECT_EQ(queue.batches()[0].material, opaqueA.get());
  const auto& b = queue.batches()[1];
  EXPECT_FLOAT_EQ(queue.instances()[b.firstInstance][3].z, 20.0f);
  EXPECT_FLOAT_EQ(queue.instances()[b.firstInstance + 1][3].z, 5.0f);
}

TEST_F(RenderQueueTest, SortingOrderOverridesDistanceForTransparentThings) {
  // The copy keeps the transparent flag but is another material, which splits the quads into two
  // batches whose order can be read.
  auto other = std::make_shared<engine::Material>(*glass);
  // By distance this quad at 20 would be drawn before the one at 5; its higher sorting order moves
  // it to the end.
  Add("Quad", glass, {0, 0, 20})->sortingOrder = 1;
  Add("Quad", other, {0, 0, 5});
  Build();
  ASSERT_EQ(queue.batches().size(), 2u);
  EXPECT_EQ(queue.batches()[0].material, other.get());
  EXPECT_EQ(queue.batches()[1].material, glass.get());
}

// Without materials to separate them, the opaqueA and opaqueB cubes merge into one batch of 2 with
// a null material. The silhouette pass does not look at castShadows, so there the third cube
// counts too.
TEST_F(RenderQueueTest, DepthPassesTakeOnlyOpaqueCastersAndIgnoreMaterials) {
  Add("Cube", opaqueA, {0, 0, 10});
  Add("Cube", opaqueB, {1, 0, 10});
  Add("Cube", opaqueB, {2, 0, 10})->castShadows = false;
  Add("Quad", glass, {0, 0, 8});
  Add("Sphere", std::make_shared<engine::Material>("Sky"), {0, 0, 0});
  Build(RenderPass::ShadowCasters);
  ASSERT_EQ(queue.batches().size(), 1u);
  EXPECT_EQ(queue.batches()[0].instanceCount, 2u);
  EXPECT_EQ(queue.batches()[0].material, nullptr);
  Build(RenderPass::Silhouette);
  EXPECT_EQ(Instances(), 3);
}

// The sphere lies behind the camera and is kept all the same. The sections are opaque [0, 1),
// background [1, 2) and transparent from 2, which equals the batch count when nothing is
// transparent.
TEST_F(RenderQueueTest, SkyIsNeverCulledAndDrawsAfterOpaqueThings) {
  Add("Sphere", std::make_shared<engine::Material>("Sky"), {0, 0, -400});
  Add("Cube", opaqueA, {0, 0, 10});
  Build();
  ASSERT_EQ(queue.batches().size(), 2u);
  EXPECT_EQ(queue.batches()[0].material, opaqueA.get());
  EXPECT_EQ(queue.batches()[1].shader->name, "Sky");
  EXPECT_EQ(queue.firstBackground(), 1u);
  EXPECT_EQ(queue.firstTransparent(), 2u);
}

TEST_F(RenderQueueTest, RendererWithoutMaterialDrawsTheDefaultLitOne) {
  auto* r = Add("Cube", nullptr, {0, 0, 10});
  // Empties the material list, so Build has no entry to read and must fall back on the default.
  r->SetSharedMaterials({});
  Build();
  ASSERT_EQ(queue.batches().size(), 1u);
  EXPECT_EQ(queue.batches()[0].material, engine::RenderQueue::DefaultMaterial());
  EXPECT_EQ(queue.batches()[0].shader->name, "Lit");
}

TEST_F(RenderQueueTest, DestroyedRenderersLeaveTheList) {
  auto* a = Add("Cube", opaqueA, {0, 0, 10});
  Add("Cube", opaqueA, {0, 0, 11});
  auto& rs = engine().GetSubsystem<engine::RenderSystem>();
  EXPECT_EQ(rs.meshRenderers().size(), 2u);
  engine::Object::Destroy(&a->gameObject());
  // The list is checked after a frame has run, not straight after Destroy; the pointer a must not
  // be used from here on.
  Step();
  EXPECT_EQ(rs.meshRenderers().size(), 1u);
  Build();
  EXPECT_EQ(Instances(), 1);
}

}  // namespace
