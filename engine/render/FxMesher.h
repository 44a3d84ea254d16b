#pragma once
// FxMesher: the triangles of the effects a camera sees: particles as quads facing the
// camera (turned by their rotation, or stretched along their motion), trails and lines as
// ribbons turned towards it. Needs no GL.
#include <vector>

#include "engine/render/CanvasMesher.h"

namespace engine {

class Camera;
class LineRenderer;
class Material;
class ParticleSystem;
class TrailRenderer;

// A run of particle vertices drawn with one material (null: the soft spot).
struct ParticleBatch {
  const Material* material = nullptr;
  size_t first = 0;  // vertices
  size_t count = 0;
};

class FxMesher {
 public:
  // Systems on layers the camera draws, farthest system first; batches (when given) says
  // which material draws which run of out.
  static void Particles(const std::vector<ParticleSystem*>& systems, const Camera& camera, std::vector<UiVertex>& out,
                        std::vector<ParticleBatch>* batches = nullptr);
  static void Ribbons(const std::vector<TrailRenderer*>& trails, const std::vector<LineRenderer*>& lines,
                      const Camera& camera, std::vector<UiVertex>& out);
  // One ribbon through points, widths and colours given per point.
  static void Ribbon(const std::vector<glm::vec3>& points, const std::vector<float>& widths,
                     const std::vector<glm::vec4>& colors, const glm::vec3& eye, std::vector<UiVertex>& out);
};

}  // namespace engine
