/*
 * Generates the six named shapes in code and shares them through the engine's asset cache.
 * BuiltinMesh looks in the cache first; on a miss it runs the shape's function, which fills a
 * MeshBuilder with vertices and triangles and takes the finished mesh from Done. The shape
 * functions give positions, normals and texture coordinates but need not care about winding,
 * because the builder works that out from the normals.
 */
#include "engine/render/BuiltinMeshes.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// The cache's kind for the shapes: model meshes are Meshes too.
struct BuiltinShape {};

// Collects one mesh. Vertex returns the index that Triangle takes, so corners must be added before
// the triangles that use them. Several Grid and Face calls can go into one mesh, since each adds
// its own vertices.
class MeshBuilder {
 public:
  explicit MeshBuilder(const char* name) : mesh_(std::make_shared<Mesh>()) { mesh_->name = name; }

  uint32_t Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    mesh_->vertices.push_back(p);
    mesh_->normals.push_back(n);
    mesh_->uv.push_back(uv);
    return static_cast<uint32_t>(mesh_->vertices.size() - 1);
  }
  // Orders the corners so the face is clockwise seen from the side its normals point to.
  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const auto& v = mesh_->vertices;
    const auto& n = mesh_->normals;
    glm::vec3 face = glm::cross(v[b] - v[a], v[c] - v[a]);
    // The cross product points to the side from which a, b, c run clockwise in these left-handed
    // axes, and swapping two corners turns it round. The three normals are summed because on
    // curved shapes they differ.
    if (glm::dot(face, n[a] + n[b] + n[c]) < 0) std::swap(b, c);
    if (glm::length(face) < 1e-12f) return;  // poles of a sphere
    mesh_->indices.insert(mesh_->indices.end(), {a, b, c});
  }
  // Flat face with corners bottom-left, top-left, top-right, bottom-right as seen from outside.
  void Face(const glm::vec3& center, const glm::vec3& normal, const glm::vec3& up, float halfW, float halfH) {
    // Normal and up must be perpendicular unit vectors, or the face changes size. For normal (0,
    // 0, -1) and up (0, 1, 0), right is (1, 0, 0).
    glm::vec3 right = glm::cross(normal, up);
    uint32_t bl = Vertex(center - right * halfW - up * halfH, normal, {0, 0});
    uint32_t tl = Vertex(center - right * halfW + up * halfH, normal, {0, 1});
    uint32_t tr = Vertex(center + right * halfW + up * halfH, normal, {1, 1});
    uint32_t br = Vertex(center + right * halfW - up * halfH, normal, {1, 0});
    Triangle(bl, tl, tr);
    Triangle(bl, tr, br);
  }
  // A grid of rows x (cols + 1) vertices from a (u, v) -> (position, normal) function, joined in quads.
  template <class F>
  void Grid(int cols, int rows, F&& f) {
    // Indices are counted from here, so a grid can follow other parts. Both loops include their
    // end, giving (rows + 1) x (cols + 1) vertices; on a round shape the last column lies on the
    // first but has u = 1, not 0, which closes the texture.
    uint32_t base = static_cast<uint32_t>(mesh_->vertices.size());
    for (int r = 0; r <= rows; ++r) {
      for (int c = 0; c <= cols; ++c) {
        glm::vec2 uv(float(c) / cols, float(r) / rows);
        auto [p, n] = f(uv.x, uv.y);
        Vertex(p, n, uv);
      }
    }
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        // With cols = 16, base = 0, r = 1 and c = 2 the corners are 19, 20, 36 and 37: i1 is the
        // next column, i2 and i3 the next row.
        uint32_t i0 = base + r * (cols + 1) + c, i1 = i0 + 1, i2 = i0 + cols + 1, i3 = i2 + 1;
        Triangle(i0, i2, i3);
        Triangle(i0, i3, i1);
      }
    }
  }
  std::shared_ptr<Mesh> Done() {
    mesh_->MarkModified();
    return mesh_;
  }

 private:
  std::shared_ptr<Mesh> mesh_;
};

constexpr float kPi = glm::pi<float>();

std::shared_ptr<Mesh> Cube() {
  MeshBuilder b("Cube");
  const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int a = 0; a < 3; ++a) {
    for (float s : {1.0f, -1.0f}) {
      glm::vec3 n = axes[a] * s;
      // Up must not be parallel to the normal, or right would be zero and the face would collapse
      // to a line, so the top and bottom faces take Z.
      glm::vec3 up = a == 1 ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
      b.Face(n * 0.5f, n, up, 0.5f, 0.5f);
    }
  }
  return b.Done();
}

// Latitude-longitude sphere in two halves; `stretch` moves the upper half up and the lower
// half down, with a straight band between them (capsules).
std::shared_ptr<Mesh> RoundShape(const char* name, float stretch) {
  MeshBuilder b(name);
  const int cols = 16, rows = 5;
  // Each half has its own equator row, so the two can move apart. For a capsule (stretch 0.5) the
  // lower half's last row is at y = -0.5, where the band's first row starts.
  for (int half = 0; half < 2; ++half) {
    b.Grid(cols, rows, [&](float u, float v) {
      float theta = u * 2 * kPi, phi = (v + half) * 0.5f * kPi;  // phi from the south pole
      glm::vec3 n(std::sin(phi) * std::cos(theta), -std::cos(phi), std::sin(phi) * std::sin(theta));
      return std::pair{n * 0.5f + glm::vec3(0, half ? stretch : -stretch, 0), n};
    });
  }
  if (stretch > 0) {
    b.Grid(cols, 1, [&](float u, float v) {
      float theta = u * 2 * kPi;
      glm::vec3 n(std::cos(theta), 0, std::sin(theta));
      return std::pair{n * 0.5f + glm::vec3(0, v * 2 * stretch - stretch, 0), n};
    });
  }
  return b.Done();
}

std::shared_ptr<Mesh> Cylinder() {
  MeshBuilder b("Cylinder");
  const int cols = 16;
  b.Grid(cols, 1, [&](float u, float v) {
    float theta = u * 2 * kPi;
    glm::vec3 n(std::cos(theta), 0, std::sin(theta));
    return std::pair{n * 0.5f + glm::vec3(0, v * 2 - 1, 0), n};
  });
  // The caps repeat the rim with vertices of their own, because their normals point up or down
  // while the side's point outwards.
  for (float y : {1.0f, -1.0f}) {
    glm::vec3 n(0, y, 0);
    uint32_t center = b.Vertex({0, y, 0}, n, {0.5f, 0.5f});
    uint32_t first = 0;
    for (int c = 0; c <= cols; ++c) {
      float theta = float(c) / cols * 2 * kPi;
      uint32_t i = b.Vertex({std::cos(theta) * 0.5f, y, std::sin(theta) * 0.5f}, n,
                            {0.5f + std::cos(theta) * 0.5f, 0.5f + std::sin(theta) * 0.5f});
      // The first rim vertex has no predecessor; the 17 of them give 16 triangles, the last ending
      // where the first began.
      if (c > 0) b.Triangle(center, first, i);
      first = i;
    }
  }
  return b.Done();
}

std::shared_ptr<Mesh> Plane() {
  MeshBuilder b("Plane");
  // x and z fall as u and v rise, so texture corner (0, 0) is at (5, 0, 5).
  b.Grid(10, 10, [](float u, float v) { return std::pair{glm::vec3(5 - u * 10, 0, 5 - v * 10), glm::vec3(0, 1, 0)}; });
  return b.Done();
}

std::shared_ptr<Mesh> Quad() {
  MeshBuilder b("Quad");
  b.Face({0, 0, 0}, {0, 0, -1}, {0, 1, 0}, 0.5f, 0.5f);
  return b.Done();
}

}  // namespace

const std::vector<std::string>& BuiltinMeshNames() {
  // Keep in step with the branches in BuiltinMesh: a name listed only here would give null there.
  static const std::vector<std::string> names{"Cube", "Sphere", "Cylinder", "Capsule", "Plane", "Quad"};
  return names;
}

std::shared_ptr<Mesh> BuiltinMesh(const std::string& shapeName) {
  AssetCache& cache = Engine::Current().assets();
  if (auto cached = cache.Find<Mesh, BuiltinShape>(shapeName)) return cached;
  std::shared_ptr<Mesh> mesh;
  if (shapeName == "Cube") mesh = Cube();
  else if (shapeName == "Sphere") mesh = RoundShape("Sphere", 0);
  else if (shapeName == "Capsule") mesh = RoundShape("Capsule", 0.5f);
  else if (shapeName == "Cylinder") mesh = Cylinder();
  else if (shapeName == "Plane") mesh = Plane();
  else if (shapeName == "Quad") mesh = Quad();
  // An unknown name returns null and leaves no entry in the cache.
  return mesh ? cache.Put<Mesh, BuiltinShape>(shapeName, std::move(mesh)) : nullptr;
}

}  // namespace engine
