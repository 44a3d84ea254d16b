#pragma once
// The built-in shaders, written once in GLSL for both OpenGL 3.3 core and OpenGL ES 3.0:
// the renderer puts the version line and precision qualifiers of its context in front.
//
// Mesh and UI shaders share one vertex layout (position, normal, uv, colour, per-instance
// model matrix) and read material properties from uniforms of the same name ("_Color",
// "_MainTex" with "_MainTex_ST" = scale xy, offset zw).
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Which group a shader's draws belong to; opaque things are drawn first, then the
// background in the pixels they left, then transparent things back to front.
enum class RenderOrder { Background, Opaque, Transparent };

struct ShaderSource {
  std::string name;
  const char* vertex;
  const char* fragment;
  // Values of properties a material leaves unset (floats in x).
  std::vector<std::pair<std::string, glm::vec4>> defaults;
  RenderOrder order = RenderOrder::Opaque;
  bool twoSided = false;
  bool writesDepth = true;
};

// Material shaders: "Lit", "Unlit", "Sky", "UI" and those the game registers; the
// renderer's own passes: "Particle", "Line", "ShadowDepth", "Silhouette", "Outline".
const ShaderSource* FindShader(const std::string& name);
// Adds a material shader under its name (a game does at start-up, before anything draws);
// one of the same name is replaced.
void RegisterShader(ShaderSource source);
// The vertex stage of the material shaders, for registered ones to share: it passes on
// v_UV, v_Color, v_World, v_Normal and v_Shadow.
const char* MeshVertexShader();
// "#version 330 core" or "#version 300 es" with default precisions.
std::string ShaderPrelude(bool gles);

}  // namespace engine
