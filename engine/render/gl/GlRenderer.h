#pragma once
// Engine-internal: draws a frame with OpenGL 3.3 core or OpenGL ES 3.0 into an offscreen
// multisampled target the size of the screen (Input::ScreenSize); the window shows it
// letter-boxed, screenshots read it back.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gl/GlApi.h"
#include <glm/glm.hpp>

#include "engine/render/CanvasMesher.h"
#include "engine/render/FxMesher.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderQueue.h"

namespace engine {

class Camera;
class Material;
class OutlineEffect;

class GlRenderer : public RenderBackend {
 public:
  // samples: multisampling of the scene target (0: none).
  GlRenderer(bool gles, int samples);
  ~GlRenderer() override;

  void RenderFrame(RenderSystem& system) override;

  // The last frame, resolved: rows top to bottom, RGBA.
  std::vector<uint8_t> ReadPixels(int& width, int& height);
  // Draws the last frame into the window's framebuffer, centred in a box of that size.
  void PresentTo(int windowWidth, int windowHeight, int x, int y, int w, int h);

 private:
  struct FrameLight {
    glm::vec3 direction{0.3f, -0.8f, 0.5f};
    glm::vec3 color{1.0f};
    glm::vec3 ambientSky{0.6f}, ambientGround{0.4f};
    float shadowStrength = 0.0f;
    float shadowBias = 0.0f;
    glm::mat4 shadowMatrix{1.0f};
  };
  struct View {
    glm::mat4 viewProjection;
    glm::vec3 eye;
    glm::vec4 fogColor;
    glm::vec2 fogRange;
  };

  // Variants of a shader, by the lines its source tests with #ifdef.
  static constexpr unsigned kUntextured = 1;  // NO_MAIN_TEX: no texture in _MainTex
  static constexpr unsigned kUnshadowed = 2;  // NO_SHADOWS: no shadow map to sample
  struct ProgramVariants {
    std::unique_ptr<GlProgram> programs[4];
    bool failed[4] = {};
  };
  const GlProgram* Program(const std::string& shader, unsigned variant = 0);
  unsigned VariantFor(const Material& material, bool receiveShadows) const;
  void PrepareLight(RenderSystem& system, const Camera* main);
  void RenderCamera(RenderSystem& system, Camera& camera, bool toScreen);
  // override: one program for every batch (depth-only passes), materials ignored.
  // Batches [begin, end) of the queue.
  void DrawQueue(const RenderQueue& queue, const View& view, const GlProgram* override = nullptr, bool depthTest = true,
                 size_t begin = 0, size_t end = SIZE_MAX);
  void DrawBatch(const DrawBatch& batch, const View& view, const GlProgram* override, bool depthTest = true);
  void BindMaterial(const GlProgram& program, const Material& material);
  void BindFrameUniforms(const GlProgram& program, const View& view);
  // Particles and ribbons (trails, lines) the camera sees.
  void DrawEffects(const Camera& camera, const View& view);
  void DrawCanvas(const CanvasDrawList& list, const View& view);
  void DrawLines(RenderSystem& system, const View& view);
  void DrawOutline(RenderSystem& system, const OutlineEffect& outline, const Camera& camera, const View& view);
  void DrawDynamic(GLenum mode, const std::vector<UiVertex>& vertices, const GlProgram& program);
  void DrawDynamic(GLenum mode, const UiVertex* vertices, size_t count, const GlProgram& program);
  void SetState(bool blend, bool depthTest, bool depthWrite, bool cull);

  bool gles_;
  int samples_;
  GLuint instanceBuffer_ = 0;
  GLuint dynamicVao_ = 0, dynamicVbo_ = 0;
  GLuint emptyVao_ = 0;
  GLuint shadowFbo_ = 0, shadowTexture_ = 0;
  GLuint whiteTexture_ = 0;
  int shadowSize_ = 1024;
  std::unique_ptr<GlResources> resources_;
  std::map<std::string, ProgramVariants> programs_;
  GlTarget main_;      // multisampled scene (unused without multisampling)
  GlTarget resolved_;  // what the window and screenshots show; the scene itself without multisampling
  GlTarget mask_;      // outline silhouettes
  RenderQueue queue_;
  std::vector<CanvasDrawList> canvases_;
  std::vector<UiVertex> fxVertices_;
  std::vector<ParticleBatch> particleBatches_;
  FrameLight light_;
  int drawCalls_ = 0;
  int instances_ = 0;
};

}  // namespace engine
