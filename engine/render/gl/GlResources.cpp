/*
 * Uploads meshes and textures to OpenGL on demand and builds framebuffers for render targets,
 * caching them by engine object id. A Get call compares the stored version with the object's and
 * uploads again on a mismatch; render targets are compared by size instead. ReleaseDeleted takes
 * the lists of deleted ids and drops the matching entries. The GL context must be current
 * throughout, the destructor included. Uploads change the current bindings, while cache hits leave
 * them alone.
 */
#include "engine/render/gl/GlResources.h"

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Acts on whichever texture is bound, so bind first. The uploads here supply level 0 only, while
// GL's default minifying filter expects mipmaps; without a plain GL_NEAREST or GL_LINEAR such a
// texture would be incomplete.
void SetSampling(GLint filter, GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GlTarget::Resize(int w, int h, int sampleCount, bool withDepth) {
  // A repeat call with the same size and sample count leaves the framebuffer binding as it was, so
  // a caller about to draw must not count on fbo being bound.
  if (fbo && w == width && h == height && sampleCount == samples) return;
  // Release resets the whole struct, so the new size has to be stored after it.
  Release();
  width = w, height = h, samples = sampleCount;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  if (samples > 0) {
    glGenRenderbuffers(1, &colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
  } else {
    glGenTextures(1, &colorTexture);
    glBindTexture(GL_TEXTURE_2D, colorTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
  }
  if (withDepth) {
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    // Depth needs the same sample count as colour, or the framebuffer would be incomplete.
    if (samples > 0)
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
    else
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
  }
}

// Clearing the handles lets a second call do nothing and makes the next Resize build anew, since
// its early return needs a non-zero fbo.
void GlTarget::Release() {
  if (colorTexture) glDeleteTextures(1, &colorTexture);
  if (colorBuffer) glDeleteRenderbuffers(1, &colorBuffer);
  if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
  if (fbo) glDeleteFramebuffers(1, &fbo);
  *this = GlTarget{};
}

GlResources::~GlResources() {
  for (auto& [id, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
  for (auto& [id, t] : targets_) t.Release();
}

// The returned reference survives later insertions, because unordered_map does not move its
// elements; it ends when ReleaseDeleted erases the entry.
const GlMesh& GlResources::Get(const Mesh& mesh) {
  GlMesh& g = meshes_[mesh.id()];
  // A new entry starts at version 0, so the version alone could match by chance. A zero vao marks
  // it as not yet uploaded.
  if (g.vao && g.version == mesh.version()) return g;
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    // Twelve floats make 48 bytes per vertex: position at byte 0, normal at 12, uv at 24, colour
    // at 32. The fill loop below must push them in this order.
    const GLsizei stride = 12 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (int i = 0; i < 4; ++i) {
      glEnableVertexAttribArray(4 + i);
      glVertexAttribDivisor(4 + i, 1);
    }
    // This binding is recorded in the vertex array itself. A later refresh binds just the vao, and
    // its index upload still lands in this ibo.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  }
  glBindVertexArray(g.vao);
  std::vector<float> data;
  data.reserve(mesh.vertices.size() * 12);
  // The mesh is const, so when the counts differ the normals are computed on a temporary copy.
  std::vector<glm::vec3> normals = mesh.normals;
  if (normals.size() != mesh.vertices.size()) {
    Mesh copy(mesh);
    copy.RecalculateNormals();
    normals = copy.normals;
  }
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    glm::vec2 uv = i < mesh.uv.size() ? mesh.uv[i] : glm::vec2(0.0f);
    glm::vec4 c = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1.0f);
    const glm::vec3& p = mesh.vertices[i];
    const glm::vec3& n = normals[i];
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
  }
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  // Indices past the vertex array would read out of bounds on the GPU: drop those triangles.
  std::vector<uint32_t> indices;
  indices.reserve(mesh.indices.size());
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    bool ok = mesh.indices[t] < mesh.vertices.size() && mesh.indices[t + 1] < mesh.vertices.size() &&
              mesh.indices[t + 2] < mesh.vertices.size();
    // A bad triangle becomes 0, 0, 0, which has no area. Keeping its three slots holds later index
    // positions steady for sub-mesh ranges: if triangle 1 is bad, triangle 2 still starts at index
    // 6.
    for (int k = 0; k < 3; ++k) indices.push_back(ok ? mesh.indices[t + k] : 0);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(), GL_STATIC_DRAW);
  g.version = mesh.version();
  return g;
}

GLuint GlResources::Get(const Texture& texture) {
  // Target may remake the texture after a size change, so ask again rather than keep the returned
  // name.
  if (auto* rt = dynamic_cast<const RenderTexture*>(&texture)) return Target(*rt).colorTexture;
  auto* pic = dynamic_cast<const Texture2D*>(&texture);
  if (!pic) return 0;
  Tex& t = textures_[texture.id()];
  if (t.id && t.version == texture.version()) return t.id;
  if (!t.id) glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pic->width(), pic->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, pic->pixels().data());
  SetSampling(texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR,
              texture.wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  t.version = texture.version();
  return t.id;
}

GlTarget& GlResources::Target(const RenderTexture& texture) {
  GlTarget& t = targets_[texture.id()];
  t.Resize(texture.width(), texture.height(), 0);
  return t;
}

void GlResources::ReleaseDeleted() {
  for (uint64_t id : Mesh::TakeReleasedIds()) {
    auto it = meshes_.find(id);
    if (it == meshes_.end()) continue;
    glDeleteVertexArrays(1, &it->second.vao);
    glDeleteBuffers(1, &it->second.vbo);
    glDeleteBuffers(1, &it->second.ibo);
    meshes_.erase(it);
  }
  // Both kinds of texture draw on the same ids, so each one is looked up in both maps. An id that
  // was never uploaded is in neither.
  for (uint64_t id : Texture::TakeReleasedIds()) {
    if (auto it = textures_.find(id); it != textures_.end()) {
      glDeleteTextures(1, &it->second.id);
      textures_.erase(it);
    }
    if (auto it = targets_.find(id); it != targets_.end()) {
      it->second.Release();
      targets_.erase(it);
    }
  }
}

}  // namespace engine
