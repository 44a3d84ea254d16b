/*
 * Builds road geometry from a few control points and checks it against values worked out by hand.
 * The plain tests turn points into samples along a curve and samples into vertices and triangles,
 * and look at both stages. The fixture tests create a road object with navigation points instead;
 * there a frame step or a direct rebuild has to come between a change and the check that reads the
 * mesh.
 */
#include <gtest/gtest.h>

#include "engine/camera/SmoothPath.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/road/RoadGenerator.h"
#include "engine/road/RoadMesh.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Mesh;
using engine::RoadSample;
using engine::RoadShape;

// Gives (points - 1) * subdivision + 1 samples, so control point i sits at sample i * subdivision.
// The tests below count on that.
std::vector<RoadSample> Sample(const std::vector<glm::vec3>& points, int subdivision) {
  return engine::SampleCentreLine(points, engine::AutomaticTangents(points), subdivision);
}

Mesh Build(const std::vector<glm::vec3>& points, RoadShape shape) {
  Mesh mesh;
  engine::BuildRoadMesh(Sample(points, shape.subdivision), shape, mesh);
  return mesh;
}

// Every triangle faces where its vertices' normals point (front faces wind clockwise).
void ExpectWindingMatchesNormals(const Mesh& mesh) {
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    // For a = (-3, 0, 0), b = (-3, 0, 5), c = (3, 0, 0) the cross product is (0, 30, 0), straight
    // up, as a road surface needs. Swapping b and c turns it down.
    glm::vec3 face = glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
    // A triangle with no area has no direction; normalizing its zero vector would give NaN and
    // fail the comparison.
    if (glm::length(face) < 1e-6f) continue;
    // 0.9 is the cosine of about 26 degrees, which leaves room for normals that turn along a curve
    // but not for a flipped triangle.
    EXPECT_GT(glm::dot(glm::normalize(face), mesh.normals[a]), 0.9f) << "triangle " << t / 3;
  }
}

TEST(RoadMesh, StraightChainHasTwoVerticesPerSampleAcrossTheWidth) {
  RoadShape shape;
  shape.width = 6;
  shape.subdivision = 4;
  Mesh mesh = Build({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}}, shape);
  ASSERT_EQ(mesh.vertices.size(), 18u);  // (3 - 1) * 4 + 1 samples, two each
  EXPECT_EQ(mesh.indices.size(), 8u * 6u);
  EXPECT_EQ(mesh.subMeshCount(), 1);
  for (size_t i = 0; i < mesh.vertices.size(); i += 2) {
    EXPECT_NEAR(glm::distance(mesh.vertices[i], mesh.vertices[i + 1]), 6.0f, 1e-4f);
    EXPECT_NEAR(mesh.vertices[i].x, -3.0f, 1e-4f);  // left edge first
    EXPECT_NEAR(mesh.normals[i].y, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(mesh.uv[i].x, 0.0f);
    EXPECT_FLOAT_EQ(mesh.uv[i + 1].x, 1.0f);
  }
  // v counts road widths: 20 m of a 6 m road is 20/6 texture lengths.
  EXPECT_NEAR(mesh.uv.front().y, 0.0f, 1e-6f);
  EXPECT_NEAR(mesh.uv.back().y, 20.0f / 6.0f, 1e-4f);
  ExpectWindingMatchesNormals(mesh);
}

TEST(RoadMesh, FewerThanTwoPointsGiveNoMesh) {
  for (const std::vector<glm::vec3>& points : {std::vector<glm::vec3>{}, std::vector<glm::vec3>{{1, 2, 3}}}) {
    Mesh mesh = Build(points, RoadShape{});
    EXPECT_TRUE(mesh.vertices.empty());
    EXPECT_TRUE(mesh.indices.empty());
  }
}

TEST(RoadMesh, CurvePassesThroughEveryPointWithALevelRightAndPerpendicularNormals) {
  const std::vector<glm::vec3> points{{0, 0, 0}, {0, 0, 10}, {10, 0, 20}, {10, 0, 30}};
  auto samples = Sample(points, 5);
  ASSERT_EQ(samples.size(), 16u);
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_NEAR(glm::distance(samples[i * 5].position, points[i]), 0.0f, 1e-4f) << "point " << i;
  }
  for (const RoadSample& s : samples) {
    EXPECT_NEAR(s.right.y, 0.0f, 1e-6f);
    EXPECT_NEAR(glm::dot(s.forward, s.right), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(s.forward, s.up), 0.0f, 1e-5f);
  }
  // Sample 7 lies in the second segment, from (0, 0, 10) to (10, 0, 20). For a level heading (x,
  // 0, z) the right is (z, 0, -x), so a positive x gives a negative z here.
  EXPECT_LT(samples[7].right.z, -0.1f);  // heading right: its right points back a little
  // Distances only grow.
  for (size_t i = 1; i < samples.size(); ++i) EXPECT_GT(samples[i].distance, samples[i - 1].distance);
}

TEST(RoadMesh, SlopedRoadTiltsItsNormalsBack) {
  RoadShape shape;
  shape.subdivision = 3;
  Mesh mesh = Build({{0, 0, 0}, {0, 5, 10}}, shape);
  ASSERT_FALSE(mesh.normals.empty());
  const glm::vec3 along = glm::normalize(glm::vec3(0, 5, 10));
  for (const glm::vec3& n : mesh.normals) {
    // The unit direction is (0, 0.447, 0.894), so its upward perpendicular is (0, 0.894, -0.447).
    EXPECT_NEAR(glm::dot(n, along), 0.0f, 1e-4f);
    EXPECT_LT(n.z, -0.1f);
    EXPECT_GT(n.y, 0.5f);
  }
  ExpectWindingMatchesNormals(mesh);
}

TEST(RoadMesh, KerbsAreASecondSubMeshFacingOutOfTheirFaces) {
  RoadShape shape;
  shape.width = 8;
  shape.subdivision = 2;
  shape.kerbs = true;
  shape.kerbWidth = 0.5f;
  shape.kerbHeight = 0.25f;
  Mesh mesh = Build({{0, 0, 0}, {0, 0, 10}, {5, 0, 20}}, shape);
  const size_t samples = 5;
  // (3 - 1) * 2 + 1 = 5 samples; the kerbs add twelve vertices to the two of the surface, 70 in
  // all.
  EXPECT_EQ(mesh.vertices.size(), samples * (2 + 12));
  ASSERT_EQ(mesh.subMeshCount(), 2);
  EXPECT_EQ(mesh.GetSubMesh(0).indexCount + mesh.GetSubMesh(1).indexCount, mesh.indices.size());
  float top = -1;
  for (const glm::vec3& v : mesh.vertices) top = std::max(top, v.y);
  EXPECT_NEAR(top, 0.25f, 1e-5f);
  // A vertex shared by two faces at a right angle, with an averaged normal, would score about 0.71
  // here and fail, so such faces need vertices of their own.
  ExpectWindingMatchesNormals(mesh);
}

class RoadGeneratorTest : public testing_support::EngineFixture {};

// With automatic points the road is the curve a camera path through the same points takes.
TEST_F(RoadGeneratorTest, AutomaticCentreLineIsTheCameraPathsCurve) {
  engine::GameObject* go = engine::GameObject::Create("Path");
  auto* path = go->AddComponent<engine::SmoothPath>();
  const std::vector<glm::vec3> points{{0, 0, 0}, {0, 0, 10}, {10, 0, 20}, {10, 3, 30}, {0, 0, 40}};
  for (const glm::vec3& p : points) path->waypoints.push_back({p, 0});
  auto samples = Sample(points, 10);
  for (size_t i = 0; i < samples.size(); ++i) {
    // The path parameter counts waypoints, so sample 25 is compared at 2.5, halfway between
    // waypoints 2 and 3.
    glm::vec3 onPath = path->EvaluatePosition(static_cast<float>(i) / 10.0f);
    EXPECT_NEAR(glm::distance(onPath, samples[i].position), 0.0f, 1e-3f) << "sample " << i;
  }
}


TEST_F(RoadGeneratorTest, MovedPointsRebuildTheMeshOnTheNextFrame) {
  engine::GameObject* go = engine::GameObject::Create("Road");
  // Off the origin, so that world and road space differ: the last point at world z 120 has to come
  // out as 20 in the mesh.
  go->transform().SetPosition({0, 0, 100});
  auto* road = go->AddComponent<engine::RoadGenerator>();
  road->subdivision = 4;
  for (int i = 0; i < 3; ++i)
    road->CreateNavigationPoint()->transform().SetPosition({0, 0, 100 + 10.0f * i});
  ASSERT_EQ(road->NavigationPoints().size(), 3u);
  EXPECT_EQ(road->NavigationPoints()[2]->gameObject().name(), "NavigationPoint2");
  Step();
  ASSERT_NE(road->mesh(), nullptr);
  EXPECT_EQ(road->mesh()->vertices.size(), 18u);
  EXPECT_NEAR(road->mesh()->vertices.back().z, 20.0f, 1e-4f);  // road space

  road->CreateNavigationPoint()->transform().SetPosition({0, 0, 130});
  road->NavigationPoints()[1]->transform().SetPosition({4, 0, 110});
  Step();
  // Four points now: ((4 - 1) * 4 + 1) * 2.
  EXPECT_EQ(road->mesh()->vertices.size(), 26u);
  // Asked and answered in world space, unlike the vertices: the closest sample is the one on the
  // moved point 1.
  engine::RoadSample near = road->ClosestSample({5, 0, 109});
  EXPECT_NEAR(near.position.x, 4.0f, 1e-3f);
  EXPECT_NEAR(near.position.z, 110.0f, 1e-3f);
  EXPECT_EQ(go->GetComponent<engine::MeshFilter>()->sharedMesh().get(), road->mesh());
}

TEST_F(RoadGeneratorTest, ManualPointsTakeTheirOwnTangents) {
  engine::GameObject* go = engine::GameObject::Create("Road");
  auto* road = go->AddComponent<engine::RoadGenerator>();
  road->subdivision = 2;
  road->CreateNavigationPoint()->transform().SetPosition({0, 0, 0});
  road->CreateNavigationPoint()->transform().SetPosition({0, 0, 10});
  road->RebuildMesh();
  // With two subdivisions sample 1 is the middle of the only segment, so it shows whether the
  // curve bends.
  EXPECT_NEAR(road->samples()[1].position.x, 0.0f, 1e-5f);
  road->pointControl = engine::RoadPointControl::Manual;
  road->NavigationPoints()[0]->tangent = {20, 0, 10};  // leaves sideways to the right
  road->RebuildMesh();
  EXPECT_GT(road->samples()[1].position.x, 1.0f);
}

}  // namespace
