#pragma once
// Engine-internal: the GPU copies of meshes, textures and render targets, made on first
// use, refreshed when the engine object's version changes, freed when it is deleted.
#include <cstdint>
#include <unordered_map>

#include "engine/render/gl/GlApi.h"

namespace engine {

class Mesh;
class RenderTexture;
class Texture;

// Vertex layout of every mesh: position, normal, uv, colour; instance matrices at 4..7.
struct GlMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  uint64_t version = 0;
};

struct GlTarget {
  GLuint fbo = 0;
  GLuint colorTexture = 0;  // single-sampled targets
  GLuint colorBuffer = 0;   // multisampled targets
  GLuint depthBuffer = 0;
  int width = 0, height = 0, samples = 0;

  // A colour texture (samples 0) or multisampled colour buffer, with a depth buffer. Binds
  // the framebuffer when it makes a new one.
  void Resize(int w, int h, int sampleCount, bool withDepth = true);
  void Release();
};

// Filtering and wrapping of the texture bound to GL_TEXTURE_2D.
void SetSampling(GLint filter, GLint wrap);

class GlResources {
 public:
  explicit GlResources(GLuint instanceBuffer) : instanceBuffer_(instanceBuffer) {}
  ~GlResources();

  const GlMesh& Get(const Mesh& mesh);
  // A Texture2D's copy, or the colour of a RenderTexture's target.
  GLuint Get(const Texture& texture);
  GlTarget& Target(const RenderTexture& texture);
  // Frees copies of meshes and textures deleted since the last call.
  void ReleaseDeleted();

 private:
  GLuint instanceBuffer_;
  std::unordered_map<uint64_t, GlMesh> meshes_;
  struct Tex {
    GLuint id = 0;
    uint64_t version = 0;
  };
  std::unordered_map<uint64_t, Tex> textures_;
  std::unordered_map<uint64_t, GlTarget> targets_;
};

}  // namespace engine
