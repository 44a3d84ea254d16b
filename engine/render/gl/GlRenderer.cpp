/*
 * Draws a frame in a fixed order: light and shadow map, cameras with a target texture, screen
 * cameras by depth, the multisample resolve, then screen-space canvases. Each camera builds queue_
 * and draws it batch by batch through DrawBatch, which picks a program, sets uniforms and GL
 * state, and issues one instanced call. The passes share queue_, instanceBuffer_ and light_, so a
 * queue must be drawn before the next one is built, and PrepareLight must run before any camera.
 * The picture ends up in resolved_, which PresentTo and ReadPixels read. All of it needs the GL
 * context current.
 */
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fx/FxSystem.h"
#include "engine/fx/LineRenderer.h"
#include "engine/input/Input.h"
#include "engine/render/BuiltinMeshes.h"
#include "engine/render/Camera.h"
#include "engine/render/FxMesher.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/ui/UIMaterial.h"

namespace engine {
namespace {

// Instance matrices lie back to back, 64 bytes each; the uploads and the attribute offsets in
// DrawBatch both count on this.
constexpr GLsizei kInstanceStride = sizeof(glm::mat4);

Material& DefaultSky() {
  static Material sky("Sky");
  return sky;
}

// A linear search. The pointer leads into the source's own defaults, so it must not outlive them;
// null means the shader names no default.
const glm::vec4* ShaderDefault(const ShaderSource& s, const std::string& name) {
  for (auto& [key, value] : s.defaults)
    if (key == name) return &value;
  return nullptr;
}

}  // namespace

GlRenderer::GlRenderer(bool gles, int samples) : gles_(gles), samples_(std::clamp(samples, 0, 8)) {
  glGenBuffers(1, &instanceBuffer_);
  // The instance buffer has to exist first, since its name is handed over here.
  resources_ = std::make_unique<GlResources>(instanceBuffer_);

  glGenVertexArrays(1, &dynamicVao_);
  glGenBuffers(1, &dynamicVbo_);
  glBindVertexArray(dynamicVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
  // Same attribute locations as meshes use, so one shader serves both. Locations 1 and 4 to 7 stay
  // disabled in this vertex array, which makes shaders read the constants set below.
  const GLsizei stride = sizeof(UiVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
  glGenVertexArrays(1, &emptyVao_);
  // Streams without normals or instance matrices read these constants: facing the
  // camera, placed in world (or canvas) space as given.
  glVertexAttrib4f(1, 0, 0, -1, 0);
  // A mat4 attribute takes four locations in a row, one column each: this is the identity.
  // Constant attribute values belong to the context, not to a vertex array.
  glVertexAttrib4f(4, 1, 0, 0, 0);
  glVertexAttrib4f(5, 0, 1, 0, 0);
  glVertexAttrib4f(6, 0, 0, 1, 0);
  glVertexAttrib4f(7, 0, 0, 0, 1);

  glGenTextures(1, &shadowTexture_);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowSize_, shadowSize_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
  // With comparison on, sampling returns the result of "reference depth <= stored depth" instead
  // of a depth, and the linear filter can blend neighbouring results into a softer edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
  // The framebuffer has depth only, so colour output and reading are switched off for it.
  GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);

  // Bound wherever a material has no texture: multiplying by white changes nothing.
  glGenTextures(1, &whiteTexture_);
  glBindTexture(GL_TEXTURE_2D, whiteTexture_);
  const uint8_t white[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  SetSampling(GL_NEAREST, GL_CLAMP_TO_EDGE);

  glFrontFace(GL_CW);  // clockwise seen from the front, in a left-handed world (see DrawBatch)
  glCullFace(GL_BACK);
  // Alpha gets its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5
  // = 0.75. Using the source alpha for it as well would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GlRenderer::~GlRenderer() {
  // Programs and GPU copies are freed here by hand, while the buffer the meshes' vertex arrays
  // refer to still exists.
  programs_.clear();
  resources_.reset();
  main_.Release();
  resolved_.Release();
  mask_.Release();
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteBuffers(1, &dynamicVbo_);
  glDeleteVertexArrays(1, &dynamicVao_);
  glDeleteVertexArrays(1, &emptyVao_);
  glDeleteFramebuffers(1, &shadowFbo_);
  glDeleteTextures(1, &shadowTexture_);
  glDeleteTextures(1, &whiteTexture_);
}

// Builds a variant on first use and keeps it. The pointer belongs to programs_ and stays good
// until the renderer is destroyed; null means the caller must skip the draw.
const GlProgram* GlRenderer::Program(const std::string& shader, unsigned variant) {
  ProgramVariants& variants = programs_[shader];
  // A failure is remembered too, so a broken shader is not compiled and logged again for each
  // draw.
  if (variants.programs[variant] || variants.failed[variant]) return variants.programs[variant].get();
  const ShaderSource* source = FindShader(shader);
  std::string error = "unknown shader";
  std::string defines;
  // The variant is a set of bits and also the array index: 3 means both lines, and values above 3
  // are out of range.
  if (variant & kUntextured) defines += "#define NO_MAIN_TEX\n";
  if (variant & kUnshadowed) defines += "#define NO_SHADOWS\n";
  variants.programs[variant] = source ? GlProgram::Build(*source, gles_, defines, error) : nullptr;
  if (!variants.programs[variant]) {
    // Once the plain variant has failed, the other variants of that shader fail without a further
    // message.
    if (!variants.failed[0] && !variants.failed[variant]) Log::Error("Shader \"" + shader + "\" cannot be used: " + error);
    variants.failed[variant] = true;
  }
  return variants.programs[variant].get();
}

unsigned GlRenderer::VariantFor(const Material& material, bool receiveShadows) const {
  // Leaving out what a pixel would only multiply by one: the white texture, the lit
  // side of no shadow.
  unsigned v = material.GetTexture() ? 0u : kUntextured;
  // Depends on light_, so the answer holds only after PrepareLight has run for this frame. No
  // texture and no shadow gives 1 | 2 = 3.
  if (!receiveShadows || light_.shadowStrength <= 0.0f) v |= kUnshadowed;
  return v;
}

// Sets all four states each time, so a draw inherits none of them from the one before. The depth
// mask also governs glClear, which is why passes turn it back on before clearing depth.
void GlRenderer::SetState(bool blend, bool depthTest, bool depthWrite, bool cull) {
  blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
  glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
  cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
}

void GlRenderer::RenderFrame(RenderSystem& system) {
  // Done before any lookup of the frame, so copies of deleted objects are gone before new ones are
  // made.
  resources_->ReleaseDeleted();
  drawCalls_ = 0;
  instances_ = 0;
  glm::ivec2 screenSize = Input::ScreenSize();
  int w = screenSize.x, h = screenSize.y;
  // Without multisampling the scene is drawn straight into the picture: nothing to copy.
  if (samples_ > 0) {
    main_.Resize(w, h, samples_);
    // No depth buffer here: only colour is resolved into it, and screen canvases draw without a
    // depth test.
    resolved_.Resize(w, h, 0, false);
  } else {
    // Here the scene itself is drawn into this target, so it needs depth.
    resolved_.Resize(w, h, 0, true);
  }
  GlTarget& scene = samples_ > 0 ? main_ : resolved_;

  std::vector<Camera*> cameras = Camera::allCameras();
  // Higher depth draws later and so on top; the stable sort keeps cameras of equal depth in their
  // listed order.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  // One shadow map, placed around the main camera, serves all cameras of the frame. This leaves
  // another framebuffer and viewport bound, so the scene target is bound after it.
  PrepareLight(system, Camera::main());

  glBindFramebuffer(GL_FRAMEBUFFER, scene.fbo);
  glViewport(0, 0, w, h);
  glDepthMask(GL_TRUE);
  // Covers the parts of the picture that no camera's rectangle reaches.
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Cameras drawing into textures first, so the screen's cameras and UI can show them.
  for (Camera* c : cameras)
    if (c->targetTexture) RenderCamera(system, *c, false);
  canvases_ = CanvasMesher::Build(Camera::main());
  for (Camera* c : cameras)
    if (!c->targetTexture) RenderCamera(system, *c, true);
  if (samples_ > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, main_.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.fbo);
    // A multisample resolve needs equal rectangles on both sides, which holds because both targets
    // were sized to w by h above. The scissor test must be off, as it would cut the copy.
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  // Screen-space canvases over everything, in screen pixels, after the resolve: flat
  // rectangles and text gain nothing from multisampling.
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_.fbo);
  glViewport(0, 0, w, h);
  // One unit is one pixel, with the origin at the bottom left: in a picture 1920 wide, x = 960
  // lands in the middle. The wide depth range keeps elements with a large z from being clipped.
  View screen{glm::orthoLH_NO(0.0f, float(w), 0.0f, float(h), -100000.0f, 100000.0f), glm::vec3(0.0f),
              glm::vec4(0.0f), glm::vec2(0.0f)};
  for (const CanvasDrawList& list : canvases_)
    if (!list.worldSpace) DrawCanvas(list, screen);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);

  RenderStats& stats = system.stats();
  // Shadow and outline passes count as well; instances are counted in DrawBatch only.
  stats.drawCalls = drawCalls_;
  stats.instances = instances_;
  stats.cameras = int(cameras.size());
}

void GlRenderer::PrepareLight(RenderSystem& system, const Camera* main) {
  // The reset puts shadow strength at 0, so each early return below leaves the frame without
  // shadows.
  light_ = FrameLight{};
  Light* l = Light::main();
  if (l) {
    light_.direction = glm::normalize(l->direction());
    light_.color = glm::vec3(l->color) * l->intensity;
    light_.ambientSky = glm::vec3(l->ambientSkyColor);
    light_.ambientGround = glm::vec3(l->ambientGroundColor);
  } else {
    // A scene without a light gets a warm one from above and a bluish ambient, so it is not black.
    light_.direction = glm::normalize(glm::vec3(0.35f, -0.8f, 0.45f));
    light_.color = glm::vec3(1.0f, 0.96f, 0.9f);
    light_.ambientSky = glm::vec3(0.62f, 0.68f, 0.78f);
    light_.ambientGround = glm::vec3(0.42f, 0.40f, 0.38f);
  }
  if (!l || !l->shadows || l->shadowStrength <= 0 || !main) return;

  float d = std::max(l->shadowDistance, 1.0f);
  glm::vec3 dir = light_.direction;
  // An up vector nearly parallel to the view direction gives lookAt no usable side axis, so a
  // light shining almost straight down or up uses z instead.
  glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  // The map covers a square d wide. Centring it d / 2 ahead of the camera spends it on what lies
  // in front: with d = 40 the centre is 20 units ahead.
  glm::vec3 center = main->transform().position() + main->transform().forward() * (d * 0.5f);
  // Looks from the world origin, so it only rotates. Light-space positions then do not shift with
  // the camera, which the snapping below depends on.
  glm::mat4 view = glm::lookAtLH(glm::vec3(0.0f), dir, up);
  // Whole texels of movement only, so shadow edges do not crawl as the camera moves.
  float texel = d / float(shadowSize_);
  // With d = 50 a texel is 50 / 1024 = 0.0488 units, so x = 1.03 becomes 21 texels, 1.0254. Depth
  // needs no snapping.
  glm::vec3 lc = glm::vec3(view * glm::vec4(center, 1.0f));
  lc.x = std::floor(lc.x / texel) * texel;
  lc.y = std::floor(lc.y / texel) * texel;
  float half = d * 0.5f;
  // Depth from well behind the area (tall casters) to a little past it.
  float nearZ = lc.z - d * 1.5f, farZ = lc.z + d;
  glm::mat4 proj = glm::orthoLH_NO(lc.x - half, lc.x + half, lc.y - half, lc.y + half, nearZ, farZ);
  glm::mat4 lightVP = proj * view;

  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glViewport(0, 0, shadowSize_, shadowSize_);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes stored depths away from the light, more on steep slopes, so that lit surfaces do not
  // shadow themselves.
  glPolygonOffset(2.0f, 4.0f);
  // Takes over queue_, which is free again as soon as the draw below is done.
  queue_.Build(system.meshRenderers(), lightVP, center - dir * d, main->cullingMask, RenderPass::ShadowCasters);
  View v{lightVP, center - dir * d, glm::vec4(0.0f), glm::vec2(0.0f)};
  DrawQueue(queue_, v, Program("ShadowDepth"));
  glDisable(GL_POLYGON_OFFSET_FILL);
  light_.shadowMatrix = lightVP;
  // Set only once the map is drawn: this is what turns shadows on for the cameras that follow.
  light_.shadowStrength = std::clamp(l->shadowStrength, 0.0f, 1.0f);
  // The depth range is 2.5 d, so d cancels out: 2 / (1024 * 2.5) is about 0.00078 at any shadow
  // distance.
  light_.shadowBias = 2.0f * texel / (farZ - nearZ);  // two texels, in the map's depth units
}

void GlRenderer::RenderCamera(RenderSystem& system, Camera& camera, bool toScreen) {
  // A camera without a target texture draws into the scene target, the same one RenderFrame
  // cleared.
  GlTarget& target = camera.targetTexture ? resources_->Target(*camera.targetTexture) : samples_ > 0 ? main_ : resolved_;
  glm::vec4 r = camera.pixelRect();
  glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
  glViewport(GLint(r.x), GLint(r.y), GLsizei(r.z), GLsizei(r.w));
  // glClear ignores the viewport; without the scissor, a camera with a small rectangle would wipe
  // the whole target.
  glEnable(GL_SCISSOR_TEST);
  glScissor(GLint(r.x), GLint(r.y), GLsizei(r.z), GLsizei(r.w));
  glDepthMask(GL_TRUE);
  const glm::vec4& bg = camera.backgroundColor;
  glClearColor(bg.r, bg.g, bg.b, bg.a);
  // Depth keeps the colours already there and draws over them; Nothing keeps depth too, so earlier
  // cameras' objects can still hide this one's.
  switch (camera.clearFlags) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor: glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
  }

  Material* sky = camera.skyMaterial ? camera.skyMaterial.get() : &DefaultSky();
  glm::vec4 fog = camera.fogColor;
  if (camera.clearFlags == CameraClearFlags::Skybox) {
    const ShaderSource* s = FindShader(sky->shader());
    const glm::vec4* horizon = s ? ShaderDefault(*s, "_HorizonColor") : nullptr;
    // Fog takes the sky's horizon colour, so far objects fade into the sky behind them. The
    // material's value wins, then the shader's default, then the camera's fog colour; alpha stays
    // the camera's.
    glm::vec4 c = sky->HasProperty("_HorizonColor") ? sky->GetColor("_HorizonColor") : horizon ? *horizon : fog;
    fog = glm::vec4(glm::vec3(c), fog.a);
  }
  View view{camera.viewProjectionMatrix(), camera.transform().position(), fog, glm::vec2(camera.fogStart, camera.fogEnd)};
  const glm::mat4* shadowVolume = light_.shadowStrength > 0.0f ? &light_.shadowMatrix : nullptr;
  queue_.Build(system.meshRenderers(), view.viewProjection, view.eye, camera.cullingMask, RenderPass::Color, shadowVolume);
  // Stops at the first background batch, so the sky can go in between.
  DrawQueue(queue_, view, nullptr, true, 0, queue_.firstBackground());
  if (camera.clearFlags == CameraClearFlags::Skybox) {
    // After opaque things, depth-tested: only uncovered pixels pay for the sky. Sky objects
    // of the scene come next and cover it.
    const Mesh& sphere = *BuiltinMesh("Sphere");
    // Centred on the eye, so the camera never gets nearer to the sky, and scaled with the far
    // plane.
    glm::mat4 model = glm::translate(glm::mat4(1.0f), view.eye) * glm::scale(glm::mat4(1.0f), glm::vec3(camera.farClipPlane * 1.8f));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // This replaces the queue's matrices in the shared buffer. The DrawQueue after it uploads them
    // again, so the two must not be merged into one upload.
    glBufferData(GL_ARRAY_BUFFER, kInstanceStride, &model, GL_STREAM_DRAW);
    if (const ShaderSource* s = FindShader(sky->shader())) DrawBatch({&sphere, 0, sky, s, 0, 1}, view, nullptr);
  }
  DrawQueue(queue_, view, nullptr, true, queue_.firstBackground());
  // Effects, canvases and lines test depth without writing it, so they come after everything that
  // fills the depth buffer.
  DrawEffects(camera, view);
  for (const CanvasDrawList& list : canvases_)
    if (list.worldSpace && list.camera == &camera) DrawCanvas(list, view);
  // Debug lines are left out of pictures drawn into textures.
  if (toScreen) DrawLines(system, view);
  if (const OutlineEffect* outline = OutlineEffect::For(camera)) DrawOutline(system, *outline, camera, view);
  glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::DrawQueue(const RenderQueue& queue, const View& view, const GlProgram* override, bool depthTest,
                           size_t begin, size_t end) {
  // The default end, SIZE_MAX, becomes the number of batches; an empty range draws nothing.
  end = std::min(end, queue.batches().size());
  if (begin >= end) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Uploads all instances even for a part of the batches, because firstInstance counts from the
  // start of the whole array.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(queue.instances().size() * kInstanceStride), queue.instances().data(), GL_STREAM_DRAW);
  for (size_t i = begin; i < end; ++i) DrawBatch(queue.batches()[i], view, override, depthTest);
}

void GlRenderer::DrawBatch(const engine::DrawBatch& batch, const View& view, const GlProgram* override, bool depthTest) {
  const GlProgram* p = override ? override : Program(batch.shader->name, VariantFor(*batch.material, batch.receiveShadows));
  if (!p) return;
  SubMesh sub = batch.mesh->GetSubMesh(batch.subMesh);
  // The sum is made in 64 bits: 4294967290 + 12 would wrap to 6 in 32 bits and pass the test. A
  // range past the index data is skipped, not drawn.
  if (sub.indexStart + uint64_t(sub.indexCount) > batch.mesh->indices.size() || sub.indexCount == 0) return;
  glUseProgram(p->id());
  BindFrameUniforms(*p, view);
  if (override) {
    // Depth writes follow the depth test: the shadow pass does both, the silhouette pass neither.
    SetState(false, depthTest, depthTest, true);
  } else {
    BindMaterial(*p, *batch.material);
    p->Set("u_ReceiveShadows", batch.receiveShadows ? 1.0f : 0.0f);
    // Either the material or the shader's order can make a batch transparent. It then blends and
    // writes no depth, so it does not hide what is drawn behind it later.
    bool transparent = batch.material->transparent() || batch.shader->order == RenderOrder::Transparent;
    SetState(transparent, true, batch.shader->writesDepth && !transparent, !batch.shader->twoSided);
  }
  // Mirroring turns the triangles' winding round, so the front side has to be switched or culling
  // would remove the wrong faces.
  glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
  const GlMesh& m = resources_->Get(*batch.mesh);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // The instanced call has no first-instance argument, so the matrix columns are pointed at the
  // batch's first one instead. For firstInstance 3, column 2 starts at 3 * 64 + 2 * 16 = 224
  // bytes. The mesh's vertex array remembers this, so each batch sets it anew.
  for (int i = 0; i < 4; ++i) {
    glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                          reinterpret_cast<void*>(size_t(batch.firstInstance) * kInstanceStride + i * sizeof(glm::vec4)));
  }
  // The offset is in bytes: indexStart 36 is byte 144.
  glDrawElementsInstanced(GL_TRIANGLES, GLsizei(sub.indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<void*>(size_t(sub.indexStart) * sizeof(uint32_t)), GLsizei(batch.instanceCount));
  ++drawCalls_;
  instances_ += int(batch.instanceCount);
}

// glUniform writes to the program in use, so p must be made current first. Uniforms the program
// lacks have location -1 and are ignored.
void GlRenderer::BindFrameUniforms(const GlProgram& p, const View& view) {
  p.Set("u_ViewProj", view.viewProjection);
  p.Set("u_CameraPos", view.eye);
  p.Set("u_FogColor", view.fogColor);
  p.Set("u_FogRange", view.fogRange);
  p.Set("u_LightDir", light_.direction);
  p.Set("u_LightColor", light_.color);
  p.Set("u_AmbientSky", light_.ambientSky);
  p.Set("u_AmbientGround", light_.ambientGround);
  p.Set("u_ShadowStrength", light_.shadowStrength);
  p.Set("u_ShadowMatrix", light_.shadowMatrix);
  p.Set("u_ShadowBias", light_.shadowBias);
  int unit = p.Unit("u_ShadowMap");
  // Programs without the shadow sampler have no unit for it, and -1 is not a valid offset.
  if (unit >= 0) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  }
}

void GlRenderer::BindMaterial(const GlProgram& p, const Material& material) {
  const MaterialProperties& props = material.properties();
  // Walks the program's uniforms, not the material's properties, so a value the material lacks is
  // set to the shader's default or zero and nothing stays over from the last material.
  for (const GlProgram::Uniform& u : p.materialUniforms()) {
    const glm::vec4* fallback = ShaderDefault(p.source(), u.name);
    if (u.type == GL_FLOAT) {
      auto it = props.floats.find(u.name);
      glUniform1f(u.location, it != props.floats.end() ? it->second : (fallback ? fallback->x : 0.0f));
    } else if (u.type == GL_FLOAT_VEC4) {
      glm::vec4 v = fallback ? *fallback : glm::vec4(0.0f);
      // "_MainTex_ST" minus its last three letters is "_MainTex", whose scale goes to xy and
      // offset to zw. Without such a texture entry the default stays.
      if (u.name.size() > 3 && u.name.ends_with("_ST")) {
        auto it = props.textures.find(u.name.substr(0, u.name.size() - 3));
        if (it != props.textures.end()) v = glm::vec4(it->second.scale, it->second.offset);
      } else if (auto it = props.vectors.find(u.name); it != props.vectors.end()) {
        v = it->second;
      }
      glUniform4f(u.location, v.x, v.y, v.z, v.w);
    } else if (u.type == GL_SAMPLER_2D) {
      Texture* tex = material.GetTexture(u.name);
      GLuint id = tex ? resources_->Get(*tex) : 0;
      glActiveTexture(GL_TEXTURE0 + u.unit);
      glBindTexture(GL_TEXTURE_2D, id ? id : whiteTexture_);
    }
  }
}

void GlRenderer::DrawEffects(const Camera& camera, const View& view) {
  static Material spots("Particle");
  static Material ribbons = [] {
    Material m("Particle");
    m.SetFloat("_Soft", 0.0f);
    return m;
  }();
  const GlProgram* p = Program("Particle");
  FxSystem* fx = Engine::Current().FindSubsystem<FxSystem>();
  // Line renderers are drawn here too, so without an FxSystem they do not appear either.
  if (!p || !fx) return;
  auto draw = [&](const Material& m, const UiVertex* v, size_t count) {
    if (count == 0) return;
    glUseProgram(p->id());
    BindFrameUniforms(*p, view);
    BindMaterial(*p, m);
    // Blended, hidden by solid things but not by each other, and visible from both sides.
    SetState(true, true, false, false);
    DrawDynamic(GL_TRIANGLES, v, count, *p);
  };
  // Clearing keeps the memory, so later cameras and frames can refill the array without
  // allocating.
  fxVertices_.clear();
  FxMesher::Ribbons(fx->trails(), FindObjectsOfType<LineRenderer>(), camera, fxVertices_);
  draw(ribbons, fxVertices_.data(), fxVertices_.size());
  fxVertices_.clear();
  particleBatches_.clear();
  // All particles share one array and each batch is a slice of it. Pointers into it are taken only
  // below, once it has stopped growing.
  FxMesher::Particles(fx->particleSystems(), camera, fxVertices_, &particleBatches_);
  for (const ParticleBatch& b : particleBatches_) {
    // Only a material of the particle shader draws particles; any other falls back to the spot.
    const Material& m = b.material && b.material->shader() == "Particle" ? *b.material : spots;
    draw(m, fxVertices_.data() + b.first, b.count);
  }
}

void GlRenderer::DrawCanvas(const CanvasDrawList& list, const View& view) {
  if (list.vertices.empty()) return;
  glBindVertexArray(dynamicVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
  // One upload for the whole list; each graphic then draws its own range of vertices.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(UiVertex)), list.vertices.data(), GL_STREAM_DRAW);
  GLint viewport[4];
  // Clip rectangles are relative to the viewport but glScissor counts from the target's corner, so
  // the viewport's origin is added: at viewport x 100, a clip x of 20.7 becomes 120.
  glGetIntegerv(GL_VIEWPORT, viewport);
  for (const UiDraw& d : list.draws) {
    // A graphic's own values over the shader's defaults, its sprite as the main texture.
    Material m(d.material && !d.material->shader.empty() ? d.material->shader : "UI");
    if (d.material) {
      for (const UIMaterial::Property& p : d.material->properties()) {
        const std::string& name = UIMaterial::PropertyName(p.id);
        // Plain numbers travel in the x of the same vec4 that holds colours.
        p.isColor ? m.SetColor(name, p.value) : m.SetFloat(name, p.value.x);
      }
    }
    // Must come before VariantFor, which picks the untextured variant by looking at this texture.
    m.SetTexture("_MainTex", d.texture);
    const GlProgram* p = Program(m.shader(), VariantFor(m, false));
    if (!p) continue;
    glUseProgram(p->id());
    BindFrameUniforms(*p, view);
    BindMaterial(*p, m);
    // World-space canvases can be hidden by the scene; screen ones ignore depth, so list order
    // alone decides what is on top.
    SetState(true, list.worldSpace, false, false);
    if (d.clipped) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(GLint(std::floor(d.clip.x)) + viewport[0], GLint(std::floor(d.clip.y)) + viewport[1],
                GLsizei(std::ceil(d.clip.z)), GLsizei(std::ceil(d.clip.w)));
    } else {
      // Keeps the previous graphic's clip from applying to this one.
      glDisable(GL_SCISSOR_TEST);
    }
    glBindVertexArray(dynamicVao_);
    glDrawArrays(GL_TRIANGLES, GLint(d.firstVertex), GLsizei(d.vertexCount));
    ++drawCalls_;
  }
  glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::DrawDynamic(GLenum mode, const std::vector<UiVertex>& vertices, const GlProgram& program) {
  DrawDynamic(mode, vertices.data(), vertices.size(), program);
}

// Replaces the buffer's contents, so the slice passed in starts at vertex 0. Uniforms and GL state
// are the caller's job and must be set before.
void GlRenderer::DrawDynamic(GLenum mode, const UiVertex* vertices, size_t count, const GlProgram& program) {
  if (count == 0) return;
  glUseProgram(program.id());
  glBindVertexArray(dynamicVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(count * sizeof(UiVertex)), vertices, GL_STREAM_DRAW);
  glDrawArrays(mode, 0, GLsizei(count));
  ++drawCalls_;
}

void GlRenderer::DrawLines(RenderSystem& system, const View& view) {
  if (system.debugLines().empty()) return;
  const GlProgram* p = Program("Line");
  if (!p) return;
  std::vector<UiVertex> v;
  for (const DebugLine& l : system.debugLines()) {
    v.push_back({l.from, glm::vec2(0.0f), l.color});
    v.push_back({l.to, glm::vec2(0.0f), l.color});
  }
  // Needed before the uniforms; the same call inside DrawDynamic would come too late for them.
  glUseProgram(p->id());
  BindFrameUniforms(*p, view);
  SetState(true, true, false, false);
  DrawDynamic(GL_LINES, v, *p);
}

void GlRenderer::DrawOutline(RenderSystem& system, const OutlineEffect& outline, const Camera& camera, const View& view) {
  const GlProgram* silhouette = Program("Silhouette");
  const GlProgram* composite = Program("Outline");
  if (!silhouette || !composite) return;
  glm::vec4 r = camera.pixelRect();
  GLint targetFbo = 0;
  // The mask pass below binds its own framebuffer, so the camera's target is noted here to be
  // restored for the composite.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &targetFbo);
  mask_.Resize(int(r.z), int(r.w), 0, false);  // binds the mask's framebuffer when it makes one
  // The camera's scissor rectangle is in its target's coordinates and would cut into the mask,
  // which starts at 0, 0.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, mask_.fbo);
  glViewport(0, 0, mask_.width, mask_.height);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  // Rebuilds queue_ for the outlined layers, so the camera's own batches must already be drawn.
  queue_.Build(system.meshRenderers(), view.viewProjection, view.eye, outline.layers, RenderPass::Silhouette);
  DrawQueue(queue_, view, silhouette, false);  // the whole silhouette, hidden parts too
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(targetFbo));
  glViewport(GLint(r.x), GLint(r.y), GLsizei(r.z), GLsizei(r.w));
  glEnable(GL_SCISSOR_TEST);
  glUseProgram(composite->id());
  // If the program has no such sampler, Unit gives a negative number; unit 0 is used then, as a
  // unit below GL_TEXTURE0 is an error.
  glActiveTexture(GL_TEXTURE0 + std::max(composite->Unit("u_Mask"), 0));
  glBindTexture(GL_TEXTURE_2D, mask_.colorTexture);
  composite->Set("u_OutlineColor", outline.color);
  composite->Set("u_Width", std::max(outline.width, 0.5f));
  SetState(true, false, false, false);
  // Three vertices without attributes; the core profile still demands a bound vertex array.
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++drawCalls_;
}

std::vector<uint8_t> GlRenderer::ReadPixels(int& width, int& height) {
  width = resolved_.width;
  height = resolved_.height;
  std::vector<uint8_t> rows(size_t(width) * height * 4);
  // Before the first frame there is no target, and reading would take the window's framebuffer
  // instead.
  if (!resolved_.fbo) return rows;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<uint8_t> bottomUp(rows.size());
  // GL's first row is the bottom one, so the loop below turns the rows over: with height 3, row 0
  // comes from row 2. The call waits until the GPU has finished the picture.
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  size_t stride = size_t(width) * 4;
  for (int y = 0; y < height; ++y)
    std::copy_n(&bottomUp[size_t(height - 1 - y) * stride], stride, &rows[size_t(y) * stride]);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return rows;
}

void GlRenderer::PresentTo(int windowWidth, int windowHeight, int x, int y, int w, int h) {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The scissor would limit both the clear and the blit.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, windowWidth, windowHeight);
  // Black bars only where the picture leaves some.
  bool covers = resolved_.fbo && x <= 0 && y <= 0 && x + w >= windowWidth && y + h >= windowHeight;
  if (!covers) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // Before the first frame the window just stays black.
  if (!resolved_.fbo) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.fbo);
  // Pixel for pixel at the picture's own size: nothing to filter.
  GLenum filter = w == resolved_.width && h == resolved_.height ? GL_NEAREST : GL_LINEAR;
  // Stretches the picture to the box as given, so keeping its proportions is up to the caller.
  glBlitFramebuffer(0, 0, resolved_.width, resolved_.height, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT, filter);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
