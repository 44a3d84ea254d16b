/*
 * Holds three fragment shaders as source text and hands them to the shader library under the names
 * that materials use. All three share the engine's mesh vertex stage, which feeds them v_UV and
 * v_Color, and each is registered with default uniform values, so a material need only set what
 * differs. The shaders do not animate by themselves: other code has to move _R and _Progression.
 */
#include "game/ui/UiShaders.h"

#include <glm/glm.hpp>

#include "engine/render/ShaderLibrary.h"

namespace game {
namespace {

// Four corner colours blended over the whole bar (uv spans the full bar even when filled).
constexpr const char* kFillBarFragment = R"(
in vec2 v_UV;
in vec4 v_Color;
uniform vec4 _TopLeftColor;
uniform vec4 _TopRightColor;
uniform vec4 _BottomLeftColor;
uniform vec4 _BottomRightColor;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
out vec4 o_Color;
void main() {
  vec4 bottom = mix(_BottomLeftColor, _BottomRightColor, v_UV.x);
  vec4 top = mix(_TopLeftColor, _TopRightColor, v_UV.x);
  o_Color = mix(bottom, top, v_UV.y) * v_Color * texture(_MainTex, v_UV * _MainTex_ST.xy + _MainTex_ST.zw);
}
)";

// A ring growing with "_R" (0..1 of the quad's half size) that fades as it grows.
constexpr const char* kTapRippleFragment = R"(
in vec2 v_UV;
in vec4 v_Color;
uniform vec4 _Color;
uniform float _R;
out vec4 o_Color;
void main() {
  float d = length(v_UV - 0.5) * 2.0;
  float width = 0.08 + 0.12 * _R;
  float ring = smoothstep(_R - width, _R - width * 0.5, d) * (1.0 - smoothstep(_R, _R + 0.03, d));
  o_Color = vec4(_Color.rgb, _Color.a * ring * (1.0 - _R)) * v_Color;
}
)";

// A bright diagonal band across the icon, centred where u + v equals "_Progression".
constexpr const char* kIconSweepFragment = R"(
in vec2 v_UV;
in vec4 v_Color;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _Progression;
uniform float _Width;
out vec4 o_Color;
void main() {
  vec4 base = _Color * v_Color * texture(_MainTex, v_UV * _MainTex_ST.xy + _MainTex_ST.zw);
  float band = 1.0 - smoothstep(0.0, _Width, abs(v_UV.x + v_UV.y - _Progression));
  o_Color = vec4(mix(base.rgb, vec3(1.0), band * 0.65), base.a);
}
)";

}  // namespace

void RegisterUiShaders() {
  const char* vertex = engine::MeshVertexShader();
  // White corners are neutral in the product, and _MainTex_ST with scale 1, 1 and offset 0, 0
  // samples the texture unshifted.
  engine::RegisterShader({"FillBar", vertex, kFillBarFragment,
                          {{"_TopLeftColor", glm::vec4(1)}, {"_TopRightColor", glm::vec4(1)},
                           {"_BottomLeftColor", glm::vec4(1)}, {"_BottomRightColor", glm::vec4(1)},
                           {"_MainTex_ST", glm::vec4(1, 1, 0, 0)}}});
  // At _R 0.5 the ring rises between distances 0.36 and 0.43, ends by 0.53 and has half its alpha;
  // at 1 it has faded out.
  engine::RegisterShader({"TapRipple", vertex, kTapRippleFragment, {{"_Color", glm::vec4(1)}, {"_R", glm::vec4(0)}},
                          engine::RenderOrder::Transparent, true, false});
  // _Progression rests at -1: u + v runs from 0 to 2, so the distance is at least 1, beyond the
  // 0.18 width, and no band shows.
  engine::RegisterShader({"IconSweep", vertex, kIconSweepFragment,
                          {{"_Color", glm::vec4(1)}, {"_MainTex_ST", glm::vec4(1, 1, 0, 0)},
                           {"_Progression", glm::vec4(-1)}, {"_Width", glm::vec4(0.18f)}}});
}

}  // namespace game
