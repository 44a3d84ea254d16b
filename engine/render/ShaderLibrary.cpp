/*
 * Keeps the GLSL text of the built-in shaders and a table from shader name to ShaderSource.
 * FindShader and RegisterShader share that table, which is filled with the built-ins the first
 * time either is called, so a registered shader can take over a built-in's name. The stage texts
 * carry no #version line; ShaderPrelude supplies it when a program is built. Defining NO_MAIN_TEX
 * or NO_SHADOWS cuts the texture or shadow lookup out of a variant.
 */
#include "engine/render/ShaderLibrary.h"

#include <map>

namespace engine {
namespace {

// Every mesh and UI shader starts from this vertex stage.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in vec4 a_Model0;
layout(location = 5) in vec4 a_Model1;
layout(location = 6) in vec4 a_Model2;
layout(location = 7) in vec4 a_Model3;
uniform mat4 u_ViewProj;
uniform mat4 u_ShadowMatrix;
out vec3 v_Normal;
out vec2 v_UV;
out vec4 v_Color;
out vec3 v_World;
out vec4 v_Shadow;
void main() {
  mat4 model = mat4(a_Model0, a_Model1, a_Model2, a_Model3);
  vec4 world = model * vec4(a_Position, 1.0);
  v_World = world.xyz;
  // The cofactor matrix: the inverse transpose up to a scale, which the normalize in the
  // fragment stage removes; far cheaper than inverse().
  // Its sign follows the determinant, so mirrored objects flip it back.
  mat3 m = mat3(model);
  mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  v_Normal = cofactor * a_Normal * sign(dot(cross(m[0], m[1]), m[2]));
  v_UV = a_UV;
  v_Color = a_Color;
  v_Shadow = u_ShadowMatrix * world;
  gl_Position = u_ViewProj * world;
}
)";

// Depth-only passes need the position alone.
constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 4) in vec4 a_Model0;
layout(location = 5) in vec4 a_Model1;
layout(location = 6) in vec4 a_Model2;
layout(location = 7) in vec4 a_Model3;
uniform mat4 u_ViewProj;
void main() {
  gl_Position = u_ViewProj * (mat4(a_Model0, a_Model1, a_Model2, a_Model3) * vec4(a_Position, 1.0));
}
)";

// Sunlight scaled by the shadow term, plus an ambient blend from ground to sky by the normal's y,
// then linear fog. Points outside the shadow map count as lit. With two of four taps lit and
// strength 0.6, the term is mix(1, 0.5, 0.6) = 0.7. A fog range of 10 to 30 gives 0.5 at distance
// 20, scaled by the fog colour's alpha; the 0.001 floor avoids dividing by zero when both ends are
// equal.
constexpr const char* kLitFragment = R"(
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
in vec3 v_World;
in vec4 v_Shadow;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _Flat;
uniform vec3 u_LightDir;
uniform vec3 u_LightColor;
uniform vec3 u_AmbientSky;
uniform vec3 u_AmbientGround;
uniform sampler2DShadow u_ShadowMap;
uniform float u_ShadowStrength;
uniform float u_ShadowBias;
uniform float u_ReceiveShadows;
uniform vec3 u_CameraPos;
uniform vec4 u_FogColor;
uniform vec2 u_FogRange;
out vec4 o_Color;
vec4 MainTexel() {
#ifdef NO_MAIN_TEX
  return vec4(1.0);
#else
  return texture(_MainTex, v_UV * _MainTex_ST.xy + _MainTex_ST.zw);
#endif
}
float ShadowTerm() {
#ifdef NO_SHADOWS
  return 1.0;
#else
  vec3 p = v_Shadow.xyz / v_Shadow.w * 0.5 + 0.5;
  if (u_ShadowStrength <= 0.0 || u_ReceiveShadows < 0.5 || p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
  // Four taps two texels apart, each blending 2x2 texels by the linear depth-compare filter:
  // soft edges without the map's squares showing up close to the camera.
  vec2 texel = 1.0 / vec2(textureSize(u_ShadowMap, 0));
  float z = p.z - u_ShadowBias;
  float s = texture(u_ShadowMap, vec3(p.xy + vec2(-1.0, -1.0) * texel, z)) +
            texture(u_ShadowMap, vec3(p.xy + vec2(1.0, -1.0) * texel, z)) +
            texture(u_ShadowMap, vec3(p.xy + vec2(-1.0, 1.0) * texel, z)) +
            texture(u_ShadowMap, vec3(p.xy + vec2(1.0, 1.0) * texel, z));
  return mix(1.0, s * 0.25, u_ShadowStrength);
#endif
}
void main() {
  vec4 albedo = _Color * v_Color * MainTexel();
  vec3 n = normalize(v_Normal);
  if (_Flat > 0.5) {
    // Faceted: the triangle's own normal, turned to the side the smooth one faces.
    vec3 face = normalize(cross(dFdx(v_World), dFdy(v_World)));
    n = dot(face, n) < 0.0 ? -face : face;
  }
  if (!gl_FrontFacing) n = -n;
  float direct = max(dot(n, -u_LightDir), 0.0) * ShadowTerm();
  vec3 ambient = mix(u_AmbientGround, u_AmbientSky, n.y * 0.5 + 0.5);
  vec3 color = albedo.rgb * (ambient + u_LightColor * direct);
  float fog = clamp((distance(v_World, u_CameraPos) - u_FogRange.x) / max(u_FogRange.y - u_FogRange.x, 0.001), 0.0, 1.0);
  o_Color = vec4(mix(color, u_FogColor.rgb, fog * u_FogColor.a), albedo.a);
}
)";

// Ignores lights, shadows and fog. _MainTex_ST scales before it offsets: (2, 2, 0.5, 0) turns uv
// (0.25, 0.5) into (1, 1).
constexpr const char* kUnlitFragment = R"(
in vec2 v_UV;
in vec4 v_Color;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
out vec4 o_Color;
vec4 MainTexel() {
#ifdef NO_MAIN_TEX
  return vec4(1.0);
#else
  return texture(_MainTex, v_UV * _MainTex_ST.xy + _MainTex_ST.zw);
#endif
}
void main() {
  o_Color = _Color * v_Color * MainTexel();
}
)";

// A vertical gradient by view direction: bottom below the horizon, horizon, top overhead.
constexpr const char* kSkyFragment = R"(
in vec3 v_World;
uniform vec3 u_CameraPos;
uniform vec4 _TopColor;
uniform vec4 _HorizonColor;
uniform vec4 _BottomColor;
uniform float _Exponent;
out vec4 o_Color;
void main() {
  float y = normalize(v_World - u_CameraPos).y;
  vec3 up = mix(_HorizonColor.rgb, _TopColor.rgb, pow(clamp(y, 0.0, 1.0), _Exponent));
  vec3 down = mix(_HorizonColor.rgb, _BottomColor.rgb, clamp(-y * 4.0, 0.0, 1.0));
  o_Color = vec4(y >= 0.0 ? up : down, 1.0);
}
)";


// Particles: a soft round spot unless a texture is given.
constexpr const char* kParticleFragment = R"(
in vec2 v_UV;
in vec4 v_Color;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _Soft;
out vec4 o_Color;
void main() {
  vec4 tex = texture(_MainTex, v_UV * _MainTex_ST.xy + _MainTex_ST.zw);
  float spot = 1.0 - smoothstep(0.6, 1.0, length(v_UV - 0.5) * 2.0);
  o_Color = _Color * v_Color * tex * vec4(1.0, 1.0, 1.0, mix(1.0, spot, _Soft));
}
)";

constexpr const char* kColorFragment = R"(
in vec4 v_Color;
out vec4 o_Color;
void main() { o_Color = v_Color; }
)";

// ShadowDepth and Silhouette share this stage. Its constant white puts 1 in the red channel, the
// channel the outline stage tests in its mask.
constexpr const char* kDepthFragment = R"(
out vec4 o_Color;
void main() { o_Color = vec4(1.0); }
)";

// Full-screen pass from a triangle made of gl_VertexID.
constexpr const char* kScreenVertex = R"(
out vec2 v_UV;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_UV = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Paints pixels outside the silhouette that lie within u_Width pixels of it.
constexpr const char* kOutlineFragment = R"(
in vec2 v_UV;
uniform sampler2D u_Mask;
uniform vec4 u_OutlineColor;
uniform float u_Width;
out vec4 o_Color;
void main() {
  vec2 texel = 1.0 / vec2(textureSize(u_Mask, 0));
  if (texture(u_Mask, v_UV).r > 0.5) discard;
  float hit = 0.0;
  for (int i = 0; i < 12; ++i) {
    float a = float(i) * 0.5235988;
    hit = max(hit, texture(u_Mask, v_UV + vec2(cos(a), sin(a)) * u_Width * texel).r);
    hit = max(hit, texture(u_Mask, v_UV + vec2(cos(a), sin(a)) * u_Width * 0.5 * texel).r);
  }
  if (hit < 0.01) discard;
  o_Color = vec4(u_OutlineColor.rgb, u_OutlineColor.a * hit);
}
)";

using Defaults = std::vector<std::pair<std::string, glm::vec4>>;
// Neutral values: a white tint and an unscaled, unshifted uv. GL starts uniforms at zero, which
// would multiply the colour away.
const Defaults kTexturedDefaults{{"_Color", glm::vec4(1)}, {"_MainTex_ST", glm::vec4(1, 1, 0, 0)}};

std::map<std::string, ShaderSource> Build() {
  std::map<std::string, ShaderSource> m;
  // std::move is only a cast here, so s.name is still intact when it serves as the key; the
  // assignment moves the contents afterwards.
  auto add = [&](ShaderSource s) { m[s.name] = std::move(s); };
  add({"Lit", kMeshVertex, kLitFragment, kTexturedDefaults});  // "_Flat" 1: faceted shading
  add({"Unlit", kMeshVertex, kUnlitFragment, kTexturedDefaults});
  add({"UI", kMeshVertex, kUnlitFragment, kTexturedDefaults});
  // Drawn as background, two-sided and without depth writes. An exponent below 1 brings the top
  // colour in early: at y = 0.25 the blend is already about 0.44.
  add({"Sky", kMeshVertex, kSkyFragment,
       {{"_TopColor", glm::vec4(0.33f, 0.62f, 0.98f, 1)},
        {"_HorizonColor", glm::vec4(0.80f, 0.91f, 1.0f, 1)},
        {"_BottomColor", glm::vec4(0.93f, 0.89f, 0.84f, 1)},
        {"_Exponent", glm::vec4(0.6f)}},
       RenderOrder::Background, true, false});
  // _Soft 1 applies the full round fade: opaque to 0.6 of the radius, half at 0.8, gone at the
  // rim. With 0 the texture's alpha stands alone.
  add({"Particle", kMeshVertex, kParticleFragment,
       {{"_Color", glm::vec4(1)}, {"_MainTex_ST", glm::vec4(1, 1, 0, 0)}, {"_Soft", glm::vec4(1)}},
       RenderOrder::Transparent, true, false});
  add({"Line", kMeshVertex, kColorFragment, {}});
  add({"ShadowDepth", kDepthVertex, kDepthFragment, {}});
  add({"Silhouette", kDepthVertex, kDepthFragment, {}});
  // Needs no vertex attributes: vertex ids 0, 1 and 2 land on (-1,-1), (3,-1) and (-1,3), one
  // triangle that covers the whole screen.
  add({"Outline", kScreenVertex, kOutlineFragment, {}});
  return m;
}

std::map<std::string, ShaderSource>& Shaders() {
  static std::map<std::string, ShaderSource> shaders = Build();
  return shaders;
}

}  // namespace

// The pointer stays good when other shaders are added, since map nodes do not move. Registering
// the same name overwrites the entry in place, so holders see the new values, while programs
// already linked keep the old code.
const ShaderSource* FindShader(const std::string& name) {
  auto it = Shaders().find(name);
  return it == Shaders().end() ? nullptr : &it->second;
}

void RegisterShader(ShaderSource source) {
  std::string name = source.name;
  // The vertex and fragment members are plain pointers, so the GLSL text is not copied and must
  // outlive the table, as string literals do.
  Shaders()[name] = std::move(source);
}

const char* MeshVertexShader() { return kMeshVertex; }

// Defines have to be appended after this text, because #version must come first. ES has no default
// precision for floats in fragment stages or for shadow samplers, so without these lines the lit
// shader would not compile there.
std::string ShaderPrelude(bool gles) {
  if (gles)
    return "#version 300 es\nprecision highp float;\nprecision highp int;\n"
           "precision highp sampler2D;\nprecision highp sampler2DShadow;\n";
  return "#version 330 core\n";
}

}  // namespace engine
